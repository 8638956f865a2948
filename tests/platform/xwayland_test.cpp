// Choosing the X11 platform where the clipboard could not be watched otherwise.

#include "platform/xwayland.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>

namespace orrimel {
namespace {

void Set(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

std::optional<std::string> Get(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(PreferXcbUnderXWayland, OnlyWaylandWithAnXServerAndNoChoiceOfTheUser) {
  struct Case {
    std::optional<std::string> session, display, platform, want;
  };
  const auto none = std::nullopt;
  const auto saved =
      std::make_tuple(Get("XDG_SESSION_TYPE"), Get("DISPLAY"), Get("QT_QPA_PLATFORM"));
  for (const Case& c : {
           Case{"wayland", ":0", none, "xcb"},
           Case{"wayland", ":0", "wayland", "wayland"},  // the user's choice stands
           Case{"wayland", ":0", "", ""},                // also an empty one
           Case{"wayland", none, none, none},            // no XWayland
           Case{"wayland", "", none, none},
           Case{"x11", ":0", none, none},
           Case{none, ":0", none, none},
       }) {
    Set("XDG_SESSION_TYPE", c.session);
    Set("DISPLAY", c.display);
    Set("QT_QPA_PLATFORM", c.platform);
    PreferXcbUnderXWayland();
    EXPECT_EQ(Get("QT_QPA_PLATFORM"), c.want)
        << c.session.value_or("-") << " " << c.display.value_or("-") << " "
        << c.platform.value_or("-");
  }
  Set("XDG_SESSION_TYPE", std::get<0>(saved));
  Set("DISPLAY", std::get<1>(saved));
  Set("QT_QPA_PLATFORM", std::get<2>(saved));
}

}  // namespace
}  // namespace orrimel
