// GBK <-> UTF-8 at the edges of the program (tables and comparisons stay GBK bytes), and the
// other conversions of the text layer that go through iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/iconv_converter.h"

namespace orrimel {

// Strict: the GBK form of a UTF-8 text, or nothing when some character has none (or
// the input is no valid UTF-8). Text without a GBK form can match nothing in the tables.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// Strict, as Utf8ToGbk, from UTF-16 in the machine's byte order (a Qt string's): nothing
// when some character has no GBK form or a surrogate stands alone.
std::optional<std::string> Utf16ToGbk(std::u16string_view utf16);

// Strict: the UTF-8 form of UTF-16 in the machine's byte order (the clipboard's Unicode
// text), or nothing when a surrogate stands alone.
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

// Strict both ways, for code that compares characters: the GBK form of a text of characters
// (nothing when some character has none), and the characters of a GBK text (nothing when
// some sequence is invalid or cut off).
std::optional<std::string> Utf32ToGbk(std::u32string_view text);
std::optional<std::u32string> GbkToUtf32(std::string_view gbk);

// For display: every invalid or truncated GBK sequence becomes U+FFFD, one per byte that
// cannot start a character; never fails.
std::string GbkToUtf8(std::string_view gbk);

// Many texts in turn through one pair of conversion descriptors, for a whole table's names
// at load: each answer is GbkToUtf8's or Utf8ToGbk's for that text.
class GbkTextCodec {
 public:
  GbkTextCodec();
  std::string ToUtf8(std::string_view gbk);
  std::optional<std::string> FromUtf8(std::string_view utf8);

 private:
  IconvConverter decoder_;
  IconvConverter encoder_;
};

}  // namespace orrimel
