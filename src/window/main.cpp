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
#include "window/first_exposure.h"
#include "window/graphic_controls.h"
#include "window/program_icon.h"
#include "window/spin_edit.h"
#include "window/upper_part.h"
#include "window/value_text.h"
#include "window/window_requests.h"
#include "window/window_style.h"

namespace orrimel {

std::vector<RDiWang> DiWangList;
std::vector<RNianHao> NianHaoList;
std::string WorkDir;
std::string DynastyKey;
std::int32_t EraStartYear = 0;
std::int32_t EraEndYear = 0;
std::int64_t EraSpan = 0;
TPanelMode PanelMode = TPanelMode::kNone;
TLogoPhase LogoPhase{};
int DragOriginX = 0;
int DragOriginY = 0;

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ColourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// A label of fixed size; its text starts at its top left corner. One that shows a value beside
// its caption is announced by the caption.
QLabel* NewLabel(QWidget* form, const UpperControl& c) {
  auto* label = c.kind == UpperKind::kLabel ? new QLabel(form) : new TValueText(form);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setText(Utf8(c.caption));
  return label;
}

// A flat picture button; it never takes the focus. Its picture comes with the others, once they are
// decoded (ShowUpperPictures).
QToolButton* NewSpeedButton(QWidget* form) {
  auto* button = new QToolButton(form);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// One control of the upper part, made as its description says.
QWidget* NewUpperControl(QWidget* form, const UpperControl& c) {
  QWidget* control = nullptr;
  switch (c.kind) {
    case UpperKind::kImage:
      control = new TImage(form);  // its picture follows in ShowUpperPictures
      break;
    case UpperKind::kBevel:
      control = new TBevel(form);
      break;
    case UpperKind::kLabel:
    case UpperKind::kValueLabel:
      control = NewLabel(form, c);
      break;
    case UpperKind::kStaticText: {
      // Single black border. The text starts a pixel inside it: a label's own margin beside
      // a border would leave too little height for a line.
      QLabel* text = NewLabel(form, c);
      text->setFrameStyle(QFrame::Box | QFrame::Plain);
      text->setLineWidth(1);
      text->setIndent(1);
      control = text;
      break;
    }
    case UpperKind::kSpeedButton:
      control = NewSpeedButton(form);
      break;
    // Their edit fields come once the window is on screen (MakeTextControls).
    case UpperKind::kDynastyBox:
      control = new TDynastyCombo(form, TDynastyCombo::EditField::kLater);
      break;
    case UpperKind::kSpinEdit:
      control = new TSpinEdit(form, TSpinEdit::EditField::kLater);
      break;
    case UpperKind::kEraBox:
      control = new TEraCombo(form);
      break;
    case UpperKind::kPanel:
      control = new QFrame(form);
      break;
    case UpperKind::kBitBtn:
      control = new QPushButton(Utf8(c.caption), form);
      break;
  }
  control->setObjectName(Utf8(c.name));
  control->setGeometry(c.left, c.top, c.width, c.height);
  if (c.face != UpperFace::kWindow) {
    control->setFont(
        FontOf(c.face == UpperFace::kSongTi ? kSongTi : kMicrosoftSansSerif, c.pixels));
  }
  if (c.ink) {
    Colour(control, ColourOf(*c.ink),
           c.paper ? std::optional<QColor>(ColourOf(*c.paper)) : std::nullopt);
  }
  if (!c.hint.empty()) control->setToolTip(Utf8(c.hint));
  if (!c.accessibleName.empty()) control->setAccessibleName(Utf8(c.accessibleName));
  return control;
}

template <class Control>
Control* Child(const QWidget* form, const char* name) {
  return form->findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// The pictures of the upper part's images and buttons.
QStringList UpperPictureNames() {
  QStringList names;
  for (const UpperControl& c : kUpperPart) {
    if (!c.picture.empty()) names.append(Utf8(c.picture));
  }
  return names;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  InitialiseWindowResources();
  // Decoding the pictures, and loading the decoders first, waits for nothing the window
  // builds: it goes on beside the building, and the pictures are in place before the window
  // shows.
  std::future<Pictures> pictures = LoadPicturesAside(UpperPictureNames() + LowerPictureNames());
  // So does reading the tables, on a thread of its own: a missing or unreadable file gives an
  // empty table, never a report, and FormCreate takes them where it would otherwise read them.
  // Without a working directory FormCreate reports the error, as it always did.
  std::error_code noDirectory;
  startDir_ = std::filesystem::current_path(noDirectory).string();
  if (!noDirectory) tablesBeingRead_ = std::async(std::launch::async, LoadTables, startDir_);
  CreateControls();

  // Lower panels, logo and tray: the panels' contents, Timer1 and PopupMenu1, before the
  // creation handler runs.
  CreateLowerPanels();
  SetSongLabelBaselines(this);
  const Pictures decoded = pictures.get();
  ShowUpperPictures(decoded);
  ShowLowerPictures(decoded);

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

  dragFilter_ =
      new DragFilter(this, Handler(&TForm1::imgBGMouseDown), Handler(&TForm1::imgBGMouseMove));

  // The upper part, in creation order; windowed controls take the focus in the same order.
  QWidget* previousWindowed = nullptr;
  for (const UpperControl& description : kUpperPart) {
    QWidget* control = NewUpperControl(this, description);
    // The offset is dragged by its text, which comes with its edit field.
    if (description.drag && description.kind != UpperKind::kSpinEdit) WatchForDrag(control);
    if (IsWindowed(description.kind)) {
      if (previousWindowed) QWidget::setTabOrder(previousWindowed, control);
      previousWindowed = control;
    }
  }
  imgBG = Child<TImage>(this, "imgBG");
  Bevel2 = Child<TBevel>(this, "Bevel2");
  Bevel1 = Child<TBevel>(this, "Bevel1");
  Label1 = Child<QLabel>(this, "Label1");
  Label3 = Child<QLabel>(this, "Label3");
  Label4 = Child<QLabel>(this, "Label4");
  Label5 = Child<QLabel>(this, "Label5");
  SpeedButton1 = Child<QToolButton>(this, "SpeedButton1");
  SpeedButton2 = Child<QToolButton>(this, "SpeedButton2");
  Label6 = Child<QLabel>(this, "Label6");
  Label7 = Child<QLabel>(this, "Label7");
  labelYearRange = Child<QLabel>(this, "labelYearRange");
  Label12 = Child<QLabel>(this, "Label12");
  Label14 = Child<QLabel>(this, "Label14");
  Label2 = Child<QLabel>(this, "Label2");
  SpeedButton3 = Child<QToolButton>(this, "SpeedButton3");
  cbbSelectDynasty = Child<TDynastyCombo>(this, "cbbSelectDynasty");
  SpinEdit1 = Child<TSpinEdit>(this, "SpinEdit1");
  cbbSelectAnnals = Child<TEraCombo>(this, "cbbSelectAnnals");
  StaticText1 = Child<QLabel>(this, "StaticText1");
  StaticText2 = Child<QLabel>(this, "StaticText2");
  PanelCopyRight = Child<QFrame>(this, "PanelCopyRight");
  BitBtn1 = Child<QPushButton>(this, "BitBtn1");
  PanelPreView = Child<QFrame>(this, "PanelPreView");
  StaticText3 = Child<QLabel>(this, "StaticText3");

  SpinEdit1->SetMinValue(1);
  SpinEdit1->SetMaxValue(61);
  SpinEdit1->SetValue(1);

  connect(cbbSelectDynasty, &TDynastyCombo::Changed, this,
          Handler(&TForm1::cbbSelectDynastyChange));
  connect(cbbSelectAnnals, &TEraCombo::Picked, this, Handler(&TForm1::cbbSelectAnnalsChange));
  cbbSelectAnnals->SetDrawItem(Handler(&TForm1::cbbSelectAnnalsDrawItem));
  connect(SpinEdit1, &TSpinEdit::Changed, this, Handler(&TForm1::SpinEdit1Change));
  connect(SpeedButton1, &QToolButton::clicked, this, Handler(&TForm1::SpeedButton1Click));
}

void TForm1::ShowUpperPictures(const Pictures& pictures) {
  for (const UpperControl& c : kUpperPart) {
    if (c.picture.empty()) continue;
    const QImage& picture = pictures[Utf8(c.picture)];
    const QString name = Utf8(c.name);
    if (c.kind == UpperKind::kImage) {
      findChild<TImage*>(name, Qt::FindDirectChildrenOnly)->SetPicture(picture);
    } else {
      auto* button = findChild<QToolButton*>(name, Qt::FindDirectChildrenOnly);
      button->setIcon(QIcon(QPixmap::fromImage(picture)));
      button->setIconSize(picture.size());
    }
  }
}

void TForm1::WatchForDrag(QWidget* control) { dragFilter_->Watch(control); }

void TForm1::MakeTextControls() {
  if (textControlsMade_) return;
  textControlsMade_ = true;
  cbbSelectDynasty->MakeEditField();
  SpinEdit1->MakeEditField();
  WatchForDrag(SpinEdit1->Editor());  // the offset is dragged by its text, not its arrows
  // The text fields inside the boxes are announced by the boxes' captions too.
  cbbSelectDynasty->lineEdit()->setAccessibleName(cbbSelectDynasty->accessibleName());
  SpinEdit1->Editor()->setAccessibleName(SpinEdit1->accessibleName());
  SpinEdit1->UpButton()->setAccessibleName(QStringLiteral(u"增加"));
  SpinEdit1->DownButton()->setAccessibleName(QStringLiteral(u"减少"));
  CreateMemo();
}

void TForm1::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (!visible || textControlsMade_) return;
  // The window goes on screen now, and draws its first frame once the program waits for
  // events: the text controls are in place by then. Made before the window is mapped, they
  // would hold it up: each lays its text out as it is made, and the window's first text costs
  // the reading of the font configuration, the font list and the faces.
  SendWindowRequests();
  MakeTextControls();
}

void TForm1::FormCreate() {
  JoinClipboardChain();

  resize(kFormWidth, kCollapsedHeight);
  LogoPhase = TLogoPhase::kStart;
  PanelMode = TPanelMode::kNone;
  WorkDir = std::filesystem::current_path().string();
  FillDynastyList();
  ReferenceTables tables = tablesBeingRead_.valid() && WorkDir == startDir_ ? tablesBeingRead_.get()
                                                                            : LoadTables(WorkDir);
  DiWangList = std::move(tables.DiWangList);
  NianHaoList = std::move(tables.NianHaoList);
  // The icon joins the notification area once the window is first on screen (showEvent).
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
    labelYearRange->setText(QString::fromStdString(choice.rangeLabel));
    Label14->setText(QString::fromStdString(choice.yearLabel));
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
  Label14->setText(QString::fromStdString(OffsetYearText(SpinEdit1->Value(), EraStartYear)));
}

void TForm1::ClearEmperorDisplay() {
  MakeTextControls();  // the memo, for a window not yet shown
  StaticText3->clear();
  StaticText2->clear();
  StaticText1->clear();
  Memo1->clear();
}

void TForm1::ShowEmperor(const EmperorDisplay& emperor) {
  MakeTextControls();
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
    // Adding the icon waits on the session bus and the notification area; the window's first
    // appearance need not wait for them.
    OnceExposed(this, Handler(&TForm1::AddTrayIcon));
  }
  QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  Guarded([this] { FormClose(); });
  event->accept();
  emit Closed();
}

}  // namespace orrimel
