// The desktop's clipboard as the viewer chain sees it: change notices of the CLIPBOARD
// selection, and its text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/clipboard_viewer_chain.h"

namespace orrimel {

// The process's one clipboard-viewer chain. Every change of the CLIPBOARD selection
// (QClipboard::dataChanged; selecting with the mouse, PRIMARY, never counts) sends its
// head a WM_DRAWCLIPBOARD. Needs the QGuiApplication; follows it when a new one is made.
ClipboardViewerChain& DesktopClipboardChain();

// The clipboard's text as the lookup compares it (see ClipboardEraText): nothing when the
// clipboard holds no text (a picture, say) or a text that can be no era name. Throws
// std::runtime_error "Cannot open clipboard" when the clipboard cannot be read at all.
std::optional<std::string> ReadClipboardEraText(std::size_t maxBytes);

}  // namespace orrimel
