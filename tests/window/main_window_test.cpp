// The main window as the user meets it: its layout, looks, stacking and tab order; typing a
// dynasty, choosing an era and turning the offset; the error boxes; moving it by dragging;
// closing it. The last test runs on the bundled tables and leaves a screenshot.
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/error_box.h"
#include "window/dynasty_combo.h"
#include "window/era_combo.h"
#include "window/form_fixture.h"
#include "window/graphic_controls.h"
#include "window/main.h"
#include "window/program_start.h"
#include "window/spin_edit.h"
#include "window/upper_part.h"

using orrimel::TEraCombo;
using orrimel::TForm1;
namespace fx = orrimel::formtest;

namespace {

const std::vector<fx::EraRow> kEras = {
    {u"武德"_qs, u"唐朝"_qs, u"618"_qs, u"626"_qs},
    {u"建元"_qs, u"西汉"_qs, u"-140"_qs, u"-135"_qs},
    {u"贞观"_qs, u"唐朝"_qs, u"627"_qs, u"649"_qs},
    {u"大统"_qs, u"南北朝西魏"_qs, u"535"_qs, u"551"_qs},
    {u"重名"_qs, u"唐朝"_qs, u"700"_qs, u"701"_qs},
    {u"永徽"_qs, u"唐朝"_qs, u"650"_qs, u"655"_qs},
    {u"重名"_qs, u"唐朝"_qs, u"800"_qs, u"809"_qs},
    {u"坏年"_qs, u"唐朝"_qs, u"6z27"_qs, u"700"_qs},
    {u"长传"_qs, u"唐朝"_qs, u"900"_qs, u"901"_qs},
};

// A biography of many lines, to scroll.
QString LongBiography() {
  QStringList lines;
  for (int i = 1; i <= 60; ++i) lines << QStringLiteral(u"第%1行。").arg(i);
  return lines.join(u"\r\n"_qs);
}
const std::vector<fx::EmperorRow> kEmperors = {
    {u"高祖"_qs, u"李渊"_qs, u"唐朝"_qs, u"618"_qs, u"626"_qs, u"李渊起兵太原。"_qs},
    {u"太宗"_qs, u"李世民"_qs, u"唐朝"_qs, u"626"_qs, u"649"_qs,
     u"李世民是唐高祖次子。\r\n贞观之治。"_qs},
    {u"武帝"_qs, u"刘彻"_qs, u"西汉"_qs, u"BC141"_qs, u"BC87"_qs, u"刘彻十六岁即位。"_qs},
    {u"高宗"_qs, u"李治"_qs, u"唐朝"_qs, u"649"_qs, u"683"_qs, u"李治是唐太宗第九子。"_qs},
    {u"哀帝"_qs, u"李柷"_qs, u"唐朝"_qs, u"900"_qs, u"901"_qs, LongBiography()},
};

QStringList TangItems() {
  return {u"武德[唐朝]"_qs, u"贞观[唐朝]"_qs, u"重名[唐朝]"_qs, u"永徽[唐朝]"_qs,
          u"重名[唐朝]"_qs, u"坏年[唐朝]"_qs, u"长传[唐朝]"_qs};
}

QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// The upper-part control (or Memo1) a widget belongs to.
QString ControlOf(const QWidget* widget, const QStringList& names) {
  for (; widget; widget = widget->parentWidget()) {
    if (names.contains(widget->objectName())) return widget->objectName();
  }
  return {};
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void controlGeometry_data();
  void controlGeometry();
  void windowShapeAndPlace();
  void aWindowNeverShownStillAnswers();
  void eachWindowHasItsOwnState();
  void picturesAreDecoded();
  void looks_data();
  void looks();
  void stackingAndTabOrder();

  void typingTangCompletesAndListsItsEras();
  void choosingAnEra_data();
  void choosingAnEra();
  void equalItemsPickTheirOwnRecords();
  void biographyIsPagedUpTwice();
  void eraItemsAreDrawnAsEraNames_data();
  void eraItemsAreDrawnAsEraNames();
  void badYearShowsTheErrorBoxAndGoesOn();

  void dragging_data();
  void dragging();
  void exitButtonClosesTheWindow();

  void errorInFormCreateSkipsTheRestAndStillOpens();
  void tablesAreFoundThroughOrrimelTables();
  void withoutTablesTheWindowSaysWhereItLooked();
  void errorOutsideFormCreateShowsTheStartUpBox();
  void applicationTitle_data();
  void applicationTitle();
  void fullStop_data();
  void fullStop();

  void bundledTablesAndScreenshot();

 private:
  void TypeDynasty(const QString& text);
  void PickEra(int index);

  // The window's controls the tests work, by their names.
  orrimel::TDynastyCombo* cbbSelectDynasty() const {
    return fx::Control<orrimel::TDynastyCombo>(*form_, "cbbSelectDynasty");
  }
  TEraCombo* cbbSelectAnnals() const { return fx::Control<TEraCombo>(*form_, "cbbSelectAnnals"); }
  orrimel::TSpinEdit* SpinEdit1() const {
    return fx::Control<orrimel::TSpinEdit>(*form_, "SpinEdit1");
  }
  QPlainTextEdit* Memo1() const { return fx::Control<QPlainTextEdit>(*form_, "Memo1"); }
  QLabel* labelYearRange() const { return fx::Control<QLabel>(*form_, "labelYearRange"); }
  QLabel* Label14() const { return fx::Control<QLabel>(*form_, "Label14"); }
  QLabel* StaticText1() const { return fx::Control<QLabel>(*form_, "StaticText1"); }
  QLabel* StaticText2() const { return fx::Control<QLabel>(*form_, "StaticText2"); }
  QLabel* StaticText3() const { return fx::Control<QLabel>(*form_, "StaticText3"); }

  std::unique_ptr<fx::TableDir> tables_;
  std::unique_ptr<TForm1> form_;
};

void MainWindowTest::init() {
  tables_ = std::make_unique<fx::TableDir>(kEras, kEmperors);
  form_ = std::make_unique<TForm1>();
}

void MainWindowTest::cleanup() {
  form_.reset();
  tables_.reset();
}

void MainWindowTest::TypeDynasty(const QString& text) {
  cbbSelectDynasty()->setFocus();
  QTRY_VERIFY(cbbSelectDynasty()->hasFocus());
  fx::Type(form_.get(), text);
}

// Picks an item from the era box's open list: the list opens, the item is marked and Enter
// takes it, as the keyboard does in the list.
void MainWindowTest::PickEra(int index) {
  TEraCombo* box = cbbSelectAnnals();
  box->showPopup();
  QAbstractItemView* list = box->view();
  QTRY_VERIFY(list->isVisible());
  list->setCurrentIndex(box->model()->index(index, 0));
  QTest::keyClick(list, Qt::Key_Return);
  QTRY_VERIFY(!list->isVisible());
  QCOMPARE(box->currentIndex(), index);
}

void MainWindowTest::controlGeometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("rect");
  for (const orrimel::UpperControl& c : orrimel::kUpperPart) {
    const QString name = QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
    QTest::newRow(qPrintable(name))
        << name << u"Form1"_qs << QRect(c.left, c.top, c.width, c.height);
  }
  QTest::newRow("Memo1") << u"Memo1"_qs << u"PanelPreView"_qs << QRect(2, 2, 348, 136);
}

