#include "window/first_exposure.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace orrimel {

namespace {

// Waits on the window's native handle for its first exposure, runs the action there and goes.
class ActionOnExpose : public QObject {
 public:
  ActionOnExpose(QWidget* window, std::function<void()> action)
      : QObject(window), action_(std::move(action)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Installed on the window's native handle only.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      action_();
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void OnceExposed(QWidget* window, std::function<void()> action) {
  QWindow* handle = window->windowHandle();
  if (handle == nullptr || handle->isExposed()) {
    action();
    return;
  }
  handle->installEventFilter(new ActionOnExpose(window, std::move(action)));
}

}  // namespace orrimel
