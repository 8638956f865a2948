#include "lookup/dynasty_list.h"

#include "lookup/gbk_texts.h"

namespace orrimel {

std::string DynastyKeyOf(std::string_view dynastyText) {
  std::string key(dynastyText.substr(0, 4));
  if (key == kShiLiu) key = kShiLiuGuo;
  return key;
}

std::string EraItemText(const RNianHao& record) {
  return record.NianHao.str() + "[" + record.ChaoDai.str() + "]";
}

std::vector<std::string> EraItemsFor(std::string_view key, const std::vector<RNianHao>& list) {
  std::vector<std::string> items;
  for (const RNianHao& r : list) {
    if (std::string_view(r.ChaoDai.str()).starts_with(key)) items.push_back(EraItemText(r));
  }
  return items;
}

std::optional<DynastyChoice> ChangeDynasty(std::string_view dynastyText,
                                           const std::vector<RNianHao>& list) {
  if (dynastyText.empty()) return std::nullopt;
  std::string key = DynastyKeyOf(dynastyText);
  std::vector<std::string> items = EraItemsFor(key, list);
  return DynastyChoice{std::move(key), std::move(items)};
}

GbkText DrawnEraText(std::string_view item) {
  const std::size_t bracket = item.find('[');
  return GbkText(bracket == std::string_view::npos ? std::string_view{} : item.substr(0, bracket));
}

}  // namespace orrimel