void MainWindowTest::controlGeometry() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, rect);
  QVERIFY(fx::ShowActive(form_.get()));
  const auto* control = form_->findChild<QWidget*>(name);
  QVERIFY2(control, qPrintable(name));
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(control->geometry(), rect);
  QVERIFY(control->isVisible());
}

void MainWindowTest::windowShapeAndPlace() {
  QVERIFY(form_->windowFlags().testFlag(Qt::FramelessWindowHint));
  QCOMPARE(form_->windowTitle(), u"Orrimel"_qs);
  QCOMPARE(form_->size(), QSize(351, 173));
  QVERIFY(fx::ShowActive(form_.get()));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QPoint centre(screen.x() + (screen.width() - 351) / 2,
                      screen.y() + (screen.height() - 173) / 2);
  QTRY_COMPARE(form_->pos(), centre);
  QTRY_COMPARE(form_->windowHandle()->geometry(), QRect(centre, QSize(351, 173)));
  // Shown again, it stays where it was put.
  form_->move(10, 20);
  form_->hide();
  form_->show();
  QTRY_COMPARE(form_->pos(), QPoint(10, 20));
}

// The text controls come when the window is first shown; a handler that needs them makes
// them in a window never shown, as a lookup by program does.
void MainWindowTest::aWindowNeverShownStillAnswers() {
  QCOMPARE(form_->findChild<QPlainTextEdit*>(u"Memo1"_qs), nullptr);
  QCOMPARE(cbbSelectDynasty()->lineEdit(), nullptr);
  int tang = -1;
  for (int i = 0; i < cbbSelectDynasty()->count() && tang < 0; ++i) {
    if (cbbSelectDynasty()->itemText(i).startsWith(u'唐')) tang = i;
  }
  cbbSelectDynasty()->setCurrentIndex(tang);
  form_->cbbSelectDynastyChange();
  cbbSelectAnnals()->setCurrentIndex(1);  // 贞观
  form_->cbbSelectAnnalsChange();
  QVERIFY(!form_->isVisible());
  QVERIFY(Memo1());
  QCOMPARE(Memo1()->toPlainText().split(u'\n'),
           (QStringList{u"    在位时间：626年 - 649年"_qs, QString(),
                        u"    李世民是唐高祖次子。"_qs, u"贞观之治。"_qs}));
  QCOMPARE(cbbSelectDynasty()->lineEdit()->text(), u"唐朝    (618--907)"_qs);
  QCOMPARE(SpinEdit1()->Editor()->text(), u"1"_qs);
}

