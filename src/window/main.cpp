#include "window/main.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "lookup/dynasty_list.h"
#include "lookup/era_selection.h"
#include "lookup/gbk_texts.h"
#include "platform/error_box.h"
#include "window/display_text.h"
#include "window/drag_filter.h"
#include "window/dynasty_combo.h"
#include "window/era_combo.h"
#include "window/graphic_controls.h"
#include "window/program_icon.h"
#include "window/spin_edit.h"
#include "window/window_style.h"

namespace orrimel {

std::vector<RDiWang> DiWangList;
std::vector<RNianHao> NianHaoList;
std::string WorkDir;
std::string DynastyKey;
std::int32_t EraStartYear = 0;
std::int32_t EraEndYear = 0;
std::int64_t EraSpan = 0;
std::uint8_t PanelMode = 0;
int LogoPhase = 0;
int DragOriginX = 0;
int DragOriginY = 0;

namespace {

template <class Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

void Colour(QWidget* control, QColor ink, std::optional<QColor> paper) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, ink);
  palette.setColor(QPalette::Text, ink);
  palette.setColor(QPalette::ButtonText, ink);
  if (paper) palette.setColor(QPalette::Window, *paper);
  control->setPalette(palette);
  // Without paper the control draws no background: the picture below shows through.
  control->setAutoFillBackground(paper.has_value());
}

// A label of fixed size; its text starts at its top left corner.
QLabel* NewLabel(QWidget* form, const char* name, QRect at, const QString& text, int pixelHeight,
                 QColor ink, std::optional<QColor> paper = std::nullopt) {
  auto* label = Place(new QLabel(form), name, at.x(), at.y(), at.width(), at.height());
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setText(text);
  label->setFont(FontOf(kSongTi, pixelHeight));
  Colour(label, ink, paper);
  return label;
}

// A static text: single black border, black on cream.
QLabel* NewStaticText(QWidget* form, const char* name, QRect at) {
  QLabel* text = NewLabel(form, name, at, QString(), 15, Qt::black, kCream);
  text->setFrameStyle(QFrame::Box | QFrame::Plain);
  text->setLineWidth(1);
  return text;
}

// A flat picture button; it never takes the focus.
QToolButton* NewSpeedButton(QWidget* form, const char* name, QRect at, const QString& picture,
                            const QString& hint) {
  auto* button = Place(new QToolButton(form), name, at.x(), at.y(), at.width(), at.height());
  const QImage image = LoadPicture(picture);
  button->setIcon(QIcon(QPixmap::fromImage(image)));
  button->setIconSize(image.size());
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(hint);
  return button;
}

