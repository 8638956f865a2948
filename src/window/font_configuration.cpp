#include "window/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace orrimel {

std::jthread ReadFontConfiguration() {
  // fontconfig may be set up from any thread. Should Qt ask for it before this thread is
  // done, fontconfig reads it a second time for Qt and keeps one copy: slower, never wrong.
  return std::jthread([] { (void)FcInit(); });
}

}  // namespace orrimel