// What one window's handlers remember is that window's alone: a second window, made while the
// first has chosen an era and opened a panel, starts from nothing chosen, and leaves the
// first's choice as it was.
void MainWindowTest::eachWindowHasItsOwnState() {
  const int tang = cbbSelectDynasty()->findText(u"唐"_qs, Qt::MatchStartsWith);
  cbbSelectDynasty()->setCurrentIndex(tang);
  form_->cbbSelectDynastyChange();
  cbbSelectAnnals()->setCurrentIndex(1);  // 贞观, 627 to 649
  form_->cbbSelectAnnalsChange();
  form_->SpeedButton2Click();
  form_->Timer1Timer();
  const auto expectChosen = [](const orrimel::TFormState& state) {
    QCOMPARE(state.DynastyKey, fx::Gbk(u"唐朝"_qs));
    QCOMPARE(state.EraStartYear, 627);
    QCOMPARE(state.EraEndYear, 649);
    QCOMPARE(state.EraSpan, std::int64_t{22});
    QCOMPARE(state.PanelMode, orrimel::TPanelMode::kAbout);
    QCOMPARE(state.LogoPhase, orrimel::TLogoPhase::kPictureB);
  };
  expectChosen(form_->State());

  const TForm1 second;
  const orrimel::TFormState& fresh = second.State();
  QCOMPARE(fresh.DynastyKey, std::string());
  QCOMPARE(fresh.EraStartYear, 0);
  QCOMPARE(fresh.EraEndYear, 0);
  QCOMPARE(fresh.EraSpan, std::int64_t{0});
  QCOMPARE(fresh.PanelMode, orrimel::TPanelMode::kNone);
  QCOMPARE(fresh.LogoPhase, orrimel::TLogoPhase::kStart);
  QCOMPARE(fresh.WorkDir, form_->State().WorkDir);
  QCOMPARE(fresh.NianHaoList.size(), kEras.size());
  QCOMPARE(fresh.DiWangList.size(), kEmperors.size());
  QCOMPARE(fx::Control<QLabel>(second, "Label14")->text(), QString());
  expectChosen(form_->State());
}

// The background is the JPEG decoded by Qt's reader; the buttons show their pictures.
void MainWindowTest::picturesAreDecoded() {
  QImageReader reader(u":/background.jpg"_qs);
  QCOMPARE(reader.format(), QByteArray("jpeg"));
  QCOMPARE(fx::Control<orrimel::TImage>(*form_, "imgBG")->Picture().size(), QSize(306, 200));
  QCOMPARE(fx::Control<QToolButton>(*form_, "SpeedButton1")->iconSize(), QSize(27, 27));
  QCOMPARE(fx::Control<QToolButton>(*form_, "SpeedButton2")->iconSize(), QSize(27, 27));
  QCOMPARE(fx::Control<QToolButton>(*form_, "SpeedButton3")->iconSize(), QSize(28, 28));
  QVERIFY(!fx::Control<QToolButton>(*form_, "SpeedButton1")->icon().isNull());
}

void MainWindowTest::looks_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("face");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<QColor>("ink");    // invalid: the style's
  QTest::addColumn<QColor>("paper");  // invalid: transparent
  QTest::addColumn<QString>("hint");

  // The face each control asks for: the Song face, the sans face, or the window's own.
  const auto faceName = [](orrimel::UpperFace face) {
    switch (face) {
      case orrimel::UpperFace::kSongTi:
        return u"宋体"_qs;
      case orrimel::UpperFace::kMicrosoftSansSerif:
        return u"Microsoft Sans Serif"_qs;
      case orrimel::UpperFace::kWindow:
        break;
    }
    return u"MS Sans Serif"_qs;
  };
  const auto utf8 = [](std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
  };
  const auto colour = [](std::optional<orrimel::Rgb> rgb) {
    return rgb ? QColor(rgb->red, rgb->green, rgb->blue) : QColor();
  };
  using orrimel::UpperKind;
  for (const orrimel::UpperControl& c : orrimel::kUpperPart) {
    // The picture, the frames and the panels (dressed by the panels' code) show no text.
    if (c.kind == UpperKind::kImage || c.kind == UpperKind::kBevel || c.kind == UpperKind::kPanel)
      continue;
    QTest::newRow(qPrintable(utf8(c.name)))
        << utf8(c.name) << utf8(c.caption) << faceName(c.face) << c.pixels << colour(c.ink)
        << colour(c.paper) << utf8(c.hint);
  }
}

