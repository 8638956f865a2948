// Copied dates on the real X11 clipboard, answered by the real window on the tables the build
// ships: another process (xclip) copies, and the window shows the era, the year in it, the
// converted year, the day of a whole date and the other eras of the name. A probe viewer
// joined before the window tells the test when the window has had each notice. The last case
// leaves a screenshot of a whole date's day.
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QtWidgets/QApplication>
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
using formtest::Control;

namespace {

// What the window shows of a copied date.
struct Shown {
  QString dynasty, era, offset, year, emperor, day;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const TForm1& form) {
  const auto* day = Control<QLabel>(form, "labelDay");
  return {Control<TDynastyCombo>(form, "cbbSelectDynasty")->currentText(),
          ShowGbk(GbkText(Control<TEraCombo>(form, "cbbSelectAnnals")->Text())),
          QString::number(Control<TSpinEdit>(form, "SpinEdit1")->Value()),
          Control<QLabel>(form, "Label14")->text(),
          Control<QLabel>(form, "StaticText2")->text(),
          day->isHidden() ? QString() : day->text()};
}

}  // namespace

namespace QTest {
template <>
char* toString(const Shown& s) {
  return QTest::toString(
      QStringList{s.dynasty, s.era, s.offset, s.year, s.emperor, s.day}.join(u" | "_qs));
}
}  // namespace QTest

Q_DECLARE_METATYPE(Shown)

class ClipboardDatesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void copiedTextAnswers_data();
  void copiedTextAnswers();
  void textsThatHoldNoDateChangeNothing_data();
  void textsThatHoldNoDateChangeNothing();
  void theEraBoxTellsOfTheOtherErasOfItsName();
  void turningTheYearTakesTheDayAway();
  void aWholeDatesDayInTheScreenshot();
  void cleanupTestCase();

 private:
  void CopyAndWait(const QString& text);

  int notices_ = 0;
  std::unique_ptr<ClipboardViewer> probe_;
  std::unique_ptr<TForm1> form_;
};

void ClipboardDatesTest::CopyAndWait(const QString& text) {
  const int before = notices_;
  cliptest::Copy(text.toUtf8());
  QTRY_COMPARE_WITH_TIMEOUT(notices_, before + 1, 10000);
  QCoreApplication::processEvents();
}

void ClipboardDatesTest::initTestCase() {
  probe_ = std::make_unique<ClipboardViewer>(
      DesktopClipboardChain(), ClipboardViewer::Handlers{[this](const ViewerMessage& message) {
                                                           ++notices_;
                                                           probe_->PassOn(message);
                                                         },
                                                         [this](const ViewerMessage& message) {
                                                           probe_->ChainChanged(message);
                                                         }});
  probe_->Join();
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(QStringLiteral(ORRIMEL_DATA_DIR)));
  form_ = std::make_unique<TForm1>();
  QDir::setCurrent(previous);
  QVERIFY(formtest::ShowActive(form_.get()));
}

void ClipboardDatesTest::copiedTextAnswers_data() {
  QTest::addColumn<QString>("copied");
  QTest::addColumn<Shown>("want");
  const QString tang = u"唐朝    (618--907)"_qs;
  const QString ming = u"明朝    (1368--1644)"_qs;
  // Exact names keep the table's last record; forms outside GBK reach the engine.
  QTest::newRow("exact name: the last record")
      << u"建元"_qs << Shown{u"南北    (420--577)"_qs, u"建元[南北朝齐]"_qs, u"1"_qs,
                             u"公元479年"_qs,          u"高帝"_qs,           {}};
  QTest::newRow("blanks and a line break")
      << u"\u3000 武德\r\n"_qs
      << Shown{tang, u"武德[唐朝]"_qs, u"1"_qs, u"公元618年"_qs, u"高祖"_qs, {}};
  QTest::newRow("a printed form outside GBK")
      << u"㑹昌"_qs << Shown{tang, u"会昌[唐朝]"_qs, u"1"_qs, u"公元841年"_qs, u"武宗"_qs, {}};
  QTest::newRow("traditional era date")
      << u"貞觀三年"_qs << Shown{tang, u"贞观[唐朝]"_qs, u"3"_qs, u"公元629年"_qs, u"太宗"_qs, {}};
  QTest::newRow("a dynasty before the date")
      << u"西夏貞觀三年"_qs << Shown{u"西夏    (1032--1227)"_qs, u"贞观[西夏]"_qs, u"3"_qs,
                                     u"公元1103年"_qs,           u"崇宗"_qs,       {}};
  QTest::newRow("載 for 年") << u"天寶八載"_qs
                             << Shown{tang, u"天宝[唐朝]"_qs, u"8"_qs, u"公元749年"_qs, u"玄宗"_qs,
                                      {}};
  QTest::newRow("the year's sign")
      << u"嘉靖甲子"_qs
      << Shown{ming, u"嘉靖[明朝]"_qs, u"43"_qs, u"公元1564年"_qs, u"世宗"_qs, {}};
  QTest::newRow("a ruler's years")
      << u"宋太祖三年"_qs << Shown{u"北宋    (960--1127)"_qs, u"建隆[北宋]"_qs, u"3"_qs,
                                   u"公元962年"_qs,           u"太祖"_qs,       {}};
  QTest::newRow("past the era's recorded end")
      << u"洪武三十五年"_qs << Shown{ming,       u"洪武[明朝]"_qs,      u"35"_qs, u"公元1402年"_qs,
                                     u"太祖"_qs, u"超出年号行用年限"_qs};
  QTest::newRow("one date in a short phrase")
      << u"是歲，開元二十三年"_qs
      << Shown{tang, u"开元[唐朝]"_qs, u"23"_qs, u"公元735年"_qs, u"玄宗"_qs, {}};
  QTest::newRow("a whole date") << u"武德九年六月初四"_qs
                                << Shown{tang,       u"武德[唐朝]"_qs,
                                         u"9"_qs,    u"公元626年"_qs,
                                         u"高祖"_qs, u"公元626年7月2日 庚申日"_qs};
  // After 貞觀九年: a month and a day of the year in view.
  QTest::newRow("a day of the year in view")
      << u"閏四月朔"_qs << Shown{tang,       u"贞观[唐朝]"_qs,
                                 u"9"_qs,    u"公元635年"_qs,
                                 u"太宗"_qs, u"公元635年5月22日 丙寅日"_qs};
}

