#include "lookup/era_selection.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "eras/years.h"
#include "tables/tag_text.h"
#include "text/gbk_codec.h"

namespace orrimel {

EraItemParts SplitEraItem(std::string_view item) {
  const std::size_t found = item.find('[');
  const long long p = found == std::string_view::npos ? 0 : static_cast<long long>(found) + 1;
  const auto len = static_cast<long long>(item.size());
  return {std::string(Copy(item, 1, p - 1)), std::string(Copy(item, p + 1, len - p - 1))};
}

namespace {
// An empty year text is year 0.
bool YearOf(const std::string& text, std::int32_t& year) {
  year = 0;
  return text.empty() || TryStrToInt(text, year);
}
}  // namespace

EraChoice SelectEra(std::string_view item, std::size_t occurrence,
                    const std::vector<RNianHao>& list) {
  const EraItemParts parts = SplitEraItem(item);
  const RNianHao* first = nullptr;
  const RNianHao* chosen = nullptr;
  std::size_t seen = 0;
  for (const RNianHao& r : list) {
    if (r.NianHao == parts.EraName && r.ChaoDai == parts.DynastyName) {
      if (!first) first = &r;
      if (seen++ == occurrence) {
        chosen = &r;
        break;
      }
    }
  }
  if (!chosen) chosen = first;  // fewer equal records than items: the first one, as before
  EraChoice choice;
  if (!chosen) return choice;
  choice.found = true;

  if (!YearOf(chosen->QiShiNian, choice.startYear)) {
    choice.error.emplace(chosen->QiShiNian.str());
    return choice;
  }
  choice.startConverted = true;
  if (!YearOf(chosen->JieShuNian, choice.endYear)) {
    choice.error.emplace(chosen->JieShuNian.str());
    return choice;
  }
  choice.span = static_cast<std::int64_t>(choice.endYear) - choice.startYear;
  choice.maximum = choice.span + 1;
  choice.rangeLabel = Utf8Text(RangeLabel(choice.span));
  choice.yearLabel = Utf8Text(YearText(choice.startYear));
  return choice;
}

Utf8Text OffsetYearText(std::int64_t offset, std::int32_t eraStartYear) {
  return Utf8Text(YearText(OffsetYear(offset, eraStartYear)));
}

Utf8Text OtherErasOfName(std::string_view item, const std::vector<RNianHao>& list) {
  const EraItemParts parts = SplitEraItem(item);
  // Oldest first, as a reader thinks of them; a year that does not convert goes last.
  std::vector<std::pair<std::int64_t, std::string>> found;
  for (const RNianHao& r : list) {
    if (r.NianHao != parts.EraName || r.ChaoDai == parts.DynastyName) continue;
    std::int32_t first = 0;
    const bool converts = !r.QiShiNian.str().empty() && TryStrToInt(r.QiShiNian.str(), first);
    found.emplace_back(converts ? first : std::numeric_limits<std::int64_t>::max(),
                       GbkToUtf8(r.ChaoDai.str()) + " " + GbkToUtf8(r.NianHao.str()) +
                           (converts ? " " + YearText(first) : ""));
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string others;
  for (const auto& era : found) others += (others.empty() ? "另有同名年号：" : "；") + era.second;
  return Utf8Text(std::move(others));
}

}  // namespace orrimel