void MainWindowTest::looks() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  QFETCH(QString, face);
  QFETCH(int, pixels);
  QFETCH(QColor, ink);
  QFETCH(QColor, paper);
  QFETCH(QString, hint);

  const auto* control = form_->findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->font().family(), face);
  // Each face name resolves to the sans face first (the Ming face follows for Chinese).
  QCOMPARE(QFontInfo(control->font()).family(), u"DejaVu Sans"_qs);
  QCOMPARE(control->font().pixelSize(), pixels);
  QCOMPARE(control->toolTip(), hint);
  if (ink.isValid()) {
    const QPalette::ColorRole role = qobject_cast<const QLabel*>(control) ? QPalette::WindowText
                                     : qobject_cast<const QPushButton*>(control)
                                         ? QPalette::ButtonText
                                         : QPalette::Text;
    QCOMPARE(control->palette().color(role), ink);
  }
  QCOMPARE(control->autoFillBackground(), paper.isValid());
  if (paper.isValid()) QCOMPARE(control->palette().color(QPalette::Window), paper);
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    QCOMPARE(label->text(), text);
    QVERIFY(!label->wordWrap());
  } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    QCOMPARE(button->text(), text);
  }
}

void MainWindowTest::stackingAndTabOrder() {
  QStringList creationOrder;
  for (const orrimel::UpperControl& c : orrimel::kUpperPart) {
    creationOrder << QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
  }
  // A widget's place among its siblings is its stacking place: later ones lie above.
  QStringList stacked;
  for (const QObject* child : form_->children()) {
    if (creationOrder.contains(child->objectName())) stacked << child->objectName();
  }
  QCOMPARE(stacked, creationOrder);

  QVERIFY(fx::ShowActive(form_.get()));
  // Where they overlap, the labels lie above the frames and the frames above the picture.
  QCOMPARE(form_->childAt(220, 90)->objectName(), u"Label1"_qs);
  QCOMPARE(form_->childAt(100, 132)->objectName(), u"Bevel1"_qs);
  QCOMPARE(form_->childAt(3, 100)->objectName(), u"imgBG"_qs);
  QCOMPARE(form_->childAt(300, 175), nullptr);  // the panels are cut off while collapsed

  // Tab goes from box to box, then to the button; the static texts take no focus.
  const QStringList focusable = {u"cbbSelectDynasty"_qs, u"SpinEdit1"_qs,   u"cbbSelectAnnals"_qs,
                                 u"StaticText1"_qs,      u"StaticText2"_qs, u"StaticText3"_qs,
                                 u"BitBtn1"_qs};
  cbbSelectDynasty()->setFocus();
  QTRY_VERIFY(cbbSelectDynasty()->hasFocus());
  QStringList visited;
  for (int i = 0; i < 12 && visited.count(u"cbbSelectDynasty"_qs) < 1; ++i) {
    fx::PressKey(form_.get(), Qt::Key_Tab);
    const QString control = ControlOf(QApplication::focusWidget(), focusable);
    if (!control.isEmpty() && (visited.isEmpty() || visited.last() != control)) visited << control;
  }
  QCOMPARE(visited, (QStringList{u"SpinEdit1"_qs, u"cbbSelectAnnals"_qs, u"BitBtn1"_qs,
                                 u"cbbSelectDynasty"_qs}));
}

void MainWindowTest::typingTangCompletesAndListsItsEras() {
  QVERIFY(fx::ShowActive(form_.get()));
  QCOMPARE(cbbSelectDynasty()->count(), 18);
  QCOMPARE(cbbSelectDynasty()->currentText(), QString());
  TypeDynasty(u"唐"_qs);
  QCOMPARE(cbbSelectDynasty()->currentText(), u"唐朝    (618--907)"_qs);
  QCOMPARE(cbbSelectDynasty()->lineEdit()->selectedText(), u"朝    (618--907)"_qs);
  QCOMPARE(Items(cbbSelectAnnals()), TangItems());
  QCOMPARE(cbbSelectAnnals()->currentIndex(), -1);
  QCOMPARE(form_->State().DynastyKey, fx::Gbk(u"唐朝"_qs));

  // Erasing the text changes nothing; typing a character that begins no item lists the eras
  // whose dynasty begins with it.
  cbbSelectDynasty()->lineEdit()->selectAll();
  fx::PressKey(form_.get(), Qt::Key_Backspace);
  QCOMPARE(cbbSelectDynasty()->currentText(), QString());
  QCOMPARE(Items(cbbSelectAnnals()), TangItems());
  TypeDynasty(u"大"_qs);
  QCOMPARE(Items(cbbSelectAnnals()), QStringList());
  cbbSelectDynasty()->lineEdit()->selectAll();
  TypeDynasty(u"南"_qs);  // 南北 … completes to the item of the Southern and Northern dynasties
  QCOMPARE(cbbSelectDynasty()->currentText(), u"南北    (420--577)"_qs);
  QCOMPARE(Items(cbbSelectAnnals()), QStringList{u"大统[南北朝西魏]"_qs});
}

