// The window's reader of copied texts on arbitrary clipboard contents (UTF-16 units, lone
// surrogates and zero units included), over a small table made here and the month table
// packed from data/calendar/, with and without an era in view. It may not fault; blanks and
// line breaks around a text change nothing of its reading; and every reading of an era the
// window's table holds names that record, a year in it, and steps that select it and end by
// showing the window. Any difference aborts, which libFuzzer reports.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "annotation_input.h"
#include "eras/era_dates_support.h"
#include "lookup/clipboard_match.h"
#include "lookup/copied_date.h"
#include "lookup/gbk_texts.h"

namespace {

using namespace orrimel;

void Fail(const char* what) {
  std::fprintf(stderr, "copied text: %s\n", what);
  std::abort();
}

// Shared names (贞观, 建元, 太和), a name that begins another (建武, 建武中元), an era across
// the start of the Common Era, one-year and long eras.
const std::vector<RNianHao>& Eras() {
  static const std::vector<RNianHao> eras = {
      test::Era("建元", "西汉", "-140", "-135"),     test::Era("元始", "西汉", "1", "5"),
      test::Era("建武", "东汉", "25", "56"),         test::Era("建武中元", "东汉", "56", "57"),
      test::Era("太和", "三国魏", "227", "233"),     test::Era("建元", "十六国前秦", "365", "385"),
      test::Era("太和", "南北朝北魏", "477", "499"), test::Era("武德", "唐朝", "618", "626"),
      test::Era("贞观", "唐朝", "627", "649"),       test::Era("开元", "唐朝", "713", "741"),
      test::Era("大和", "唐朝", "827", "835"),       test::Era("贞观", "西夏", "1101", "1113"),
      test::Era("洪武", "明朝", "1368", "1398"),
  };
  return eras;
}

const EraEngine& Engine() {
  static const EraEngine engine(ReferenceTables{{}, Eras()}, MonthTable::Load(FUZZ_CALENDAR));
  return engine;
}

const CopiedTextReader& Reader() {
  static const CopiedTextReader reader(Engine());
  return reader;
}

struct Seen {
  CopiedDate::Kind kind;
  const EraRecord* record;
  std::int64_t yearInEra;
  bool operator==(const Seen&) const = default;
};

std::optional<Seen> Reading(std::u16string_view text, const std::optional<EraInView>& inView) {
  const std::optional<CopiedDate> date = Reader().Read(text, inView);
  if (!date) return std::nullopt;
  return Seen{date->kind, date->reading.record, date->reading.answer.yearInEra};
}

void CheckSteps(const CopiedDate& date) {
  const DateAnswer& r = date.reading;
  const std::optional<TableEra> era =
      TableEraOf(*r.record, r.answer.yearInEra, r.answer.year, Eras());
  if (!era) return;
  if (era->record >= Eras().size()) Fail("a record past the table");
  if (!r.record->reign && era->yearInEra != r.answer.yearInEra) Fail("another year in the era");
  static const std::vector<std::string> dynastyItems(kDynastyItems.begin(), kDynastyItems.end());
  const std::vector<ClipboardStep> steps = RecordSteps(era->record, Eras(), dynastyItems, {});
  if (!steps.empty() && steps.back().kind != ClipboardStep::Kind::kShowWindow)
    Fail("steps that do not end by showing the window");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the era in view, the rest are the copied text's UTF-16 units.
  const std::optional<EraInView> inView =
      data[0] % 3 == 0 ? std::nullopt
                       : std::optional<EraInView>(EraInView{data[0] % 3 == 1 ? "贞观" : "洪武",
                                                            data[0] % 3 == 1 ? "唐朝" : "明朝",
                                                            data[0] % 40 + 1});
  std::u16string text;
  for (std::size_t i = 1; i + 1 < size; i += 2)
    text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  const std::optional<Seen> seen = Reading(text, inView);
  if (Reading(u" \u3000" + text + u"\r\n", inView) != seen) Fail("blanks around it change it");
  if (const std::optional<CopiedDate> date = Reader().Read(text, inView)) CheckSteps(*date);
  return 0;
}
