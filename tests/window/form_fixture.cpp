#include "window/form_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "tables/tag_text_writer.h"
#include "window/display_text.h"

namespace orrimel::formtest {

std::string Gbk(const QString& text) {
  const std::optional<GbkText> gbk = ReadGbk(text);
  if (!gbk) throw std::invalid_argument("no GBK form: " + text.toStdString());
  return gbk->Bytes();
}

namespace {

void WriteTable(const QString& path, const std::string& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write fixture table");
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace

TableDir::TableDir(const std::vector<EraRow>& eras, const std::vector<EmperorRow>& emperors)
    : previous_(QDir::currentPath()) {
  constexpr ItemLayout kOneLine{"", "\r\n"};
  std::string nianhao;
  for (const EraRow& e : eras) {
    nianhao +=
        ItemText<RNianHao>({Gbk(e.name), Gbk(e.start), Gbk(e.end), Gbk(e.dynasty)}, kOneLine);
  }
  std::string diwang;
  for (const EmperorRow& e : emperors) {
    diwang += ItemText<RDiWang>(
        {Gbk(e.title), Gbk(e.name), Gbk(e.dynasty), Gbk(e.first), Gbk(e.last), Gbk(e.biography)},
        kOneLine);
  }
  WriteTable(dir_.filePath(QStringLiteral("NianHao.xml")), nianhao);
  WriteTable(dir_.filePath(QStringLiteral("Diwang.xml")), diwang);
  QDir::setCurrent(dir_.path());
}

TableDir::~TableDir() { QDir::setCurrent(previous_); }

void Type(QWidget* window, const QString& text) {
  for (QChar c : text) {
    const auto key =
        c.unicode() < 128 ? QTest::asciiToKey(static_cast<char>(c.unicode())) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Press, window->windowHandle(), key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, window->windowHandle(), key, QString(c), Qt::NoModifier);
  }
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window->windowHandle(), key, modifiers);
}

bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

struct MessageBoxCloser::Watch {
  QTimer timer;
};

MessageBoxCloser::MessageBoxCloser() : watch_(new Watch) {
  QObject::connect(&watch_->timer, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
  });
  watch_->timer.start(20);
}

MessageBoxCloser::~MessageBoxCloser() { delete watch_; }

}  // namespace orrimel::formtest
