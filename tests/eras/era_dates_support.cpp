/*
 * Supplies the era tests with an index of the shipped table, hand-made records, and results
 * flattened to text that can be compared. The index is parsed once and shared by its callers.
 * StripInsertions walks a text from left to right and asks IsInsertion about each parenthesized
 * part; IsInsertion splits it into entries, and IsEntry checks each from its end backwards, with
 * TakeNumber cutting off one number and its unit at a time.
 */
#include "eras/era_dates_support.h"

#include "support/test_support.h"
#include "tables/read_whole_file.h"
#include "tables/table_loader.h"

namespace orrimel::test {

const EraIndex& ShippedIndex() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // between tests.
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
    // The record number is a position in this index, so the answers must come from the same one.
    described.push_back(index.Records()[a.record].chaoDai + " " + std::to_string(a.year) +
                        (a.withinSpan ? "" : " beyond") + (a.fromSign ? " by sign" : "") +
                        (a.signDisagrees ? " against sign" : ""));
  }
  return described;
}

namespace {

// Removes digits and then `word` from the end of the entry; false when either is missing.
bool TakeNumber(std::string_view& entry, std::string_view word) {
  if (!entry.ends_with(word)) return false;
  entry.remove_suffix(word.size());
  std::size_t digits = 0;
  while (digits < entry.size() && entry[entry.size() - 1 - digits] >= '0' &&
         entry[entry.size() - 1 - digits] <= '9')
    ++digits;
  entry.remove_suffix(digits);
  return digits > 0;
}

// 公元629年 or 公元前140年 (or, with `day`, 公元626年7月2日), perhaps after a dynasty's name.
bool IsEntry(std::string_view entry, bool day) {
  // The day goes before the month because the text shrinks from its end: 公元626年7月2日 loses 2日, then
  // 7月, and leaves 公元626年.
  if (day && !(TakeNumber(entry, "日") && TakeNumber(entry, "月"))) return false;
  if (!TakeNumber(entry, "年")) return false;
  if (entry.ends_with("前")) entry.remove_suffix(std::string_view("前").size());
  if (!entry.ends_with("公元")) return false;
  entry.remove_suffix(std::string_view("公元").size());
  // What is left is empty or taken as a dynasty's name, unchecked except that a parenthesis in it
  // rejects the entry.
  return entry.find("（") == std::string_view::npos && entry.find("）") == std::string_view::npos;
}

bool IsInsertion(std::string_view inside, bool day) {
  for (;;) {
    const auto separator = inside.find("；");
    if (!IsEntry(inside.substr(0, separator), day)) return false;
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
    const std::string_view inside =
        close == std::string_view::npos
            ? std::string_view()
            : annotated.substr(open + kOpen.size(), close - open - kOpen.size());
    if (close != std::string_view::npos &&
        ((afterYear && IsInsertion(inside, false)) || IsInsertion(inside, true))) {
      plain.append(annotated.substr(at, open - at));
      at = close + kClose.size();
    } else {
      // Only the opening parenthesis is copied and the search resumes right after it, so an
      // insertion nested in ordinary parentheses is still found.
      plain.append(annotated.substr(at, open + kOpen.size() - at));
      at = open + kOpen.size();
    }
  }
  plain.append(annotated.substr(at));
  return plain;
}

}  // namespace orrimel::test