QFrame* NewPanel(QWidget* form, const char* name) {
  return Place(new QFrame(form), name, 0, kCollapsedHeight, 353, 140);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  InitialiseWindowResources();
  CreateControls();

  // Lower panels, logo and tray: the panels' contents, Timer1 and PopupMenu1, before the
  // creation handler runs.
  CreateLowerPanels();

  Guarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Orrimel"));
  programIcon_ = ProgramIcon();
  resize(kFormWidth, kExpandedHeight);
  setFont(FontOf(kMsSansSerif, 13));
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);

  dragFilter_ = new DragFilter(
      this,
      [this](QWidget* control, Qt::MouseButton button, QPoint at) {
        Guarded([&] { imgBGMouseDown(control, button, at); });
      },
      [this](QWidget* control, Qt::MouseButtons held, QPoint at) {
        Guarded([&] { imgBGMouseMove(control, held, at); });
      });

  // Windowless controls, in creation order.
  imgBG = Place(new TImage(this), "imgBG", -9, 0, 362, 173);
  imgBG->SetPicture(LoadPicture(QStringLiteral("background.jpg")));
  Bevel2 = Place(new TBevel(this), "Bevel2", 6, 138, 199, 30);
  Bevel1 = Place(new TBevel(this), "Bevel1", 6, 9, 341, 125);
  Label1 = NewLabel(this, "Label1", {212, 83, 36, 18}, QStringLiteral(u"朝代"), 18, kYellow);
  Label3 =
      NewLabel(this, "Label3", {25, 3, 60, 15}, QStringLiteral("Orrimel"), 15, Qt::white, kMaroon);
  Label4 = NewLabel(this, "Label4", {212, 55, 36, 18}, QStringLiteral(u"年数"), 18, kYellow);
  Label5 = NewLabel(this, "Label5", {11, 145, 72, 18}, QStringLiteral(u"公元纪年"), 18, kYellow);
  Label5->setToolTip(QStringLiteral(u"公元前以负号表示"));
  SpeedButton1 = NewSpeedButton(this, "SpeedButton1", {318, 141, 29, 29},
                                QStringLiteral("btn_exit.png"), QStringLiteral(u"退出"));
  SpeedButton2 = NewSpeedButton(this, "SpeedButton2", {286, 141, 29, 29},
                                QStringLiteral("btn_readme.png"), QStringLiteral(u"读我"));
  Label6 = NewLabel(this, "Label6", {10, 110, 72, 18}, QStringLiteral(u"帝王姓名"), 18, kYellow);
  Label7 = NewLabel(this, "Label7", {10, 83, 36, 18}, QStringLiteral(u"庙号"), 18, kYellow);
  labelYearRange = NewLabel(this, "labelYearRange", {250, 57, 48, 15}, QString(), 15, kYellow);
  Label12 = NewLabel(this, "Label12", {10, 26, 72, 18}, QStringLiteral(u"时间划分"), 18, kYellow);
  Label14 = NewLabel(this, "Label14", {89, 145, 108, 16}, QString(), 15, kBlue, kCream);
  Label2 = NewLabel(this, "Label2", {10, 55, 72, 18}, QStringLiteral(u"年号检索"), 18, kYellow);
  SpeedButton3 = NewSpeedButton(this, "SpeedButton3", {253, 141, 30, 29},
                                QStringLiteral("btn_minimize.png"), QStringLiteral(u"最小化"));

  // Windowed controls, in creation order (above the windowless ones).
  const QFont boxFont = FontOf(kMicrosoftSansSerif, 15);
  cbbSelectDynasty = Place(new TDynastyCombo(this), "cbbSelectDynasty", 88, 22, 253, 26);
  cbbSelectDynasty->setFont(boxFont);
  Colour(cbbSelectDynasty, Qt::black, std::nullopt);
  SpinEdit1 = Place(new TSpinEdit(this), "SpinEdit1", 298, 52, 43, 28);
  SpinEdit1->setFont(boxFont);
  Colour(SpinEdit1, Qt::black, std::nullopt);
  SpinEdit1->SetMinValue(1);
  SpinEdit1->SetMaxValue(61);
  SpinEdit1->SetValue(1);
  cbbSelectAnnals = Place(new TEraCombo(this), "cbbSelectAnnals", 88, 52, 121, 24);
  cbbSelectAnnals->setFont(boxFont);
  Colour(cbbSelectAnnals, Qt::black, std::nullopt);
  StaticText1 = NewStaticText(this, "StaticText1", {83, 108, 152, 20});
  StaticText2 = NewStaticText(this, "StaticText2", {60, 82, 149, 20});
  PanelCopyRight = NewPanel(this, "PanelCopyRight");
  BitBtn1 =
      Place(new QPushButton(QStringLiteral(u"帝王简要介绍"), this), "BitBtn1", 240, 107, 102, 24);
  BitBtn1->setFont(FontOf(kSongTi, 15));
  Colour(BitBtn1, Qt::black, std::nullopt);
  PanelPreView = NewPanel(this, "PanelPreView");
  StaticText3 = NewStaticText(this, "StaticText3", {252, 82, 90, 20});

  Memo1 = Place(new QPlainTextEdit(PanelPreView), "Memo1", 2, 2, 348, 136);
  Memo1->setReadOnly(true);
  Memo1->setFrameStyle(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setFont(FontOf(kSongTi, 15));
  Colour(Memo1, Qt::black, std::nullopt);

  QWidget::setTabOrder(cbbSelectDynasty, SpinEdit1);
  QWidget::setTabOrder(SpinEdit1, cbbSelectAnnals);
  QWidget::setTabOrder(cbbSelectAnnals, StaticText1);
  QWidget::setTabOrder(StaticText1, StaticText2);
  QWidget::setTabOrder(StaticText2, PanelCopyRight);
  QWidget::setTabOrder(PanelCopyRight, BitBtn1);
  QWidget::setTabOrder(BitBtn1, PanelPreView);
  QWidget::setTabOrder(PanelPreView, StaticText3);

  const std::vector<QWidget*> dragControls = {imgBG,
                                              Label1,
                                              Label3,
                                              Label4,
                                              Label5,
                                              Label6,
                                              Label7,
                                              Label12,
                                              Label14,
                                              Label2,
                                              SpinEdit1->Editor(),
                                              StaticText1,
                                              StaticText2,
                                              StaticText3};
  for (QWidget* control : dragControls) WatchForDrag(control);

  // Controls that show no text of their own are named for assistive technology.
  const std::vector<QWidget*> unnamed = {
      imgBG,        Bevel1,         Bevel2,           SpeedButton1,
      SpeedButton2, SpeedButton3,   cbbSelectDynasty, cbbSelectAnnals,
      SpinEdit1,    PanelCopyRight, PanelPreView,     Memo1};
  for (QWidget* control : unnamed) control->setAccessibleName(control->objectName());
  SpinEdit1->Editor()->setAccessibleName(SpinEdit1->objectName());
  SpinEdit1->UpButton()->setAccessibleName(SpinEdit1->objectName() + QStringLiteral(" up"));
  SpinEdit1->DownButton()->setAccessibleName(SpinEdit1->objectName() + QStringLiteral(" down"));

  connect(cbbSelectDynasty, &TDynastyCombo::Changed, this,
          [this] { Guarded([this] { cbbSelectDynastyChange(); }); });
  connect(cbbSelectAnnals, &TEraCombo::Picked, this,
          [this] { Guarded([this] { cbbSelectAnnalsChange(); }); });
  cbbSelectAnnals->SetDrawItem([this](QPainter& canvas, int index, const QRect& rect) {
    Guarded([&] { cbbSelectAnnalsDrawItem(canvas, index, rect); });
  });
  connect(SpinEdit1, &TSpinEdit::Changed, this, [this] { Guarded([this] { SpinEdit1Change(); }); });
  connect(SpeedButton1, &QToolButton::clicked, this,
          [this] { Guarded([this] { SpeedButton1Click(); }); });
}

