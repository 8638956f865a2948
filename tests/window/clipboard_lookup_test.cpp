// The clipboard lookup of the real window on the real X11 clipboard: another process (xclip)
// copies, the window answers. A probe viewer joins the chain before the window, so the
// window's FNextViewer is the probe: every notice the window passes on reaches the probe
// first, which tells the test that the window has the notice and what the window showed
// at that moment.
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <csignal>
#include <memory>

#include "platform/clipboard_viewer_chain.h"
#include "platform/clipboard_watch.h"
#include "window/clipboard_fixture.h"
#include "window/display_text.h"
#include "window/dynasty_combo.h"
#include "window/era_combo.h"
#include "window/form_fixture.h"
#include "window/main.h"
#include "window/spin_edit.h"

using namespace orrimel;
using orrimel::cliptest::Copy;
using orrimel::cliptest::SmallPng;

namespace {

QString Utf8(const std::string& gbk) { return ShowGbk(GbkText(gbk)); }

// What the window shows of the lookup.
struct Shown {
  QString dynasty, era, range, year, dynastyOfEmperor, emperor;
  bool operator==(const Shown&) const = default;
};

using formtest::Control;

Shown ShownBy(const TForm1& form) {
  return {Control<TDynastyCombo>(form, "cbbSelectDynasty")->currentText(),
          Utf8(Control<TEraCombo>(form, "cbbSelectAnnals")->Text()),
          Control<QLabel>(form, "labelYearRange")->text(),
          Control<QLabel>(form, "Label14")->text(),
          Control<QLabel>(form, "StaticText3")->text(),
          Control<QLabel>(form, "StaticText2")->text()};
}

char* toString(const Shown& s) {
  return QTest::toString(
      QStringList{s.dynasty, s.era, s.range, s.year, s.dynastyOfEmperor, s.emperor}.join(
          QStringLiteral(" | ")));
}

}  // namespace

Q_DECLARE_METATYPE(Shown)

class ClipboardLookupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void anOwnerThatNeverAnswersDoesNotHoldUpTheStart();
  void textOnTheClipboardAtStartIsNotLookedUp();
  void eraNameAnswers_data();
  void eraNameAnswers();
  void otherContentChangesNothing_data();
  void otherContentChangesNothing();
  void eraNameBringsTheHiddenWindowBack();
  void errorInAHandlerShowsTheBoxAndNotTheWindow();
  void closingLeavesTheChain();

 private:
  // Copies and waits until the window has handled the notice (it passed it on to the
  // probe first, and handles it within the same call).
  void CopyAndWait(const QByteArray& data, const QString& target = {});

  std::unique_ptr<formtest::TableDir> tables_;
  int notices_ = 0;
  Shown shownAtNotice_;
  QList<ViewerMessage> changes_;
  std::unique_ptr<ClipboardViewer> probe_;
  std::unique_ptr<TForm1> form_;
};

void ClipboardLookupTest::CopyAndWait(const QByteArray& data, const QString& target) {
  const int before = notices_;
  Copy(data, target);
  QTRY_COMPARE_WITH_TIMEOUT(notices_, before + 1, 10000);
  QCoreApplication::processEvents();
}

void ClipboardLookupTest::initTestCase() {
  tables_ = std::make_unique<formtest::TableDir>(cliptest::Eras(), cliptest::Emperors());

  probe_ = std::make_unique<ClipboardViewer>(
      DesktopClipboardChain(), ClipboardViewer::Handlers{[this](const ViewerMessage& message) {
                                                           ++notices_;
                                                           if (form_)
                                                             shownAtNotice_ = ShownBy(*form_);
                                                           probe_->PassOn(message);
                                                         },
                                                         [this](const ViewerMessage& message) {
                                                           changes_.append(message);
                                                           probe_->ChainChanged(message);
                                                         }});
  probe_->Join();
  QCOMPARE(probe_->NextViewer(), ViewerHandle{0});
}

// The process serving the clipboard: the newest xclip.
pid_t ClipboardOwner() {
  pid_t newest = 0;
  for (const QString& entry : QDir(u"/proc"_qs).entryList(QDir::Dirs)) {
    bool number = false;
    const pid_t pid = entry.toInt(&number);
    QFile comm(u"/proc/%1/comm"_qs.arg(entry));
    if (number && comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "xclip") {
      newest = std::max(newest, pid);
    }
  }
  return newest;
}

// The notice sent on joining comes before the tables are read, when no text can name an era:
// the clipboard is not read then. An owner that never answers would otherwise hold the window
// up for Qt's five seconds of waiting for a clipboard's owner.
void ClipboardLookupTest::anOwnerThatNeverAnswersDoesNotHoldUpTheStart() {
  CopyAndWait(QStringLiteral(u"贞观").toUtf8());
  const pid_t owner = ClipboardOwner();
  QVERIFY(owner > 0);
  QVERIFY(kill(owner, SIGSTOP) == 0);
  QElapsedTimer clock;
  clock.start();
  {
    TForm1 form;
    const qint64 waited = clock.elapsed();
    kill(owner, SIGCONT);
    QVERIFY2(waited < 2500, qPrintable(u"the window took %1 ms to build"_qs.arg(waited)));
    QCOMPARE(Control<TEraCombo>(form, "cbbSelectAnnals")->count(), 0);
  }
}

