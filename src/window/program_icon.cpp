#include "window/program_icon.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace orrimel {

namespace {

// Waits on the native window for its first exposure, sets the icon there and goes.
class IconOnExpose : public QObject {
 public:
  IconOnExpose(QWidget* window, const QIcon& icon)
      : QObject(window), window_(window), icon_(icon) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_->windowHandle() == watched &&
        window_->windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      window_->setWindowIcon(icon_);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* window_;
  QIcon icon_;
};

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

void SetIconOnceExposed(QWidget* window, const QIcon& icon) {
  QWindow* handle = window->windowHandle();
  if (handle == nullptr || handle->isExposed()) {
    window->setWindowIcon(icon);
    return;
  }
  handle->installEventFilter(new IconOnExpose(window, icon));
}

}  // namespace orrimel