void MainWindowTest::choosingAnEra_data() {
  QTest::addColumn<QString>("dynasty");
  QTest::addColumn<int>("era");
  QTest::addColumn<QString>("range");
  QTest::addColumn<QString>("year");
  QTest::addColumn<QStringList>("emperor");  // StaticText3, StaticText2, StaticText1
  QTest::addColumn<QStringList>("memo");
  QTest::addColumn<int>("ups");
  QTest::addColumn<QString>("yearAfter");
  QTest::addColumn<QString>("lastYear");

  QTest::newRow("贞观") << u"唐"_qs << 1 << u"(1-23)"_qs << u"公元627年"_qs
                        << QStringList{u"唐朝"_qs, u"太宗"_qs, u"李世民"_qs}
                        << QStringList{u"    在位时间：626年 - 649年"_qs, QString(),
                                       u"    李世民是唐高祖次子。"_qs, u"贞观之治。"_qs}
                        << 2 << u"公元629年"_qs << u"公元649年"_qs;
  QTest::newRow("建元") << u"西"_qs << 0 << u"(1-6)"_qs << u"公元前140年"_qs
                        << QStringList{u"西汉"_qs, u"武帝"_qs, u"刘彻"_qs}
                        << QStringList{u"    在位时间：公元前141年 - 公元前87年"_qs, QString(),
                                       u"    刘彻十六岁即位。"_qs}
                        << 5 << u"公元前135年"_qs << u"公元前135年"_qs;
  QTest::newRow("永徽") << u"唐"_qs << 3 << u"(1-6)"_qs << u"公元650年"_qs
                        << QStringList{u"唐朝"_qs, u"高宗"_qs, u"李治"_qs}
                        << QStringList{u"    在位时间：649年 - 683年"_qs, QString(),
                                       u"    李治是唐太宗第九子。"_qs}
                        << 9 << u"公元655年"_qs << u"公元655年"_qs;
  // No reign covers 700 to 701: the display stays empty.
  QTest::newRow("no emperor") << u"唐"_qs << 2 << u"(1-2)"_qs << u"公元700年"_qs
                              << QStringList{QString(), QString(), QString()}
                              << QStringList{QString()} << 1 << u"公元701年"_qs << u"公元701年"_qs;
}

void MainWindowTest::choosingAnEra() {
  QFETCH(QString, dynasty);
  QFETCH(int, era);
  QFETCH(QString, range);
  QFETCH(QString, year);
  QFETCH(QStringList, emperor);
  QFETCH(QStringList, memo);
  QFETCH(int, ups);
  QFETCH(QString, yearAfter);
  QFETCH(QString, lastYear);

  QVERIFY(fx::ShowActive(form_.get()));
  TypeDynasty(dynasty);
  // A previous offset is reset to 1 by the choice.
  SpinEdit1()->SetValue(4);
  PickEra(era);
  QCOMPARE(labelYearRange()->text(), range);
  QCOMPARE(Label14()->text(), year);
  QCOMPARE(SpinEdit1()->Editor()->text(), u"1"_qs);
  QCOMPARE(StaticText3()->text(), emperor.at(0));
  QCOMPARE(StaticText2()->text(), emperor.at(1));
  QCOMPARE(StaticText1()->text(), emperor.at(2));
  QCOMPARE(Memo1()->toPlainText().split(u'\n'), memo);
  for (int i = 0; i < ups; ++i) {
    QTest::mouseClick(SpinEdit1()->UpButton(), Qt::LeftButton);
  }
  QCOMPARE(Label14()->text(), yearAfter);
  // The offset's maximum is the era's length.
  SpinEdit1()->SetValue(1000);
  QCOMPARE(Label14()->text(), lastYear);
}

void MainWindowTest::equalItemsPickTheirOwnRecords() {
  QVERIFY(fx::ShowActive(form_.get()));
  TypeDynasty(u"唐"_qs);
  PickEra(4);  // the second 重名[唐朝]: 800 to 809
  QCOMPARE(labelYearRange()->text(), u"(1-10)"_qs);
  QCOMPARE(Label14()->text(), u"公元800年"_qs);
  PickEra(2);  // the first: 700 to 701
  QCOMPARE(labelYearRange()->text(), u"(1-2)"_qs);
  QCOMPARE(Label14()->text(), u"公元700年"_qs);
}

