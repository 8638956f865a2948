// A copied text read in the script of a table's era names, for the window's clipboard
// lookup: 貞觀 reads as 贞观, 開元 as 开元. Characters the era names use stay as they are
// (乾 stays 乾).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tables/records.h"

namespace orrimel {

// Made once when the tables are read: it gathers the characters of every era name then, so
// that reading a copied text costs one decoding of that text and one encoding of the result.
class EraNameScript {
 public:
  explicit EraNameScript(const std::vector<RNianHao>& list);

  // The GBK text with each traditional or variant character replaced by the form the era
  // names use; nothing when that changes no character or the text is no valid GBK.
  std::optional<std::string> Read(std::string_view gbk) const;

 private:
  std::unordered_set<char32_t> known_;
};

}  // namespace orrimel
