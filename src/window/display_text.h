// The crossings between the encoded texts of the lookup and the text of the controls: a GBK
// text is shown by ShowGbk, a UTF-8 one by ShowUtf8, and neither compiles with the other.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "lookup/encoded_text.h"

namespace orrimel {

// What a control shows for GBK bytes; invalid bytes show as U+FFFD.
QString ShowGbk(const GbkText& gbk);

// What a control shows for UTF-8 text.
QString ShowUtf8(const Utf8Text& utf8);

// The GBK bytes of a control's text, or nothing when some character has no GBK form (such a
// text matches nothing in the tables).
std::optional<GbkText> ReadGbk(const QString& text);

}  // namespace orrimel
