#include "window/tray_part.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

#include "window/guarded_handler.h"
#include "window/named_child.h"
#include "window/tray_icon.h"

namespace orrimel {

TTrayPart::TTrayPart(QWidget& form, const QIcon& icon) : form_(form) {
  minimiseButton_ = NamedChild<QToolButton>(form, "SpeedButton3");
  // The window's, so that it is found among its objects by name.
  trayIcon_ = new TrayIcon(icon, &form);
  trayIcon_->setObjectName(QStringLiteral("trayIcon"));
  connect(trayIcon_->N2(), &QAction::triggered, this, GuardedHandler(this, &TTrayPart::N2Click));
  connect(trayIcon_->N1(), &QAction::triggered, this, GuardedHandler(this, &TTrayPart::N1Click));
  connect(trayIcon_, &TrayIcon::showWindowRequested, this,
          GuardedHandler(this, &TTrayPart::ShowFromTray));
  connect(minimiseButton_, &QToolButton::clicked, this,
          GuardedHandler(this, &TTrayPart::SpeedButton3Click));
}

void TTrayPart::AddTrayIcon() { trayIcon_->add(); }

void TTrayPart::RemoveTrayIcon() { trayIcon_->remove(); }

void TTrayPart::SpeedButton3Click() {
  // Hidden completely, the window (and its taskbar entry with it) comes back only through
  // the icon or a copied era name. Without an icon in a notification area that would strand
  // the user, so the window is then minimised as any other, and the taskbar brings it back.
  if (trayIcon_->shown()) {
    form_.hide();
  } else {
    form_.showMinimized();
  }
}

void TTrayPart::ShowFromTray() {
  // Position, height and panel state stay as they were; a visible window is left alone.
  if (form_.isMinimized()) form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
  form_.show();
}

void TTrayPart::N2Click() { ShowFromTray(); }

void TTrayPart::N1Click() { form_.close(); }

}  // namespace orrimel
