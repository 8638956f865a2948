#include "lookup/clipboard_match.h"

#include <optional>
#include <string>

#include "lookup/dynasty_list.h"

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

std::vector<ClipboardStep> ClipboardLookup(std::string_view copied,
                                           const std::vector<RNianHao>& list,
                                           const std::vector<std::string>& dynastyItems,
                                           std::vector<std::string> eraItems) {
  using Kind = ClipboardStep::Kind;
  std::vector<ClipboardStep> steps;
  for (const RNianHao& record : list) {
    if (record.NianHao.str() != copied) continue;
    for (std::size_t i = 0; i < dynastyItems.size(); ++i) {
      if (!DynastyItemMatches(dynastyItems[i], record.ChaoDai.str())) continue;
      steps.push_back({Kind::kSelectDynasty, i});
      // What the dynasty box's handler lists for the item (an empty text lists nothing new).
      if (std::optional<DynastyChoice> choice = ChangeDynasty(dynastyItems[i], list)) {
        eraItems = std::move(choice->eraItems);
      }
    }
    for (std::size_t j : EraItemsToSelect(eraItems, record)) steps.push_back({Kind::kSelectEra, j});
    steps.push_back({Kind::kShowWindow});
  }
  return steps;
}

}  // namespace orrimel
