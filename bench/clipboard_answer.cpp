// The time from a clipboard change to the window's answer, on the shipped tables and the real
// X11 clipboard: another process (xclip) copies, and a viewer joined before the window has the
// notice when the window passes it on; the answer is complete when the event loop next runs.
// Each round builds a fresh window (in build/data, as the program starts) and copies each text
// once for the first answer, then again for the later ones. Prints per text the median of the
// first answers and of the later ones, in milliseconds.
//
//   clipboard_answer [rounds]     default 9; needs a display (scripts/with-desktop)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/clipboard_viewer_chain.h"
#include "platform/clipboard_watch.h"
#include "window/main.h"

namespace {

void Copy(const QString& text) {
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
  xclip.waitForStarted();
  xclip.write(text.toUtf8());
  xclip.closeWriteChannel();
  xclip.waitForFinished(10000);  // it forks to serve the selection
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
  constexpr int kLater = 5;
  const QStringList texts = {QStringLiteral(u"贞观"), QStringLiteral(u"貞觀"),
                             QStringLiteral(u"武德九年六月初四")};

  // The probe's notice starts the clock; the window's handler runs right after it passes the
  // notice on, and the queued stop runs once the handler is done.
  QElapsedTimer clock;
  double answered = -1;
  orrimel::ClipboardViewer* probePointer = nullptr;
  orrimel::ClipboardViewer probe(
      orrimel::DesktopClipboardChain(),
      orrimel::ClipboardViewer::Handlers{
          [&](const orrimel::ViewerMessage& message) {
            clock.start();
            QTimer::singleShot(0, [&] { answered = clock.nsecsElapsed() / 1e6; });
            probePointer->PassOn(message);
          },
          [&](const orrimel::ViewerMessage& message) { probePointer->ChainChanged(message); }});
  probePointer = &probe;
  probe.Join();

  const auto answer = [&](const QString& text) {
    answered = -1;
    Copy(text);
    QElapsedTimer deadline;
    deadline.start();
    while (answered < 0 && deadline.elapsed() < 10000) QApplication::processEvents();
    return answered;
  };

  std::vector<std::vector<double>> first(texts.size()), later(texts.size());
  for (int round = 0; round < rounds; ++round) {
    for (int t = 0; t < texts.size(); ++t) {
      const QString previous = QDir::currentPath();
      QDir::setCurrent(QStringLiteral(ORRIMEL_DATA_DIR));
      auto form = std::make_unique<orrimel::TForm1>();
      QDir::setCurrent(previous);
      form->show();
      for (int i = 0; i < 20; ++i) QApplication::processEvents();
      first[t].push_back(answer(texts[t]));
      for (int i = 0; i < kLater; ++i) later[t].push_back(answer(texts[t]));
    }
  }
  std::printf("%-20s %12s %12s\n", "copied", "first (ms)", "later (ms)");
  for (int t = 0; t < texts.size(); ++t) {
    std::printf("%-20s %12.2f %12.2f\n", texts[t].toUtf8().constData(), Median(first[t]),
                Median(later[t]));
  }
  Copy(QStringLiteral("end"));
  return 0;
}
