#include "platform/clipboard_text.h"

#include <cstddef>

#include "text/gbk_codec.h"

namespace orrimel {

std::optional<std::string> ClipboardEraText(std::u16string_view text, std::size_t maxBytes) {
  // Every character takes at least one GBK byte and one UTF-16 unit, so a text of more
  // units than the limit can never fit it; only the head is ever looked at.
  std::u16string_view head = text.substr(0, maxBytes + 1);
  if (const auto zero = head.find(u'\0'); zero != std::u16string_view::npos) {
    head = head.substr(0, zero);
  }
  if (head.size() > maxBytes) return std::nullopt;
  auto gbk = Utf16ToGbk(head);
  if (!gbk || gbk->size() > maxBytes) return std::nullopt;
  return gbk;
}

}  // namespace orrimel
