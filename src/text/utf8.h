// UTF-8 one character at a time: the era-date readers compare characters, and the
// annotator must know exactly which bytes each character took.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orrimel {

// What the bytes at the start of a text hold.
struct Utf8Step {
  enum Kind { kChar, kInvalid, kIncomplete } kind;
  char32_t ch;         // the character, when kind is kChar
  std::size_t length;  // bytes taken: the character's, or 1 for an invalid byte
};

// Reads one character. A byte that starts no valid sequence (also an overlong form, a
// surrogate or a value past U+10FFFF) is kInvalid with length 1; a valid beginning cut
// off by the end of the text is kIncomplete.
Utf8Step ReadUtf8(std::string_view bytes);

// The characters of a whole text, or nothing when it is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

void AppendUtf8(std::string& out, char32_t ch);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace orrimel
