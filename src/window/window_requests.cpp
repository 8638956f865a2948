#include "window/window_requests.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

namespace orrimel {

void SendWindowRequests() {
  // Only an X11 display queues them here; elsewhere the toolkit sends them as it goes.
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    xcb_flush(x11->connection());
  }
}

}  // namespace orrimel
