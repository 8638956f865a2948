// The desktop's font configuration, read while the application is being made.
#pragma once

#include <thread>

namespace orrimel {

// Starts reading fontconfig's configuration and font caches: the largest single step of the
// program's start-up, and one that needs nothing of Qt. Join the thread once the application
// is made and before anything lays out text; Qt then finds fontconfig ready instead of
// reading it all itself.
std::jthread ReadFontConfiguration();

}  // namespace orrimel
