#include "lookup/era_selection.h"

#include "eras/years.h"
#include "tables/tag_text.h"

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
  choice.rangeLabel = RangeLabel(choice.span);
  choice.yearLabel = YearText(choice.startYear);
  return choice;
}

std::string OffsetYearText(std::int64_t offset, std::int32_t eraStartYear) {
  return YearText(OffsetYear(offset, eraStartYear));
}

}  // namespace orrimel
