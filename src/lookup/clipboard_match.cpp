#include "lookup/clipboard_match.h"

#include <optional>
#include <string>

#include "eras/years.h"
#include "lookup/dynasty_list.h"
#include "text/int_conversion.h"

namespace orrimel {

bool DynastyItemMatches(std::string_view item, std::string_view chaoDai) {
  return item.substr(0, chaoDai.size()) == chaoDai || chaoDai.starts_with(DynastyKeyOf(item));
}

std::vector<std::size_t> EraItemsToSelect(const std::vector<std::string>& items,
                                          const RNianHao& record) {
  const std::string own = EraItemText(record);
  std::vector<std::size_t> exact;
  std::vector<std::size_t> prefixed;
  const std::string_view name = record.NianHao.str();
  for (std::size_t j = 0; j < items.size(); ++j) {
    if (items[j] == own) exact.push_back(j);
    if (std::string_view(items[j]).substr(0, name.size()) == name) prefixed.push_back(j);
  }
  return exact.empty() ? prefixed : exact;
}

namespace {

// Selects every dynasty item matching the record's ChaoDai, each listing its eras in turn;
// `eraItems` ends as the list the last one made.
void SelectDynastyItems(const RNianHao& record, const std::vector<RNianHao>& list,
                        const std::vector<std::string>& dynastyItems,
                        std::vector<std::string>& eraItems, std::vector<ClipboardStep>& steps) {
  for (std::size_t i = 0; i < dynastyItems.size(); ++i) {
    if (!DynastyItemMatches(dynastyItems[i], record.ChaoDai.str())) continue;
    steps.push_back({ClipboardStep::Kind::kSelectDynasty, i});
    // What the dynasty box's handler lists for the item (an empty text lists nothing new).
    if (std::optional<DynastyChoice> choice = ChangeDynasty(dynastyItems[i], list)) {
      eraItems = std::move(choice->eraItems);
    }
  }
}

std::optional<std::int64_t> YearOf(std::string_view text) {
  std::int32_t year = 0;
  if (!TryStrToInt(text, year)) return std::nullopt;
  return year;
}

}  // namespace

std::vector<ClipboardStep> ClipboardLookup(std::string_view copied,
                                           const std::vector<RNianHao>& list,
                                           const std::vector<std::string>& dynastyItems,
                                           std::vector<std::string> eraItems) {
  using Kind = ClipboardStep::Kind;
  std::vector<ClipboardStep> steps;
  for (const RNianHao& record : list) {
    if (record.NianHao.str() != copied) continue;
    SelectDynastyItems(record, list, dynastyItems, eraItems, steps);
    for (std::size_t j : EraItemsToSelect(eraItems, record)) steps.push_back({Kind::kSelectEra, j});
    steps.push_back({Kind::kShowWindow});
  }
  return steps;
}

std::optional<TableEra> TableEraOf(const EraRecord& era, std::int64_t yearInEra, std::int64_t year,
                                   const std::vector<RNianHao>& list) {
  for (std::size_t k = 0; k < list.size(); ++k) {
    const RNianHao& r = list[k];
    if (r.ChaoDai.str() != era.chaoDaiGbk) continue;
    const std::optional<std::int64_t> first = YearOf(r.QiShiNian.str());
    if (!first) continue;
    if (!era.reign) {
      if (r.NianHao.str() == era.nameGbk && *first == era.first) return TableEra{k, yearInEra};
      continue;
    }
    const std::optional<std::int64_t> last = YearOf(r.JieShuNian.str());
    if (last && *first <= year && year <= *last)
      return TableEra{k, CommonEraToEraYear(*first, year)};
  }
  return std::nullopt;
}

std::vector<ClipboardStep> RecordSteps(std::size_t record, const std::vector<RNianHao>& list,
                                       const std::vector<std::string>& dynastyItems,
                                       std::vector<std::string> eraItems) {
  std::vector<ClipboardStep> steps;
  SelectDynastyItems(list[record], list, dynastyItems, eraItems, steps);
  const std::string own = EraItemText(list[record]);
  std::size_t place = 0;
  for (std::size_t k = 0; k < record; ++k) place += EraItemText(list[k]) == own;
  for (std::size_t j = 0; j < eraItems.size(); ++j) {
    if (eraItems[j] != own || place-- != 0) continue;
    steps.push_back({ClipboardStep::Kind::kSelectEra, j});
    steps.push_back({ClipboardStep::Kind::kShowWindow});
    return steps;
  }
  return {};
}

}  // namespace orrimel
