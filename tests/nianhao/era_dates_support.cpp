#include "nianhao/era_dates_support.h"

#include "core/test_support.h"
#include "tables/read_whole_file.h"
#include "tables/table_loader.h"

namespace orrimel::test {

const EraIndex& ShippedIndex() {
  static const EraIndex index(
      ParseNianHao(ReadWholeFile(TablePath(ORRIMEL_DATA_DIR, kNianHaoFile))));
  return index;
}

RNianHao Era(std::string_view name, std::string_view chaoDai, std::string_view first,
             std::string_view last) {
  RNianHao r;
  r.NianHao = G(name);
  r.ChaoDai = G(chaoDai);
  r.QiShiNian = G(first);
  r.JieShuNian = G(last);
  return r;
}

std::vector<std::string> Describe(const std::vector<EraAnswer>& answers, const EraIndex& index) {
  std::vector<std::string> described;
  for (const EraAnswer& a : answers) {
    described.push_back(index.Records()[a.record].chaoDai + " " + std::to_string(a.year) +
                        (a.withinSpan ? "" : " beyond"));
  }
  return described;
}

namespace {

// 公元629年 or 公元前140年, perhaps after a dynasty's name.
bool IsYearEntry(std::string_view entry) {
  if (!entry.ends_with("年")) return false;
  entry.remove_suffix(std::string_view("年").size());
  std::size_t digits = 0;
  while (digits < entry.size() && entry[entry.size() - 1 - digits] >= '0' &&
         entry[entry.size() - 1 - digits] <= '9')
    ++digits;
  if (digits == 0) return false;
  entry.remove_suffix(digits);
  if (entry.ends_with("前")) entry.remove_suffix(std::string_view("前").size());
  if (!entry.ends_with("公元")) return false;
  entry.remove_suffix(std::string_view("公元").size());
  return entry.find("（") == std::string_view::npos && entry.find("）") == std::string_view::npos;
}

bool IsInsertion(std::string_view inside) {
  for (;;) {
    const auto separator = inside.find("；");
    if (!IsYearEntry(inside.substr(0, separator))) return false;
    if (separator == std::string_view::npos) return true;
    inside.remove_prefix(separator + std::string_view("；").size());
  }
}

}  // namespace

std::string StripInsertions(std::string_view annotated) {
  constexpr std::string_view kOpen = "（", kClose = "）";
  std::string plain;
  std::size_t at = 0;
  for (std::size_t open; (open = annotated.find(kOpen, at)) != std::string_view::npos;) {
    const std::string_view before = annotated.substr(0, open);
    const std::size_t close = annotated.find(kClose, open);
    const bool afterYear =
        before.ends_with("年") || before.ends_with("载") || before.ends_with("載");
    if (afterYear && close != std::string_view::npos &&
        IsInsertion(annotated.substr(open + kOpen.size(), close - open - kOpen.size()))) {
      plain.append(annotated.substr(at, open - at));
      at = close + kClose.size();
    } else {
      plain.append(annotated.substr(at, open + kOpen.size() - at));
      at = open + kOpen.size();
    }
  }
  plain.append(annotated.substr(at));
  return plain;
}

}  // namespace orrimel::test