// After filling, the biography is paged up twice from its end: a long one does not show its
// first line, a short one does.
void MainWindowTest::biographyIsPagedUpTwice() {
  QVERIFY(fx::ShowActive(form_.get()));
  TypeDynasty(u"唐"_qs);
  PickEra(6);  // 长传: sixty lines
  QScrollBar* bar = Memo1()->verticalScrollBar();
  QVERIFY(bar->maximum() > 2 * bar->pageStep());
  QCOMPARE(bar->value(), bar->maximum() - 2 * bar->pageStep());
  PickEra(1);  // 贞观: four lines
  QCOMPARE(bar->value(), 0);
}

void MainWindowTest::eraItemsAreDrawnAsEraNames_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("drawn");
  QTest::newRow("era item") << u"贞观[唐朝]"_qs << u"贞观"_qs;
  QTest::newRow("no bracket") << u"贞观"_qs << QString();
  QTest::newRow("bracket first") << u"[唐朝]"_qs << QString();
}

// The draw handler fills the item's rectangle and writes the era name from left + 2, top + 1,
// in the colours the box readied.
void MainWindowTest::eraItemsAreDrawnAsEraNames() {
  QFETCH(QString, item);
  QFETCH(QString, drawn);
  cbbSelectAnnals()->SetItems({fx::Gbk(item)});

  QImage canvas(200, 40, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  const QRect rect(10, 10, 180, 18);
  const QColor paper(0, 0, 128);
  {
    QPainter painter(&canvas);
    painter.setFont(cbbSelectAnnals()->font());
    painter.setPen(Qt::yellow);
    painter.setBrush(paper);
    painter.setBackground(paper);
    form_->cbbSelectAnnalsDrawItem(painter, 0, rect);
  }
  // The rectangle is filled; ink, if any, lies right of its left edge + 2.
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const QColor c = canvas.pixelColor(x, y);
      const bool inside = rect.contains(x, y);
      if (x < rect.left() || x > rect.right() || y < rect.top()) {
        QCOMPARE(c, QColor(Qt::white));
      } else if (inside && x < rect.left() + 2) {
        QCOMPARE(c, paper);
      } else if (inside && c != paper) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  if (drawn.isEmpty()) {
    QVERIFY(ink.isNull());
    return;
  }
  const QFontMetrics metrics(cbbSelectAnnals()->font());
  QVERIFY(ink.left() >= rect.left() + 2);
  QVERIFY(ink.top() >= rect.top() + 1);
  QVERIFY(ink.right() > rect.left() + 2 + metrics.horizontalAdvance(drawn.left(1)));
  QVERIFY(ink.right() <= rect.left() + 2 + metrics.horizontalAdvance(drawn));
}

void MainWindowTest::badYearShowsTheErrorBoxAndGoesOn() {
  QVERIFY(fx::ShowActive(form_.get()));
  TypeDynasty(u"唐"_qs);
  PickEra(1);  // 贞观
  {
    fx::MessageBoxCloser closer;
    PickEra(5);  // 坏年: its start year does not convert
    QTRY_COMPARE(closer.seen().size(), std::size_t{1});
    const fx::SeenBox& box = closer.seen().front();
    QCOMPARE(box.title, u"main_window_test"_qs);
    QCOMPARE(box.text, u"'6z27' is not a valid integer value."_qs);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }
  // Nothing changed: not the labels, the offset or the display.
  QCOMPARE(labelYearRange()->text(), u"(1-23)"_qs);
  QCOMPARE(Label14()->text(), u"公元627年"_qs);
  QCOMPARE(StaticText2()->text(), u"太宗"_qs);
  QCOMPARE(form_->State().EraStartYear, 627);
  // The program goes on.
  PickEra(3);  // 永徽
  QCOMPARE(labelYearRange()->text(), u"(1-6)"_qs);
  QCOMPARE(Label14()->text(), u"公元650年"_qs);
}

void MainWindowTest::dragging_data() {
  QTest::addColumn<QPoint>("at");  // in the window
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<bool>("moves");

  QTest::newRow("background, edge") << QPoint(3, 100) << Qt::LeftButton << true;
  QTest::newRow("background, between frames") << QPoint(100, 136) << Qt::LeftButton << true;
  QTest::newRow("background, by the buttons") << QPoint(240, 150) << Qt::LeftButton << true;
  QTest::newRow("label") << QPoint(220, 90) << Qt::LeftButton << true;
  QTest::newRow("caption label") << QPoint(40, 8) << Qt::LeftButton << true;
  QTest::newRow("year label") << QPoint(100, 150) << Qt::LeftButton << true;
  QTest::newRow("static text") << QPoint(270, 90) << Qt::LeftButton << true;
  QTest::newRow("offset text") << QPoint(305, 66) << Qt::LeftButton << true;
  QTest::newRow("right button") << QPoint(220, 90) << Qt::RightButton << false;
  QTest::newRow("inside a frame") << QPoint(100, 130) << Qt::LeftButton << false;
  QTest::newRow("inside the lower frame") << QPoint(200, 165) << Qt::LeftButton << false;
  QTest::newRow("range label") << QPoint(260, 62) << Qt::LeftButton << false;
  QTest::newRow("offset arrow") << QPoint(334, 57) << Qt::LeftButton << false;
  QTest::newRow("era box") << QPoint(120, 60) << Qt::LeftButton << false;
  QTest::newRow("button") << QPoint(260, 118) << Qt::LeftButton << false;
}

void MainWindowTest::dragging() {
  QFETCH(QPoint, at);
  QFETCH(Qt::MouseButton, button);
  QFETCH(bool, moves);

  QVERIFY(fx::ShowActive(form_.get()));
  const QPoint start(100, 100);
  form_->move(start);
  QTRY_COMPARE(form_->windowHandle()->position(), start);
  QWindow* window = form_->windowHandle();
  const QPoint by(12, 5);
  QTest::mousePress(window, button, {}, at);
  QTest::mouseMove(window, at + by);
  QTRY_COMPARE(form_->pos(), moves ? start + by : start);
  QTRY_COMPARE(window->position(), form_->pos());
  // The pointer stays where it was moved to; the window may have moved under it.
  QTest::mouseRelease(window, button, {}, start + at + by - form_->pos());
  QCOMPARE(form_->pos(), moves ? start + by : start);
}

void MainWindowTest::exitButtonClosesTheWindow() {
  QVERIFY(fx::ShowActive(form_.get()));
  QSignalSpy closed(form_.get(), &TForm1::Closed);
  QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, QPoint(332, 155));
  QCOMPARE(closed.count(), 1);
  QVERIFY(!form_->isVisible());
}