void ClipboardDatesTest::copiedTextAnswers() {
  QFETCH(QString, copied);
  QFETCH(Shown, want);
  if (copied == u"閏四月朔"_qs) CopyAndWait(u"貞觀九年"_qs);
  form_->hide();
  CopyAndWait(copied);
  QCOMPARE(ShownBy(*form_), want);
  QVERIFY(form_->isVisible());
}

void ClipboardDatesTest::textsThatHoldNoDateChangeNothing_data() {
  QTest::addColumn<QString>("copied");
  QTest::newRow("no date") << u"今天天气很好"_qs;
  QTest::newRow("a year alone") << u"629"_qs;
  QTest::newRow("two dates") << u"貞觀三年，開元二十三年"_qs;
  QTest::newRow("an address") << u"https://example.org/貞觀三年"_qs;
  QTest::newRow("a passage") << u"是歲，開元二十三年。上幸東都，詔天下刺史各舉所知，"
                                u"又命百官議政事之得失，凡數十條，皆施行之"_qs;
  QTest::newRow("a day with no such month in the year in view") << u"閏四月朔"_qs;
}

void ClipboardDatesTest::textsThatHoldNoDateChangeNothing() {
  QFETCH(QString, copied);
  CopyAndWait(u"武德九年六月初四"_qs);
  const Shown before = ShownBy(*form_);
  form_->hide();
  CopyAndWait(copied);
  QCOMPARE(ShownBy(*form_), before);
  QVERIFY(!form_->isVisible());
}

void ClipboardDatesTest::theEraBoxTellsOfTheOtherErasOfItsName() {
  CopyAndWait(u"建元"_qs);
  auto* eraBox = Control<TEraCombo>(*form_, "cbbSelectAnnals");
  QVERIFY2(eraBox->toolTip().startsWith(u"另有同名年号：西汉 建元 公元前140年；"_qs),
           qPrintable(eraBox->toolTip()));
  QCOMPARE(eraBox->accessibleDescription(), eraBox->toolTip());
  CopyAndWait(u"武德"_qs);
  QCOMPARE(eraBox->toolTip(), QString());
  QCOMPARE(eraBox->accessibleDescription(), QString());
}

void ClipboardDatesTest::turningTheYearTakesTheDayAway() {
  CopyAndWait(u"武德九年六月庚申"_qs);
  auto* day = Control<QLabel>(*form_, "labelDay");
  QVERIFY(day->isVisible());
  QCOMPARE(day->accessibleName(), day->text());
  QTest::mouseClick(Control<TSpinEdit>(*form_, "SpinEdit1")->DownButton(), Qt::LeftButton);
  QVERIFY(!day->isVisible());
  QCOMPARE(Control<QLabel>(*form_, "Label14")->text(), u"公元625年"_qs);
}

void ClipboardDatesTest::aWholeDatesDayInTheScreenshot() {
  CopyAndWait(u"武德九年六月庚申"_qs);
  QVERIFY(formtest::ShowActive(form_.get()));
  Control<TDynastyCombo>(*form_, "cbbSelectDynasty")->lineEdit()->deselect();
  form_->repaint();
  QCoreApplication::processEvents();
  const QImage shot = form_->screen()->grabWindow(form_->winId()).toImage();
  QCOMPARE(shot.size(), QSize(351, 173));
  // The day tab is drawn on the X server: white text on maroon at the top right.
  const QLabel* day = Control<QLabel>(*form_, "labelDay");
  int white = 0;
  for (int y = day->y(); y < day->y() + day->height(); ++y) {
    for (int x = day->x(); x < day->x() + day->width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      white += c.red() > 220 && c.green() > 220 && c.blue() > 220;
    }
  }
  QVERIFY2(white > 50, "the day shows");
  QVERIFY(day->x() > 100 && day->x() + day->width() <= 345);
  QVERIFY(QDir().mkpath(QStringLiteral(ORRIMEL_SCREENSHOT_DIR)));
  QVERIFY(shot.save(QStringLiteral(ORRIMEL_SCREENSHOT_DIR "/whole-date.png")));
}

void ClipboardDatesTest::cleanupTestCase() {
  form_.reset();
  // Our own text takes the selection back, so the last xclip ends.
  QApplication::clipboard()->setText(QStringLiteral("end"));
}

QTEST_MAIN(ClipboardDatesTest)
#include "clipboard_dates_test.moc"
