// The encodings annotation reads and writes: UTF-8, and GBK, GB18030 and Big5 through
// iconv. Characters are read one at a time so that every byte of the input can be
// copied unchanged, invalid ones included.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/iconv_converter.h"
#include "text/utf8.h"

namespace orrimel {

enum class TextEncoding { kUtf8, kGbk, kGb18030, kBig5 };

// UTF-8, GBK, GB18030 or Big5, in any letter case, "UTF8" and "CP936" too; nothing for
// others.
std::optional<TextEncoding> EncodingNamed(std::string_view name);

// Reads characters in one encoding; the results are those of ReadUtf8.
class CharReader {
 public:
  explicit CharReader(TextEncoding encoding);
  CharReader(const CharReader&) = delete;
  CharReader& operator=(const CharReader&) = delete;

  Utf8Step Read(std::string_view bytes) {
    if (encoding_ == TextEncoding::kUtf8 || static_cast<unsigned char>(bytes[0]) < 0x80)
      return ReadUtf8(bytes);
    return ReadMultiByte(bytes);
  }

 private:
  Utf8Step ReadMultiByte(std::string_view bytes);
  // Through iconv; 0 when it rejects the sequence.
  char32_t Convert(std::string_view sequence);

  TextEncoding encoding_;
  std::optional<IconvConverter> toUtf32_;  // none for UTF-8
  // Two-byte sequences already converted, a row of trail bytes per lead byte made when first
  // needed: 0 not yet, kRejected, else the character.
  std::vector<std::unique_ptr<std::array<char32_t, 256>>> twoByte_;
};

// Writes UTF-8 text in one encoding. A character the encoding lacks is written in the first
// of its other forms that the encoding has (Big5 has no 东 but has 東), else as "?". The
// forms come from the caller, who knows the script conversion: text sits below it.
class TextWriter {
 public:
  using OtherForms = std::vector<char32_t> (*)(char32_t);
  TextWriter(TextEncoding encoding, OtherForms otherForms);
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void Append(std::string& out, std::string_view utf8);

 private:
  bool AppendChar(std::string& out, char32_t ch);
  TextEncoding encoding_;
  OtherForms otherForms_;
  std::optional<IconvConverter> fromUtf32_;  // none for UTF-8
};

}  // namespace orrimel
