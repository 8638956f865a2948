#include "text/gbk_codec.h"

#include <bit>

#include "text/iconv_converter.h"

namespace orrimel {

namespace {

// Characters in the machine's byte order, so that a std::u32string's bytes are iconv's input
// and output as they are.
const char* NativeUtf32() {
  return std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
}

// One conversion descriptor per direction and call: iconv_open is cheap next to a window
// repaint, and it keeps the codec free of shared state. Strict: nothing at the first
// sequence that has no form in `to`.
std::optional<std::string> ConvertStrictly(const char* to, const char* from, std::string_view in,
                                           std::size_t reserve) {
  IconvConverter converter(to, from);
  std::string out;
  out.reserve(reserve);
  if (!converter.Convert(in, out)) return std::nullopt;
  return out;
}

std::string_view BytesOf(std::u16string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

std::string_view BytesOf(std::u32string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char32_t)};
}

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  return ConvertStrictly("GBK", "UTF-8", utf8, utf8.size());
}

std::optional<std::string> Utf16ToGbk(std::u16string_view utf16) {
  // A lone surrogate is an invalid sequence, or an incomplete one at the end: no text.
  return ConvertStrictly("GBK",
                         std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE",
                         BytesOf(utf16), utf16.size() * 2);
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16) {
  return ConvertStrictly("UTF-8",
                         std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE",
                         BytesOf(utf16), utf16.size() * 3);
}

std::optional<std::string> Utf32ToGbk(std::u32string_view text) {
  return ConvertStrictly("GBK", NativeUtf32(), BytesOf(text), text.size() * 2);
}

std::optional<std::u32string> GbkToUtf32(std::string_view gbk) {
  const auto bytes = ConvertStrictly(NativeUtf32(), "GBK", gbk, gbk.size() * 2);
  if (!bytes) return std::nullopt;
  std::u32string text(bytes->size() / sizeof(char32_t), U'\0');
  bytes->copy(reinterpret_cast<char*>(text.data()), bytes->size());
  return text;
}

namespace {

std::string DecodeLeniently(IconvConverter& converter, std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  while (!converter.Convert(gbk, out)) {
    out.append("\xef\xbf\xbd");  // U+FFFD for the byte that starts no character
    gbk.remove_prefix(1);
    converter.Reset();
  }
  return out;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  IconvConverter converter("UTF-8", "GBK");
  return DecodeLeniently(converter, gbk);
}

GbkTextCodec::GbkTextCodec() : decoder_("UTF-8", "GBK"), encoder_("GBK", "UTF-8") {}

std::string GbkTextCodec::ToUtf8(std::string_view gbk) {
  decoder_.Reset();
  return DecodeLeniently(decoder_, gbk);
}

std::optional<std::string> GbkTextCodec::FromUtf8(std::string_view utf8) {
  encoder_.Reset();
  std::string out;
  out.reserve(utf8.size());
  if (!encoder_.Convert(utf8, out)) return std::nullopt;
  return out;
}

}  // namespace orrimel
