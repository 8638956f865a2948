// The window's place in the desktop's notification area: its icon, the icon's menu PopupMenu1
// (N2 "还原", N1 "退出"), and "最小化", which hides the window there.
#pragma once

#include <QIcon>
#include <QObject>

class QToolButton;
class QWidget;

namespace orrimel {

class TrayIcon;

class TTrayPart : public QObject {
 public:
  // Makes the icon, out of the notification area until AddTrayIcon, with the window's icon
  // `icon`, and wires its menu and the minimise button of the upper part of `form`.
  TTrayPart(QWidget& form, const QIcon& icon);
  TTrayPart(const TTrayPart&) = delete;
  TTrayPart& operator=(const TTrayPart&) = delete;

  void AddTrayIcon();
  void RemoveTrayIcon();

  // Event handlers; each runs guarded where it is wired.
  void SpeedButton3Click();
  void ShowFromTray();  // a left press on the icon, and N2
  void N2Click();
  void N1Click();

 private:
  QWidget& form_;
  QToolButton* minimiseButton_ = nullptr;  // SpeedButton3, "最小化"
  TrayIcon* trayIcon_ = nullptr;           // its menu holds PopupMenu1, N2 and N1
};

}  // namespace orrimel