void ClipboardLookupTest::textOnTheClipboardAtStartIsNotLookedUp() {
  CopyAndWait(QStringLiteral(u"贞观").toUtf8());
  const int before = notices_;
  form_ = std::make_unique<TForm1>();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  QCoreApplication::processEvents();
  // The window joined after the probe and links to it; the notice of joining went to the
  // window alone, before that link was stored.
  QCOMPARE(form_->NextViewer(), probe_->Handle());
  QCOMPARE(DesktopClipboardChain().Head(), form_->ClipboardViewerHandle());
  QCOMPARE(notices_, before);
  QCOMPARE(Control<TDynastyCombo>(*form_, "cbbSelectDynasty")->count(), 18);
  QCOMPARE(Control<TDynastyCombo>(*form_, "cbbSelectDynasty")->currentIndex(), -1);
  QCOMPARE(Control<TEraCombo>(*form_, "cbbSelectAnnals")->count(), 0);
  QCOMPARE(Control<QLabel>(*form_, "labelYearRange")->text(), QString());
}

void ClipboardLookupTest::eraNameAnswers_data() {
  QTest::addColumn<QString>("copied");
  QTest::addColumn<Shown>("want");
  QTest::newRow("an era name") << QStringLiteral(u"武德")
                               << Shown{QStringLiteral(u"唐朝    (618--907)"),
                                        QStringLiteral(u"武德[唐朝]"),
                                        QStringLiteral("(1-9)"),
                                        QStringLiteral(u"公元618年"),
                                        QStringLiteral(u"唐朝"),
                                        QStringLiteral(u"高祖")};
  // As if 贞观 had been copied: the later record.
  QTest::newRow("traditional script")
      << QStringLiteral(u"貞觀") << Shown{QStringLiteral(u"西夏    (1032--1227)"),
                                          QStringLiteral(u"贞观[西夏]"),
                                          QStringLiteral("(1-13)"),
                                          QStringLiteral(u"公元1101年"),
                                          QStringLiteral(u"西夏"),
                                          QStringLiteral(u"崇宗")};
  QTest::newRow("a regime's era finds its group")
      << QStringLiteral(u"章武") << Shown{QStringLiteral(u"三国    (220--280)"),
                                          QStringLiteral(u"章武[三国蜀]"),
                                          QStringLiteral("(1-3)"),
                                          QStringLiteral(u"公元221年"),
                                          QStringLiteral(u"三国蜀"),
                                          QStringLiteral(u"昭烈帝")};
  QTest::newRow("the era itself, not a longer one it begins")
      << QStringLiteral(u"建武") << Shown{QStringLiteral(u"东汉    (25--220)"),
                                          QStringLiteral(u"建武[东汉]"),
                                          QStringLiteral("(1-32)"),
                                          QStringLiteral(u"公元25年"),
                                          QStringLiteral(u"东汉"),
                                          QStringLiteral(u"光武帝")};
  // Blanks and line breaks around a name are not the name's: it answers as the name.
  QTest::newRow("a blank before") << QStringLiteral(u" 章武")
                                  << Shown{QStringLiteral(u"三国    (220--280)"),
                                           QStringLiteral(u"章武[三国蜀]"),
                                           QStringLiteral("(1-3)"),
                                           QStringLiteral(u"公元221年"),
                                           QStringLiteral(u"三国蜀"),
                                           QStringLiteral(u"昭烈帝")};
  QTest::newRow("a line break after")
      << QStringLiteral(u"武德\r\n") << Shown{QStringLiteral(u"唐朝    (618--907)"),
                                              QStringLiteral(u"武德[唐朝]"),
                                              QStringLiteral("(1-9)"),
                                              QStringLiteral(u"公元618年"),
                                              QStringLiteral(u"唐朝"),
                                              QStringLiteral(u"高祖")};
  // An era date: the engine's first reading, 唐朝's, not the later record.
  QTest::newRow("an era and a year")
      << QStringLiteral(u"贞观三年") << Shown{QStringLiteral(u"唐朝    (618--907)"),
                                              QStringLiteral(u"贞观[唐朝]"),
                                              QStringLiteral("(1-23)"),
                                              QStringLiteral(u"公元629年"),
                                              QStringLiteral(u"唐朝"),
                                              QStringLiteral(u"太宗")};
  QTest::newRow("two dynasties: the later record")
      << QStringLiteral(u"贞观") << Shown{QStringLiteral(u"西夏    (1032--1227)"),
                                          QStringLiteral(u"贞观[西夏]"),
                                          QStringLiteral("(1-13)"),
                                          QStringLiteral(u"公元1101年"),
                                          QStringLiteral(u"西夏"),
                                          QStringLiteral(u"崇宗")};
}

