// The program's icon in the desktop's notification area, with its pop-up menu
// PopupMenu1: N2 "还原" (restore) and N1 "退出" (exit).
#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSystemTrayIcon>
#include <memory>

class QAction;
class QMenu;

namespace orrimel {

// What a mouse action over the icon does.
enum class TrayResponse { kIgnore, kShowWindow, kPopUpMenu };

// A left press shows the window and a right press pops the menu up; the second press of a
// double-click, the middle button and everything else are ignored.
TrayResponse TrayResponseTo(QSystemTrayIcon::ActivationReason reason);

class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // The icon starts out of the notification area; add() puts it there.
  explicit TrayIcon(const QIcon& icon, QObject* parent = nullptr);
  ~TrayIcon() override;

  void add();
  void remove();
  // Added and docked in a notification area.
  bool shown() const;
  // Where the icon sits on the screen; empty while it is not docked.
  QRect geometry() const;

  QMenu* PopupMenu1() const { return menu_.get(); }
  QAction* N2() const { return restore_; }
  QAction* N1() const { return exit_; }

  // Acts on one mouse action over the icon, as the notification area reports it.
  void respond(QSystemTrayIcon::ActivationReason reason);

 signals:
  // A left press on the icon.
  void showWindowRequested();
  // The menu was popped up at this screen point.
  void menuPoppedUp(QPoint at);

 private:
  std::unique_ptr<QMenu> menu_;  // a pop-up of no widget, so it is owned here
  QAction* restore_ = nullptr;
  QAction* exit_ = nullptr;
  QIcon picture_;
  QSystemTrayIcon* icon_ = nullptr;  // made by the first add()
};

}  // namespace orrimel
