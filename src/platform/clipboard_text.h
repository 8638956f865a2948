// The copied text as the clipboard lookup compares it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orrimel {

// The GBK bytes of a copied text up to its first zero character (where a platform's text
// format ends), converted strictly. Nothing when the text can equal no era name: longer
// than maxBytes (an era name's capacity), or holding a character with no GBK form. The
// length is judged before converting, so a text of megabytes costs no more than a name.
std::optional<std::string> ClipboardEraText(std::u16string_view text, std::size_t maxBytes);

}  // namespace orrimel