void MainWindowTest::errorInFormCreateSkipsTheRestAndStillOpens() {
  form_.reset();
  QTemporaryDir gone;
  QVERIFY(QDir::setCurrent(gone.path()));
  QVERIFY(gone.remove());  // the working directory no longer exists: capturing it fails
  fx::MessageBoxCloser closer;
  form_ = std::make_unique<TForm1>();
  QCOMPARE(closer.seen().size(), std::size_t{1});
  QCOMPARE(closer.seen().front().icon, QMessageBox::Critical);
  QVERIFY(closer.seen().front().text.endsWith(u'.'));
  QCOMPARE(form_->height(), 173);            // the step before it ran
  QCOMPARE(cbbSelectDynasty()->count(), 0);  // the steps after it did not
  QVERIFY(fx::ShowActive(form_.get()));
}

// Started where there are no tables, the window reads those ORRIMEL_TABLES names, as
// nianhao does; the working directory's come first.
void MainWindowTest::tablesAreFoundThroughOrrimelTables() {
  form_.reset();
  const QString tables = QDir::currentPath();  // the fixture's tables
  QTemporaryDir elsewhere;
  QVERIFY(QDir::setCurrent(elsewhere.path()));
  qputenv("ORRIMEL_TABLES", tables.toLocal8Bit());
  form_ = std::make_unique<TForm1>();
  qunsetenv("ORRIMEL_TABLES");
  QVERIFY(form_->TablesNotFound().empty());
  QCOMPARE(form_->State().WorkDir, elsewhere.path().toStdString());
  QCOMPARE(form_->State().TablesDir, tables.toStdString());
  QCOMPARE(form_->State().NianHaoList.size(), kEras.size());
  QVERIFY(QDir::setCurrent(tables));
}

void MainWindowTest::withoutTablesTheWindowSaysWhereItLooked() {
  form_.reset();
  const QString previous = QDir::currentPath();
  QTemporaryDir elsewhere, empty;
  QVERIFY(QDir::setCurrent(elsewhere.path()));
  qputenv("ORRIMEL_TABLES", empty.path().toLocal8Bit());
  form_ = std::make_unique<TForm1>();
  qunsetenv("ORRIMEL_TABLES");
  const QString said = QString::fromStdString(form_->TablesNotFound());
  QVERIFY2(said.contains(elsewhere.path()) && said.contains(empty.path()) &&
               said.contains(u"NianHao.xml"_qs) && said.contains(u"share/orrimel"_qs),
           qPrintable(said));
  QCOMPARE(form_->State().NianHaoList.size(), std::size_t{0});
  QCOMPARE(cbbSelectDynasty()->count(), 18);
  QVERIFY(QDir::setCurrent(previous));
}

