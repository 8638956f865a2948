#include "text/text_encoding.h"

#include <algorithm>
#include <cctype>

namespace orrimel {

namespace {

constexpr char32_t kRejected = 0xffffffff;

const char* IconvName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kGbk:
      return "GBK";
    case TextEncoding::kGb18030:
      return "GB18030";
    case TextEncoding::kBig5:
      return "BIG5";
    case TextEncoding::kUtf8:
      break;
  }
  return "UTF-8";
}

}  // namespace

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (upper == "UTF-8" || upper == "UTF8") return TextEncoding::kUtf8;
  if (upper == "GBK" || upper == "CP936") return TextEncoding::kGbk;
  if (upper == "GB18030") return TextEncoding::kGb18030;
  if (upper == "BIG5" || upper == "BIG-5") return TextEncoding::kBig5;
  return std::nullopt;
}

CharReader::CharReader(TextEncoding encoding) : encoding_(encoding) {
  if (encoding_ == TextEncoding::kUtf8) return;
  toUtf32_.emplace("UTF-32LE", IconvName(encoding_));
  twoByte_.resize(0x100);
}

char32_t CharReader::Convert(std::string_view sequence) {
  toUtf32_->Reset();
  std::string out;
  if (!toUtf32_->Convert(sequence, out) || !sequence.empty() || out.size() != 4) return 0;
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(out[i]));
  };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

Utf8Step CharReader::ReadMultiByte(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead == 0x80 || lead == 0xff) return {Utf8Step::kInvalid, 0, 1};
  if (bytes.size() < 2) return {Utf8Step::kIncomplete, 0, 1};
  const unsigned char trail = byte(1);
  if (encoding_ == TextEncoding::kGb18030 && trail >= 0x30 && trail <= 0x39) {
    // A four-byte sequence: lead, digit, lead, digit.
    if (bytes.size() < 4) {
      const bool thirdOk = bytes.size() < 3 || (byte(2) >= 0x81 && byte(2) <= 0xfe);
      return thirdOk ? Utf8Step{Utf8Step::kIncomplete, 0, bytes.size()}
                     : Utf8Step{Utf8Step::kInvalid, 0, 1};
    }
    const char32_t ch = Convert(bytes.substr(0, 4));
    if (ch == 0) return {Utf8Step::kInvalid, 0, 1};
    return {Utf8Step::kChar, ch, 4};
  }
  const bool trailOk = encoding_ == TextEncoding::kBig5
                           ? (trail >= 0x40 && trail <= 0x7e) || (trail >= 0xa1 && trail <= 0xfe)
                           : trail >= 0x40 && trail <= 0xfe && trail != 0x7f;
  if (!trailOk) return {Utf8Step::kInvalid, 0, 1};
  auto& row = twoByte_[lead];
  if (!row) row = std::make_unique<std::array<char32_t, 256>>();
  char32_t& cached = (*row)[trail];
  if (cached == 0) {
    const char32_t ch = Convert(bytes.substr(0, 2));
    cached = ch == 0 ? kRejected : ch;
  }
  if (cached == kRejected) return {Utf8Step::kInvalid, 0, 1};
  return {Utf8Step::kChar, cached, 2};
}

TextWriter::TextWriter(TextEncoding encoding, OtherForms otherForms)
    : encoding_(encoding), otherForms_(otherForms) {
  if (encoding_ != TextEncoding::kUtf8) fromUtf32_.emplace(IconvName(encoding_), "UTF-32LE");
}

bool TextWriter::AppendChar(std::string& out, char32_t ch) {
  fromUtf32_->Reset();
  const char in[4] = {static_cast<char>(ch), static_cast<char>(ch >> 8),
                      static_cast<char>(ch >> 16), static_cast<char>(ch >> 24)};
  std::string_view rest(in, sizeof in);
  // A character the encoding lacks leaves nothing behind: the caller tries another form.
  const std::size_t before = out.size();
  if (fromUtf32_->Convert(rest, out)) return true;
  out.resize(before);
  return false;
}

void TextWriter::Append(std::string& out, std::string_view utf8) {
  if (encoding_ == TextEncoding::kUtf8) {
    out.append(utf8);
    return;
  }
  for (char32_t ch : DecodeUtf8(utf8).value_or(U"?")) {
    if (AppendChar(out, ch)) continue;
    bool written = false;
    for (char32_t other : otherForms_(ch))
      if ((written = AppendChar(out, other))) break;
    if (!written) out += '?';
  }
}

}  // namespace orrimel
