// Reading traditional and variant character forms as the forms a table uses.
//
// The mapping comes from OpenCC's dictionaries, but it is bent towards one set of texts
// (the era names, dynasty texts and numerals a table holds): a character those texts
// use is never mapped, and a character with several simplified candidates maps to the
// one those texts use. So 貞觀 reads as 贞观, while 乾 stays 乾 (a plain conversion makes
// it 干 and loses 乾元, 乾德, 乾隆).
#pragma once

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orrimel {

class ScriptFold {
 public:
  // `known`: every character of the texts to match.
  explicit ScriptFold(const std::unordered_set<char32_t>& known);

  char32_t operator()(char32_t ch) const {
    const auto it = map_.find(ch);
    return it == map_.end() ? ch : it->second;
  }
  std::u32string Fold(std::u32string_view text) const;

  // Every mapped character, with the character it reads as.
  const std::unordered_map<char32_t, char32_t>& Pairs() const { return map_; }

 private:
  std::unordered_map<char32_t, char32_t> map_;
};

// True when OpenCC knows a simplified or standard form of the character.
bool HasOtherForms(char32_t ch);

// One character as ScriptFold reads it towards the known characters.
char32_t FoldCharacter(char32_t ch, const std::unordered_set<char32_t>& known);

// The traditional forms OpenCC gives for a simplified character, the most usual first
// (empty when there is none); for writing into a traditional-only encoding.
std::vector<char32_t> TraditionalFormsOf(char32_t simplified);

// The characters of a table's texts that a plain traditional-to-simplified conversion
// would change: those ScriptFold protects.
std::vector<char32_t> CharactersPlainConversionDamages(const std::unordered_set<char32_t>& known);

}  // namespace orrimel