void MainWindowTest::errorOutsideFormCreateShowsTheStartUpBox() {
  fx::MessageBoxCloser closer;
  bool created = false;
  const std::unique_ptr<QWidget> window =
      orrimel::CreateMainWindow([&]() -> std::unique_ptr<QWidget> {
        created = true;
        throw std::runtime_error("cannot build the controls");
      });
  QVERIFY(created);
  QVERIFY(!window);
  QCOMPARE(closer.seen().size(), std::size_t{1});
  const fx::SeenBox& box = closer.seen().front();
  QCOMPARE(box.title, u"程序初始化错误"_qs);
  QCOMPARE(box.text,
           u"程序在初始化时发生错误，原因可能是微软的数据访问组件(MDAC)版本过低,"
           u"请到微软网站下载新版本。"_qs);
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void MainWindowTest::applicationTitle_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QString>("title");
  QTest::newRow("lower case") << u"/usr/bin/orrimel"_qs << u"orrimel"_qs;
  QTest::newRow("upper case, extension") << u"/opt/ORRIMEL.EXE"_qs << u"Orrimel"_qs;
  QTest::newRow("first full stop") << u"Tool.v2.bin"_qs << u"Tool"_qs;
  QTest::newRow("full stop in the folder") << u"/a.b/MyApp"_qs << u"Myapp"_qs;
}

void MainWindowTest::applicationTitle() {
  QFETCH(QString, program);
  QFETCH(QString, title);
  QCOMPARE(orrimel::ApplicationTitle(program), title);
}

void MainWindowTest::fullStop_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  QTest::newRow("letter") << u"bad value"_qs << u"bad value."_qs;
  QTest::newRow("quote sorts before") << u"'x' is bad'"_qs << u"'x' is bad'"_qs;
  QTest::newRow("integer error") << u"'6z27' is not a valid integer value"_qs
                                 << u"'6z27' is not a valid integer value."_qs;
  QTest::newRow("full stop") << u"done."_qs << u"done."_qs;
  QTest::newRow("exclamation sorts before") << u"stop!"_qs << u"stop!"_qs;
  QTest::newRow("hyphen sorts before") << u"a -"_qs << u"a -"_qs;
  QTest::newRow("slash sorts after") << u"a/"_qs << u"a/."_qs;
  QTest::newRow("Chinese") << u"错误"_qs << u"错误."_qs;
  QTest::newRow("empty") << QString() << QString();
}

void MainWindowTest::fullStop() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  QCOMPARE(orrimel::WithFullStop(message), shown);
}

// The window among the tables the build ships: 唐朝, 贞观, its third year.
void MainWindowTest::bundledTablesAndScreenshot() {
  form_.reset();
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(QStringLiteral(ORRIMEL_DATA_DIR)));
  form_ = std::make_unique<TForm1>();
  QDir::setCurrent(previous);
  QVERIFY(fx::ShowActive(form_.get()));
  TypeDynasty(u"唐"_qs);
  const int era = cbbSelectAnnals()->findText(u"贞观[唐朝]"_qs);
  QVERIFY(era >= 0);
  PickEra(era);
  QTest::mouseClick(SpinEdit1()->UpButton(), Qt::LeftButton);
  QTest::mouseClick(SpinEdit1()->UpButton(), Qt::LeftButton);
  QCOMPARE(labelYearRange()->text(), u"(1-23)"_qs);
  QCOMPARE(Label14()->text(), u"公元629年"_qs);
  QCOMPARE(StaticText3()->text(), u"唐朝"_qs);
  QCOMPARE(StaticText2()->text(), u"太宗"_qs);
  QCOMPARE(StaticText1()->text(), u"李世民"_qs);
  QVERIFY(Memo1()->toPlainText().startsWith(u"    在位时间：626年 - 649年"_qs));

  cbbSelectDynasty()->lineEdit()->deselect();
  form_->repaint();
  QCoreApplication::processEvents();
  const QImage shot = form_->screen()->grabWindow(form_->winId()).toImage();
  QCOMPARE(shot.size(), QSize(351, 173));
  // The grab is the window drawn on the X server: yellow captions on the background.
  int yellow = 0;
  for (int y = 26; y < 44; ++y) {
    for (int x = 10; x < 82; ++x) {
      const QColor c = shot.pixelColor(x, y);
      yellow += c.red() > 220 && c.green() > 220 && c.blue() < 80;
    }
  }
  QVERIFY2(yellow > 50, "the caption 时间划分 shows");
  QVERIFY(QDir().mkpath(QStringLiteral(ORRIMEL_SCREENSHOT_DIR)));
  QVERIFY(shot.save(QStringLiteral(ORRIMEL_SCREENSHOT_DIR "/main-window.png")));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
