// Work that waits until the window is on screen.
#pragma once

#include <functional>

class QWidget;

namespace orrimel {

// Runs `action` once the window's native window is first exposed, that is mapped and ready
// to be drawn; at once if it already is, or if the window has no native window. Call once
// the window has been created (from its first show event).
void OnceExposed(QWidget* window, std::function<void()> action);

}  // namespace orrimel
