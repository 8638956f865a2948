// The program: initialise the application, create the main window, run until it closes.
#include <QApplication>
#include <QPixmapCache>
#include <QThreadPool>
#include <QTimer>

#include "platform/error_box.h"
#include "platform/xwayland.h"
#include "window/font_configuration.h"
#include "window/main.h"
#include "window/program_start.h"

int main(int argc, char* argv[]) {
  // Sizes and fonts are pixels of the screen, never scaled with its resolution.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  orrimel::PreferXcbUnderXWayland();  // where the clipboard can be watched
  std::jthread fontConfiguration = orrimel::ReadFontConfiguration();
  QApplication application(argc, argv);
  fontConfiguration.join();  // the window's first text needs it
  // Between clipboard changes the program sleeps, with no timer of Qt's own either: the
  // pixmap cache would clear itself on a timer after each paint, and the threads that convert
  // the window's pictures would end on a timer after their last job. The window is small
  // enough to draw without the cache; the threads, once started, wait for the next paint.
  QPixmapCache::setCacheLimit(0);
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  // The screen-reader bridge joins the session bus at the first change to a control and waits
  // for the bus to answer: the window's side threads, started by then, decode the pictures
  // and read the tables during that wait.
  std::unique_ptr<QWidget> form =
      orrimel::CreateMainWindow([] { return std::make_unique<orrimel::TForm1>(); });
  if (!form) return 1;
  QObject::connect(static_cast<orrimel::TForm1*>(form.get()), &orrimel::TForm1::Closed,
                   &application, &QCoreApplication::quit, Qt::QueuedConnection);
  form->show();
  // Without tables the window would only list the dynasties: it says where it looked, once
  // it is on screen.
  if (const std::string& notFound = static_cast<orrimel::TForm1*>(form.get())->TablesNotFound();
      !notFound.empty()) {
    QTimer::singleShot(0, form.get(), [message = QString::fromStdString(notFound)] {
      orrimel::ShowErrorBox(message);
    });
  }
  return application.exec();
}
