// The clipboard notice's own work on the shipped tables: the copied text turned into the
// bytes the lookup compares, every record with that era name, and for each of them the
// dynasty items it selects (with the era list each one lists) and the era items to select.
// Copied texts: an era name, a non-era text, and 10 MB of text. For scale, the strict
// conversion of the whole 10 MB, which the length rule spares the notice.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "lookup/clipboard_match.h"
#include "lookup/dynasty_list.h"
#include "lookup/gbk_texts.h"
#include "platform/clipboard_text.h"
#include "tables/table_loader.h"
#include "text/gbk_codec.h"

namespace orrimel {
namespace {

const std::vector<RNianHao>& Eras() {
  static const std::vector<RNianHao> eras = [] {
    std::vector<RNianHao> list;
    LoadNianHao(ORRIMEL_DATA_DIR, list);
    if (list.empty())
      throw std::runtime_error("no NianHao.xml in " ORRIMEL_DATA_DIR ": build the tables first");
    return list;
  }();
  return eras;
}

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

const std::u16string& Copied(int which) {
  static const std::u16string eraName = u"贞观";
  static const std::u16string notAnEra = u"贞观三年";
  static const std::u16string tenMegabytes = [] {
    std::u16string text;
    while (text.size() < kTenMegabytes / 2) text += u"贞观元年，太宗即位。";
    return text;
  }();
  switch (which) {
    case 0:
      return eraName;
    case 1:
      return notAnEra;
    default:
      return tenMegabytes;
  }
}

// Returns how many selections a notice for `copied` makes.
std::size_t NoticeWork(std::u16string_view copied, const std::vector<RNianHao>& eras,
                       const std::vector<std::string>& eraItems) {
  const auto text = ClipboardEraText(copied, kEraNameCapacity);
  if (!text) return 0;
  static const std::vector<std::string> dynastyItems(kDynastyItems.begin(), kDynastyItems.end());
  std::size_t selections = 0;
  for (const ClipboardStep& step : ClipboardLookup(*text, eras, dynastyItems, eraItems)) {
    selections += step.kind != ClipboardStep::Kind::kShowWindow;
  }
  return selections;
}

void ClipboardNotice(benchmark::State& state, int which) {
  const auto& eras = Eras();
  const std::u16string& copied = Copied(which);
  std::vector<std::string> eraItems;
  std::size_t selections = 0;
  for (auto _ : state) {
    selections = NoticeWork(copied, eras, eraItems);
    benchmark::DoNotOptimize(selections);
  }
  state.counters["selections"] = static_cast<double>(selections);
  state.counters["copied_units"] = static_cast<double>(copied.size());
}
BENCHMARK_CAPTURE(ClipboardNotice, era_name, 0);
BENCHMARK_CAPTURE(ClipboardNotice, not_an_era, 1);
BENCHMARK_CAPTURE(ClipboardNotice, ten_megabytes, 2);

// What converting all of a 10 MB copied text would cost (UTF-8 in, strict GBK out).
void ConvertWholeTenMegabytes(benchmark::State& state) {
  const std::u16string& copied = Copied(2);
  std::string utf8;
  for (char16_t c : copied) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  for (auto _ : state) {
    auto gbk = Utf8ToGbk(utf8);
    benchmark::DoNotOptimize(gbk);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(utf8.size()));
}
BENCHMARK(ConvertWholeTenMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orrimel

BENCHMARK_MAIN();
