// The real program, started as a process of its own in a directory with small tables,
// watched from outside: another process copies, and the window shows up on the display or
// stays hidden.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "window/clipboard_fixture.h"

using orrimel::cliptest::Copy;
using orrimel::cliptest::SmallPng;

namespace {

QString Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), arguments);
  if (!xdotool.waitForFinished(10000)) return {};
  return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

}  // namespace

class ClipboardProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void answersFromOutsideAlsoWhenHidden();
  void withoutTablesItSaysWhereItLooked();
  void cleanupTestCase();

 private:
  // The program's window when it is visible on the display, else empty.
  QString VisibleWindow() const;
  void Click(const QString& window, int x, int y) const;
  // Copies a text and returns once the program has read it from the selection's owner.
  void CopyTextAndWaitUntilRead(const QString& text);

  std::unique_ptr<orrimel::formtest::TableDir> tables_;
  QProcess program_;
  QProcess servingXclip_;
};

QString ClipboardProgramTest::VisibleWindow() const {
  return Xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                  QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(program_.processId()), QStringLiteral("--name"),
                  QStringLiteral("^Orrimel$")})
      .section(QLatin1Char('\n'), 0, 0);
}

void ClipboardProgramTest::Click(const QString& window, int x, int y) const {
  QCOMPARE(QProcess::execute(
               QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                QString::number(y), QStringLiteral("click"), QStringLiteral("1")}),
           0);
}

void ClipboardProgramTest::CopyTextAndWaitUntilRead(const QString& text) {
  // A verbose xclip stays in the foreground and counts the requests it serves.
  servingXclip_.start(
      QStringLiteral("xclip"),
      {QStringLiteral("-verbose"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
  QVERIFY(servingXclip_.waitForStarted());
  servingXclip_.write(text.toUtf8());
  servingXclip_.closeWriteChannel();
  QByteArray said;
  QTRY_VERIFY_WITH_TIMEOUT(
      (said += servingXclip_.readAllStandardOutput()).contains("selection request number 2"),
      10000);
}

void ClipboardProgramTest::initTestCase() {
  tables_ = std::make_unique<orrimel::formtest::TableDir>(orrimel::cliptest::Eras(),
                                                          orrimel::cliptest::Emperors());
  servingXclip_.setProcessChannelMode(QProcess::MergedChannels);
}

void ClipboardProgramTest::answersFromOutsideAlsoWhenHidden() {
  Copy(QStringLiteral(u"贞观").toUtf8());
  program_.setWorkingDirectory(tables_->path());
  program_.setProcessChannelMode(QProcess::ForwardedChannels);
  program_.start(QStringLiteral(ORRIMEL_PROGRAM), {});
  QVERIFY(program_.waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(!VisibleWindow().isEmpty(), 20000);
  const QString window = VisibleWindow();

  // The minimise button (SpeedButton3) hides the window in the notification area.
  Click(window, 253 + 15, 141 + 15);
  QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow().isEmpty(), 10000);

  // A picture, then a text that holds no date: the program reads the text (so both
  // notices are behind it), and the window stays hidden.
  Copy(SmallPng(), QStringLiteral("image/png"));
  CopyTextAndWaitUntilRead(QStringLiteral(u"今天天气很好"));
  QTest::qWait(500);
  QVERIFY(VisibleWindow().isEmpty());

  // An era date with its dynasty, in traditional script, brings it back.
  Copy(QStringLiteral(u"唐貞觀三年\n").toUtf8());
  QTRY_VERIFY_WITH_TIMEOUT(!VisibleWindow().isEmpty(), 10000);
  Click(VisibleWindow(), 253 + 15, 141 + 15);
  QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow().isEmpty(), 10000);

  // An era name brings it back.
  Copy(QStringLiteral(u"章武").toUtf8());
  QTRY_VERIFY_WITH_TIMEOUT(!VisibleWindow().isEmpty(), 10000);

  // So does one in traditional script.
  Click(VisibleWindow(), 253 + 15, 141 + 15);
  QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow().isEmpty(), 10000);
  Copy(QStringLiteral(u"貞觀").toUtf8());
  QTRY_VERIFY_WITH_TIMEOUT(!VisibleWindow().isEmpty(), 10000);

  // The exit button (SpeedButton1) ends the program.
  Click(VisibleWindow(), 318 + 14, 141 + 14);
  QVERIFY(program_.waitForFinished(10000));
  QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program_.exitCode(), 0);
}

// Started where no tables are, with an ORRIMEL_TABLES that holds none, and built where no
// tables are installed: the window opens with a message box beside it.
void ClipboardProgramTest::withoutTablesItSaysWhereItLooked() {
  QTemporaryDir nowhere;
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("ORRIMEL_TABLES"), nowhere.path());
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(nowhere.path());
  program.start(QStringLiteral(ORRIMEL_PROGRAM), {});
  QVERIFY(program.waitForStarted());
  // The window and the box; the box is titled with the program file's name.
  const auto windows = [&] {
    return Xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                    QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(program.processId()), QStringLiteral("--name"),
                    QStringLiteral("rrimel")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .size();
  };
  QTRY_COMPARE_WITH_TIMEOUT(windows(), 2, 20000);
  program.kill();
  program.waitForFinished(5000);
}

void ClipboardProgramTest::cleanupTestCase() {
  if (program_.state() != QProcess::NotRunning) {
    program_.kill();
    program_.waitForFinished(5000);
  }
  // Taking the selection ends the xclip that served the last text; this one serves no
  // request and ends with the display.
  Copy(QByteArrayLiteral("end"));
  servingXclip_.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(ClipboardProgramTest)
#include "clipboard_program_test.moc"
