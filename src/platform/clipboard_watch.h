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

// The head of the clipboard's text, as the lookup reads it: its first maxUnits + 1 UTF-16
// units up to its first zero character (where a platform's text format ends), so that a
// longer text shows as longer; nothing when the clipboard holds no text (a picture, say).
// Throws std::runtime_error "Cannot open clipboard" when the clipboard cannot be read at all.
std::optional<std::u16string> ReadClipboardTextHead(std::size_t maxUnits);

}  // namespace orrimel