void ClipboardLookupTest::eraNameAnswers() {
  QFETCH(QString, copied);
  QFETCH(Shown, want);
  const Shown before = ShownBy(*form_);
  QVERIFY(before != want);
  CopyAndWait(copied.toUtf8());
  QCOMPARE(ShownBy(*form_), want);
  // The probe had the notice while the window still showed what it showed before.
  QCOMPARE(shownAtNotice_, before);
  QVERIFY(form_->isVisible());
}

void ClipboardLookupTest::otherContentChangesNothing_data() {
  QTest::addColumn<QByteArray>("copied");
  QTest::addColumn<QString>("target");
  QTest::newRow("no date") << QStringLiteral(u"今天天气很好").toUtf8() << QString();
  QTest::newRow("an address") << QStringLiteral(u"https://example.org/贞观三年").toUtf8()
                              << QString();
  QTest::newRow("no GBK form") << QStringLiteral(u"贞观ก").toUtf8() << QString();
  QTest::newRow("a picture") << SmallPng() << QStringLiteral("image/png");
  QTest::newRow("10 MB beginning with an era name")
      << QStringLiteral(u"建武").toUtf8() + QByteArray(10 * 1024 * 1024, 'a') << QString();
}

void ClipboardLookupTest::otherContentChangesNothing() {
  QFETCH(QByteArray, copied);
  QFETCH(QString, target);
  CopyAndWait(QStringLiteral(u"章武").toUtf8());
  const Shown before = ShownBy(*form_);
  form_->hide();
  CopyAndWait(copied, target);
  QCOMPARE(ShownBy(*form_), before);
  QVERIFY(!form_->isVisible());
}

void ClipboardLookupTest::eraNameBringsTheHiddenWindowBack() {
  // Twice: the focus the user left in the window goes back to the same control.
  QLineEdit* const editor = Control<TSpinEdit>(*form_, "SpinEdit1")->Editor();
  for (const QString& copied : {QStringLiteral(u"章武"), QStringLiteral(u"建武")}) {
    form_->hide();
    const QPoint at = form_->pos();
    CopyAndWait(copied.toUtf8());
    QVERIFY(form_->isVisible());
    QCOMPARE(Utf8(Control<TEraCombo>(*form_, "cbbSelectAnnals")->Text()).left(2), copied);
    QCOMPARE(form_->pos(), at);
    QTRY_VERIFY(form_->isActiveWindow());
    if (copied == QStringLiteral(u"建武")) QCOMPARE(QApplication::focusWidget(), editor);
    editor->setFocus();
    QCOMPARE(QApplication::focusWidget(), editor);
  }
}

void ClipboardLookupTest::errorInAHandlerShowsTheBoxAndNotTheWindow() {
  CopyAndWait(QStringLiteral(u"武德").toUtf8());
  form_->hide();
  formtest::MessageBoxCloser closer;
  CopyAndWait(QStringLiteral(u"坏年").toUtf8());
  QTRY_COMPARE(closer.seen().size(), std::size_t{1});
  QVERIFY2(closer.seen()[0].text.contains(QStringLiteral("6z27")),
           qPrintable(closer.seen()[0].text));
  QCOMPARE(closer.seen()[0].icon, QMessageBox::Critical);
  // The first record's dynasty was selected before its era raised; the record after it was
  // never reached, and the window stays hidden.
  QCOMPARE(Control<TDynastyCombo>(*form_, "cbbSelectDynasty")->currentText(),
           QStringLiteral(u"唐朝    (618--907)"));
  QCOMPARE(Utf8(Control<TEraCombo>(*form_, "cbbSelectAnnals")->Text()),
           QStringLiteral(u"坏年[唐朝]"));
  QVERIFY(!form_->isVisible());
}

void ClipboardLookupTest::closingLeavesTheChain() {
  const ViewerHandle window = form_->ClipboardViewerHandle();
  changes_.clear();
  form_->close();
  QCOMPARE(DesktopClipboardChain().Head(), probe_->Handle());
  QCOMPARE(changes_.size(), 1);
  QCOMPARE(changes_[0].Msg, kWmChangeCbChain);
  QCOMPARE(changes_[0].WParam, window);
  QCOMPARE(changes_[0].LParam, static_cast<std::intptr_t>(probe_->Handle()));
  const Shown before = ShownBy(*form_);
  CopyAndWait(QStringLiteral(u"章武").toUtf8());
  QCOMPARE(ShownBy(*form_), before);
  form_.reset();
  // Our own text takes the selection back, so the last xclip ends.
  QApplication::clipboard()->setText(QStringLiteral("end"));
  tables_.reset();
}

QTEST_MAIN(ClipboardLookupTest)
#include "clipboard_lookup_test.moc"
