#include "window/main.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/error_box.h"
#include "window/converter.h"
#include "window/drag_filter.h"
#include "window/dynasty_combo.h"
#include "window/era_combo.h"
#include "window/first_exposure.h"
#include "window/graphic_controls.h"
#include "window/guarded_handler.h"
#include "window/lower_panels.h"
#include "window/named_child.h"
#include "window/program_icon.h"
#include "window/spin_edit.h"
#include "window/table_directory.h"
#include "window/tray_part.h"
#include "window/upper_part.h"
#include "window/value_text.h"
#include "window/window_requests.h"

namespace orrimel {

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
  std::future<Pictures> pictures =
      LoadPicturesAside(UpperPictureNames() + TLowerPanels::LowerPictureNames());
  // So does reading the tables, on a thread of its own: a missing or unreadable file gives an
  // empty table, never a report, and FormCreate takes them where it would otherwise read them.
  // Without a working directory FormCreate reports the error, as it always did.
  std::error_code noDirectory;
  startDir_ = std::filesystem::current_path(noDirectory).string();
  if (!noDirectory) {
    WindowTables found = FindWindowTables(startDir_);
    startTablesDir_ = found.directory;
    tablesNotFound_ = std::move(found.notFound);
    tablesBeingRead_ = std::async(std::launch::async, LoadTables, startTablesDir_);
  }
  CreateControls();

  // Lower panels, logo and tray: the panels' contents, Timer1 and PopupMenu1, before the
  // creation handler runs.
  lowerPanels_ = std::make_unique<TLowerPanels>(*this, state_, *dragFilter_);
  tray_ = std::make_unique<TTrayPart>(*this, programIcon_);
  SetSongLabelBaselines(this);
  const Pictures decoded = pictures.get();
  ShowUpperPictures(decoded);
  lowerPanels_->ShowLowerPictures(decoded);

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

  dragFilter_ = new DragFilter(this, GuardedHandler(this, &TForm1::imgBGMouseDown),
                               GuardedHandler(this, &TForm1::imgBGMouseMove));

  // The upper part, in creation order; windowed controls take the focus in the same order.
  QWidget* previousWindowed = nullptr;
  for (const UpperControl& description : kUpperPart) {
    QWidget* control = NewUpperControl(this, description);
    // The offset is dragged by its text, which comes with its edit field.
    if (description.drag && description.kind != UpperKind::kSpinEdit) dragFilter_->Watch(control);
    if (IsWindowed(description.kind)) {
      if (previousWindowed) QWidget::setTabOrder(previousWindowed, control);
      previousWindowed = control;
    }
  }

  // The converter works the boxes, the offset and the labels and fields they fill.
  converter_ = std::make_unique<TConverter>(*this, state_, [this] { MakeTextControls(); });
  connect(NamedChild<QToolButton>(*this, "SpeedButton1"), &QToolButton::clicked, this,
          GuardedHandler(this, &TForm1::SpeedButton1Click));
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

void TForm1::MakeTextControls() {
  if (textControlsMade_) return;
  textControlsMade_ = true;
  // The offset is dragged by its text, not its arrows.
  dragFilter_->Watch(converter_->MakeEditFields());
  lowerPanels_->TakeBiography(converter_->MakeBiography());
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
  state_.LogoPhase = TLogoPhase::kStart;
  state_.PanelMode = TPanelMode::kNone;
  state_.WorkDir = std::filesystem::current_path().string();
  converter_->FillDynastyList();
  const bool readAlready = tablesBeingRead_.valid() && state_.WorkDir == startDir_;
  if (readAlready) {
    state_.TablesDir = startTablesDir_;
  } else {
    WindowTables found = FindWindowTables(state_.WorkDir);
    state_.TablesDir = found.directory;
    tablesNotFound_ = std::move(found.notFound);
  }
  ReferenceTables tables = readAlready ? tablesBeingRead_.get() : LoadTables(state_.TablesDir);
  state_.DiWangList = std::move(tables.DiWangList);
  state_.NianHaoList = std::move(tables.NianHaoList);
  engine_.reset();
  // The icon joins the notification area once the window is first on screen (showEvent).
}

void TForm1::FormClose() {
  LeaveClipboardChain();

  tray_->RemoveTrayIcon();
}

void TForm1::cbbSelectDynastyChange() { converter_->cbbSelectDynastyChange(); }

void TForm1::cbbSelectAnnalsChange() { converter_->cbbSelectAnnalsChange(); }

void TForm1::cbbSelectAnnalsDrawItem(QPainter& canvas, int index, const QRect& rect) {
  converter_->cbbSelectAnnalsDrawItem(canvas, index, rect);
}

void TForm1::SpinEdit1Change() { converter_->SpinEdit1Change(); }

void TForm1::SpeedButton2Click() { lowerPanels_->SpeedButton2Click(); }

void TForm1::Timer1Timer() { lowerPanels_->Timer1Timer(); }

void TForm1::RemoveTrayIcon() { tray_->RemoveTrayIcon(); }

void TForm1::N2Click() { tray_->N2Click(); }

void TForm1::imgBGMouseDown(QWidget*, Qt::MouseButton button, QPoint at) {
  if (button != Qt::LeftButton) return;
  state_.DragOriginX = at.x();
  state_.DragOriginY = at.y();
}

void TForm1::imgBGMouseMove(QWidget*, Qt::MouseButtons held, QPoint at) {
  if (!(held & Qt::LeftButton)) return;
  move(x() + at.x() - state_.DragOriginX, y() + at.y() - state_.DragOriginY);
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
    OnceExposed(this, GuardedHandler(tray_.get(), &TTrayPart::AddTrayIcon));
  }
  QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  Guarded([this] { FormClose(); });
  event->accept();
  emit Closed();
}

}  // namespace orrimel
