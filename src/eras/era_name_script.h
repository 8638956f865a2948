// A copied text read in the script of a table's era names, for the window's clipboard
// lookup: 貞觀 reads as 贞观, 開元 as 开元. Characters the era names use stay as they are
// (乾 stays 乾).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/records.h"

namespace orrimel {

// The GBK text with each traditional or variant character replaced by the form the era
// names of the table use; nothing when that changes no character. Texts of characters
// without other forms (most copied texts) cost no look at the table.
std::optional<std::string> InEraNameScript(std::string_view gbk, const std::vector<RNianHao>& list);

}  // namespace orrimel
