// TForm1: the icon in the notification area, its menu, and hiding the window there.
#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QToolButton>

#include "platform/error_box.h"
#include "window/main.h"
#include "window/tray_icon.h"

namespace orrimel {

void TForm1::CreateTrayMenu() {
  trayIcon = new TrayIcon(programIcon_, this);
  PopupMenu1 = trayIcon->PopupMenu1();
  N2 = trayIcon->N2();
  N1 = trayIcon->N1();
  connect(N2, &QAction::triggered, this, Handler(&TForm1::N2Click));
  connect(N1, &QAction::triggered, this, Handler(&TForm1::N1Click));
  connect(trayIcon, &TrayIcon::showWindowRequested, this, Handler(&TForm1::ShowFromTray));
  connect(SpeedButton3, &QToolButton::clicked, this, Handler(&TForm1::SpeedButton3Click));
}

void TForm1::AddTrayIcon() { trayIcon->add(); }

void TForm1::RemoveTrayIcon() { trayIcon->remove(); }

void TForm1::SpeedButton3Click() {
  // Hidden completely, the window (and its taskbar entry with it) comes back only through
  // the icon or a copied era name. Without an icon in a notification area that would strand
  // the user, so the window is then minimised as any other, and the taskbar brings it back.
  if (trayIcon->shown()) {
    hide();
  } else {
    showMinimized();
  }
}

void TForm1::ShowFromTray() {
  // Position, height and panel state stay as they were; a visible window is left alone.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
}

void TForm1::N2Click() { ShowFromTray(); }

void TForm1::N1Click() { close(); }

}  // namespace orrimel
