// Finds every era name and variant form in a stream of characters, in one pass and one
// table step per character: an Aho-Corasick automaton whose transitions are filled in
// for every state, over an alphabet of the characters the names use. Traditional and
// variant forms enter through the index's fold, so one set of names serves both scripts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "eras/era_index.h"

namespace orrimel {

class EraNameAutomaton {
 public:
  using State = std::uint32_t;
  static constexpr State kStart = 0;

  explicit EraNameAutomaton(const EraIndex& index);

  // The alphabet symbol of a character, also of a traditional or variant form through the
  // index's fold: 0 for every character no name uses.
  std::uint32_t SymbolOf(char32_t ch) const { return ch < symbolOf_.size() ? symbolOf_[ch] : 0; }
  State Next(State state, std::uint32_t symbol) const {
    return next_[static_cast<std::size_t>(state) * symbols_ + symbol];
  }

  // The character folded as the index folds it (traditional and variant forms to the
  // names' script), by table below U+10000.
  char32_t Fold(char32_t ch) const {
    return ch < classes_.size() ? classes_[ch].folded : fold_(ch);
  }

  // What a reader of dates needs of a character, in one look-up below U+10000.
  struct CharClass {
    char32_t folded;
    std::uint16_t symbol;
    bool dateChar;  // folded, it may be part of a date (DateContext::MayBeInDate)
    // One the date reader looks at apart: the parentheses of notes, 於 and 于 after a year,
    // 卷 and 紀 of chapter headings.
    bool marked;
  };
  CharClass ClassOf(char32_t ch) const {
    if (ch < classes_.size()) return classes_[ch];
    return {fold_(ch), static_cast<std::uint16_t>(SymbolOf(ch)), false, false};
  }

  // The longest name that ends with the character that led into this state (an index
  // into Names()), or -1.
  int NameEndingAt(State state) const { return ending_[state]; }
  const std::vector<std::u32string>& Names() const { return names_; }

 private:
  std::vector<std::u32string> names_;
  std::vector<std::uint16_t> symbolOf_;
  std::size_t symbols_ = 1;
  std::vector<State> next_;  // states x symbols
  std::vector<int> ending_;  // per state
  const ScriptFold& fold_;
  std::vector<CharClass> classes_;  // of every character below U+10000
};

}  // namespace orrimel
