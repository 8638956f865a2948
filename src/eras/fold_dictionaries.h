// The character dictionaries the script fold reads: OpenCC's and the variant shapes of printed
// editions, packed by the build (tools/pack_fold_dictionaries) into sorted arrays that are
// compiled in, so that opening the tables reads them in place instead of parsing thousands of
// lines of text.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orrimel {

// A character and where its forms lie in the candidates of its dictionary.
struct FoldEntry {
  char32_t from;
  std::uint32_t first;
  std::uint32_t count;
};

// One dictionary: its entries in code point order, each with one form or more, the most
// usual first.
struct FoldDictionary {
  std::span<const FoldEntry> entries;
  const char32_t* candidates;

  // The forms of a character; empty when the dictionary has none.
  std::u32string_view FormsOf(char32_t ch) const;
  bool Contains(char32_t ch) const { return !FormsOf(ch).empty(); }
};

// Traditional characters and their simplified candidates (OpenCC's TSCharacters).
extern const FoldDictionary kTraditionalToSimplified;
// The reverse: the traditional forms of a simplified character, in the order TSCharacters
// lists them.
extern const FoldDictionary kSimplifiedToTraditional;
// What the fold reads a character as, in the order it tries them: every character OpenCC's
// dictionaries or the printed editions' shapes know, with its simplified candidates, then
// through each standard traditional form it has (the form, then that form's candidates): first
// those of the regional variants (Taiwan, Hong Kong: TWVariantsRev, HKVariantsRev), then the
// shapes of printed editions OpenCC lacks (厯, 㑹, 鳯, 𢎞, 熈) as tools/pick_variants picks them.
extern const FoldDictionary kFoldCandidates;

}  // namespace orrimel
