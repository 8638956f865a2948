// Fixtures of the window tests: small GBK tables, typing into the real window, closing the
// message boxes the window opens.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QWidget;

namespace orrimel::formtest {

// The GBK bytes of a text; throws when some character has none.
std::string Gbk(const QString& text);

struct EraRow {
  QString name, dynasty, start, end;
};
struct EmperorRow {
  QString title, name, dynasty, first, last, biography;  // "\r\n" in a biography breaks lines
};

// The object of `form` named `objectName` (a control, Timer1, the logo's reveal, the tray
// icon), as a T; throws when there is none of that kind, which fails the test.
template <class T>
T* Control(const QObject& form, const char* objectName) {
  auto* found = dynamic_cast<T*>(form.findChild<QObject*>(QString::fromLatin1(objectName)));
  if (!found) throw std::logic_error(std::string("no such control: ") + objectName);
  return found;
}

// A fresh directory holding NianHao.xml and Diwang.xml, and the working directory while it
// lives (the window reads its tables from the working directory).
class TableDir {
 public:
  TableDir(const std::vector<EraRow>& eras, const std::vector<EmperorRow>& emperors);
  ~TableDir();
  TableDir(const TableDir&) = delete;
  TableDir& operator=(const TableDir&) = delete;
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// Types text into the focused control of `window`, one key press per character, as the
// desktop delivers it.
void Type(QWidget* window, const QString& text);
void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Shows a window and waits until it has the keyboard.
bool ShowActive(QWidget* window);

// What a message box looked like when it was closed.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// From its creation on, closes every modal message box that opens with its OK button and
// records what it showed.
class MessageBoxCloser {
 public:
  MessageBoxCloser();
  ~MessageBoxCloser();
  MessageBoxCloser(const MessageBoxCloser&) = delete;
  MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;
  const std::vector<SeenBox>& seen() const { return seen_; }

 private:
  struct Watch;
  Watch* watch_;
  std::vector<SeenBox> seen_;
};

}  // namespace orrimel::formtest
