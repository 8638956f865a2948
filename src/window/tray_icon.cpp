#include "window/tray_icon.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace orrimel {

TrayResponse TrayResponseTo(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      return TrayResponse::kShowWindow;
    case QSystemTrayIcon::Context:
      return TrayResponse::kPopUpMenu;
    case QSystemTrayIcon::DoubleClick:  // its first press already came as Trigger
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
      break;
  }
  return TrayResponse::kIgnore;
}

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>()), picture_(icon) {
  menu_->setObjectName(QStringLiteral("PopupMenu1"));
  restore_ = menu_->addAction(QStringLiteral("还原"));
  restore_->setObjectName(QStringLiteral("N2"));
  exit_ = menu_->addAction(QStringLiteral("退出"));
  exit_->setObjectName(QStringLiteral("N1"));
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::add() {
  if (!icon_) {
    // Made when first added: making it asks the session bus which kind of notification area
    // the desktop has, and waits for the answer.
    icon_ = new QSystemTrayIcon(picture_, this);
    icon_->setToolTip(QStringLiteral("Orrimel"));
    // No context menu is handed to the icon: the menu pops up from respond(), at the cursor,
    // on the right press itself, whichever kind of notification area hosts the icon.
    connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::respond);
  }
  icon_->show();
}

void TrayIcon::remove() {
  if (icon_) icon_->hide();
}

bool TrayIcon::shown() const {
  return icon_ && icon_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

QRect TrayIcon::geometry() const { return icon_ ? icon_->geometry() : QRect(); }

void TrayIcon::respond(QSystemTrayIcon::ActivationReason reason) {
  switch (TrayResponseTo(reason)) {
    case TrayResponse::kShowWindow:
      emit showWindowRequested();
      break;
    case TrayResponse::kPopUpMenu: {
      // Left edge at the cursor's x, top at its y; Qt keeps the menu on the screen.
      const QPoint at = QCursor::pos();
      menu_->popup(at);
      emit menuPoppedUp(at);
      break;
    }
    case TrayResponse::kIgnore:
      break;
  }
}

}  // namespace orrimel
