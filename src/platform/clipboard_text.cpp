#include "platform/clipboard_text.h"

#include <cstddef>

#include "platform/gbk_codec.h"

namespace orrimel {

namespace {

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Nothing for a lone surrogate: such a text has no character form at all.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      AppendUtf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00),
                 out);
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      return std::nullopt;
    } else {
      AppendUtf8(unit, out);
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> ClipboardEraText(std::u16string_view text, std::size_t maxBytes) {
  // Every character takes at least one GBK byte and one UTF-16 unit, so a text of more
  // units than the limit can never fit it; only the head is ever looked at.
  std::u16string_view head = text.substr(0, maxBytes + 1);
  if (const auto zero = head.find(u'\0'); zero != std::u16string_view::npos) {
    head = head.substr(0, zero);
  }
  if (head.size() > maxBytes) return std::nullopt;
  const auto utf8 = Utf16ToUtf8(head);
  if (!utf8) return std::nullopt;
  auto gbk = Utf8ToGbk(*utf8);
  if (!gbk || gbk->size() > maxBytes) return std::nullopt;
  return gbk;
}

}  // namespace orrimel
