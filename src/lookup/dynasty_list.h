// The dynasty box, its keys, and the era items of a dynasty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/encoded_text.h"
#include "tables/records.h"

namespace orrimel {

// The key of a dynasty box text: its first 4 bytes (the first two characters of a listed
// item), with "十六" widened to "十六国", the one three-character name.
std::string DynastyKeyOf(std::string_view dynastyText);

// "NianHao[ChaoDai]", the stored bytes of one record.
std::string EraItemText(const RNianHao& record);

// The era items of every record whose ChaoDai begins with key, in table order,
// duplicates kept.
std::vector<std::string> EraItemsFor(std::string_view key, const std::vector<RNianHao>& list);

// What choosing a dynasty box text gives: its key and the era items to list.
struct DynastyChoice {
  std::string DynastyKey;
  std::vector<std::string> eraItems;
};

// The dynasty box changed to `dynastyText`. An empty text changes nothing: nothing is
// returned and the caller keeps its key and its list.
std::optional<DynastyChoice> ChangeDynasty(std::string_view dynastyText,
                                           const std::vector<RNianHao>& list);

// What the era box draws for an item: the bytes before the first "[" byte.
GbkText DrawnEraText(std::string_view item);

}  // namespace orrimel