void TForm1::WatchForDrag(QWidget* control) { dragFilter_->Watch(control); }

void TForm1::FormCreate() {
  JoinClipboardChain();

  resize(kFormWidth, kCollapsedHeight);
  LogoPhase = 1;
  PanelMode = 0;
  WorkDir = std::filesystem::current_path().string();
  FillDynastyList();
  ReferenceTables tables = LoadTables(WorkDir);
  DiWangList = std::move(tables.DiWangList);
  NianHaoList = std::move(tables.NianHaoList);

  AddTrayIcon();
}

void TForm1::FormClose() {
  LeaveClipboardChain();

  RemoveTrayIcon();
}

void TForm1::FillDynastyList() {
  cbbSelectDynasty->AddItems({kDynastyItems.begin(), kDynastyItems.end()});
}

void TForm1::cbbSelectDynastyChange() {
  const QString text = cbbSelectDynasty->currentText();
  if (text.isEmpty()) return;
  std::vector<std::string> items;
  // A text without a GBK form begins no dynasty's name: the era list stays empty.
  if (const std::optional<std::string> gbk = ReadGbk(text)) {
    if (std::optional<DynastyChoice> choice = ChangeDynasty(*gbk, NianHaoList)) {
      DynastyKey = std::move(choice->DynastyKey);
      items = std::move(choice->eraItems);
    }
  }
  cbbSelectAnnals->SetItems({});
  ClearEmperorDisplay();
  cbbSelectAnnals->SetItems(std::move(items));
}

