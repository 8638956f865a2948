// The characters of a text, as the date reader takes them: the bytes of each piece decoded in
// the text's encoding (UTF-8 read in place, the others through the text layer), and the few
// marks between characters that matter to dates: line breaks, blanks (read through, as a
// hard-wrapped edition's indentation is), the parentheses and column marks of interlinear
// notes, and any other ASCII or invalid byte, which no date holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "annotation/text_position.h"
#include "text/text_encoding.h"

namespace orrimel {

class CharScanner {
 public:
  explicit CharScanner(TextEncoding encoding)
      : reader_(encoding), utf8_(encoding == TextEncoding::kUtf8) {}

  // Reads the bytes, which start at `base` in the text, into `to`: how many it read, all but
  // those of a character cut off at their end. `to` has
  //   Character(char32_t raw, ByteOffset start, std::size_t length), LineBreak(), Break(),
  //   NoteOpened(), NoteColumn(), NoteClosed().
  template <typename Reader>
  std::size_t Scan(std::string_view bytes, ByteOffset base, Reader& to);

  std::uint64_t InvalidBytes() const { return invalid_; }
  // Bytes the text ended in the middle of a character with.
  void CountInvalid(std::uint64_t bytes) { invalid_ += bytes; }

 private:
  CharReader reader_;
  bool utf8_;
  std::uint64_t invalid_ = 0;
};

template <typename Reader>
std::size_t CharScanner::Scan(std::string_view bytes, ByteOffset base, Reader& to) {
  const unsigned char* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  const bool utf8 = utf8_;
  std::size_t at = 0;
  while (at < size) {
    const unsigned char lead = begin[at];
    const std::size_t start = at;
    char32_t ch;
    if (lead < 0x80) {
      if (lead == '\n') {
        to.LineBreak();
        ++at;
        continue;
      }
      if (lead == '\r' || lead == ' ') {
        // A blank inside a date is read through, as a line break is (贞观三年 六月).
        ++at;
        continue;
      }
      if (lead >= '0' && lead <= '9') {
        // Digits count years, months and days (乾隆3年, 8月19日).
        ++at;
        to.Character(lead, base + start, 1);
        continue;
      }
      // Other ASCII: no date holds such a byte, so skip the run, minding the parentheses of
      // interlinear notes.
      to.Break();
      while (at < size && begin[at] < 0x80 && begin[at] != '\n' && begin[at] != '\r' &&
             (begin[at] < '0' || begin[at] > '9')) {
        // A note that runs over several columns opens each with "(" and closes once.
        if (begin[at] == '(') to.NoteOpened();
        if (begin[at] == '/') to.NoteColumn();
        if (begin[at] == ')') to.NoteClosed();
        ++at;
      }
      continue;
    }
    if (utf8 && lead >= 0xe1 && lead <= 0xef && lead != 0xed && at + 2 < size &&
        (begin[at + 1] & 0xc0) == 0x80 && (begin[at + 2] & 0xc0) == 0x80) {
      // The common case of Chinese text in UTF-8, read in place.
      ch = static_cast<char32_t>(lead & 0x0f) << 12 |
           static_cast<char32_t>(begin[at + 1] & 0x3f) << 6 | (begin[at + 2] & 0x3f);
      at += 3;
    } else {
      const Utf8Step step = reader_.Read(bytes.substr(at));
      if (step.kind == Utf8Step::kIncomplete) return at;
      if (step.kind == Utf8Step::kInvalid) {
        ++invalid_;
        ++at;
        to.Break();
        continue;
      }
      ch = step.ch;
      at += step.length;
    }
    to.Character(ch, base + start, at - start);
  }
  return at;
}

}  // namespace orrimel