void TForm1::cbbSelectAnnalsChange() {
  if (cbbSelectDynasty->currentText().isEmpty()) return;
  const int index = cbbSelectAnnals->currentIndex();
  const std::string item = cbbSelectAnnals->ItemText(index);
  const EraChoice choice = SelectEra(item, cbbSelectAnnals->Occurrence(index), NianHaoList);
  if (choice.found) {
    if (choice.startConverted) EraStartYear = choice.startYear;
    if (choice.error) throw *choice.error;
    EraEndYear = choice.endYear;
    EraSpan = choice.span;
    SpinEdit1->SetValue(1);
    SpinEdit1->SetMaxValue(static_cast<std::int32_t>(choice.maximum));
    labelYearRange->setText(ShowGbk(choice.rangeLabel));
    Label14->setText(ShowGbk(choice.yearLabel));
  }
  ClearEmperorDisplay();
  const std::optional<EmperorDisplay> emperor =
      FindReigningEmperor(SplitEraItem(item).DynastyName, EraStartYear, EraEndYear, DiWangList);
  if (emperor) ShowEmperor(*emperor);
}

void TForm1::cbbSelectAnnalsDrawItem(QPainter& canvas, int index, const QRect& rect) {
  canvas.fillRect(rect, canvas.brush());
  const std::string item = cbbSelectAnnals->ItemText(index);
  const QString text = ShowGbk(DrawnEraText(item));
  // The text's cell (its advance by the font's height, from left + 2, top + 1) is opaque in
  // the brush colour, the text in the pen colour over it.
  const QFontMetrics metrics(canvas.font());
  const QPoint cell(rect.left() + 2, rect.top() + 1);
  canvas.fillRect(QRect(cell, QSize(metrics.horizontalAdvance(text), metrics.height())),
                  canvas.background());
  canvas.drawText(cell + QPoint(0, metrics.ascent()), text);
}

void TForm1::SpinEdit1Change() {
  Label14->setText(ShowGbk(OffsetYearText(SpinEdit1->Value(), EraStartYear)));
}

void TForm1::ClearEmperorDisplay() {
  StaticText3->clear();
  StaticText2->clear();
  StaticText1->clear();
  Memo1->clear();
}

void TForm1::ShowEmperor(const EmperorDisplay& emperor) {
  StaticText3->setText(ShowGbk(emperor.ChaoDai));
  StaticText2->setText(ShowGbk(emperor.DiWang));
  StaticText1->setText(ShowGbk(emperor.XingMing));
  for (const std::string& line : emperor.lines) Memo1->appendPlainText(ShowGbk(line));
  // The end of the text is in view after adding; then the memo pages up twice. A page is the
  // number of lines the memo shows whole (the scroll bar's page step); the memo's own page
  // keys would move by its height instead, a part-shown line included.
  QScrollBar* bar = Memo1->verticalScrollBar();
  bar->setValue(bar->maximum());
  bar->setValue(bar->value() - bar->pageStep());
  bar->setValue(bar->value() - bar->pageStep());
}

void TForm1::imgBGMouseDown(QWidget*, Qt::MouseButton button, QPoint at) {
  if (button != Qt::LeftButton) return;
  DragOriginX = at.x();
  DragOriginY = at.y();
}

void TForm1::imgBGMouseMove(QWidget*, Qt::MouseButtons held, QPoint at) {
  if (!(held & Qt::LeftButton)) return;
  move(x() + at.x() - DragOriginX, y() + at.y() - DragOriginY);
}

void TForm1::SpeedButton1Click() { close(); }

void TForm1::PlaceAtScreenCentre() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  move(area.x() + std::max(0, (area.width() - kFormWidth) / 2),
       area.y() + std::max(0, (area.height() - kCollapsedHeight) / 2));
}

void TForm1::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    PlaceAtScreenCentre();
    SetIconOnceExposed(this, programIcon_);
  }
  QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  Guarded([this] { FormClose(); });
  event->accept();
  emit Closed();
}

}  // namespace orrimel
