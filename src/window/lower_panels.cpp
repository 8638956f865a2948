#include "window/lower_panels.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>

#include "window/contact.h"
#include "window/drag_filter.h"
#include "window/form_geometry.h"
#include "window/graphic_controls.h"
#include "window/guarded_handler.h"
#include "window/logo_transition.h"
#include "window/named_child.h"

namespace orrimel {

// Hands double-clicks to one handler and, when it is given one, a click (press and release
// of the left button on the control) to another. The events go on to the controls as usual.
class PanelMouse : public QObject {
 public:
  PanelMouse(QObject* parent, std::function<void()> double_click)
      : QObject(parent), double_click_(std::move(double_click)) {}

  void Watch(QWidget* control, std::function<void()> click = {}) {
    control->installEventFilter(this);
    if (click) clicks_[control] = std::move(click);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
          double_click_();
          return true;  // handled here, not again by the panel below
        }
        break;
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (clicks_.contains(watched) && mouse->button() == Qt::LeftButton) {
          pressed_ = watched;
          mouse->accept();
          return true;  // the label takes the press, so its release comes back here
        }
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == pressed_ && mouse->button() == Qt::LeftButton) {
          pressed_ = nullptr;
          auto* control = static_cast<QWidget*>(watched);
          if (control->rect().contains(mouse->position().toPoint())) clicks_[watched]();
          return true;
        }
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void()> double_click_;
  QHash<QObject*, std::function<void()>> clicks_;
  QObject* pressed_ = nullptr;
};

namespace {

inline const QColor kPurple{128, 0, 128};
const QString kCloseHint = QStringLiteral(u"双击以关闭此版本信息框");

// Both panels: tooltip paper, purple Song text, a raised outer and a lowered inner bevel of
// one pixel each.
void DressPanel(QFrame* panel) {
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
  palette.setColor(QPalette::WindowText, kPurple);
  palette.setColor(QPalette::Text, kPurple);
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  panel->setFont(FontOf(kSongTi, 15));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  auto* inner = new QFrame(panel);
  inner->setObjectName(panel->objectName() + QStringLiteral("Inner"));
  inner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  inner->setLineWidth(1);
  inner->setGeometry(panel->rect().adjusted(1, 1, -1, -1));
  inner->lower();
}

QLabel* PanelLabel(QFrame* panel, const char* name, QRect at, const QString& text) {
  auto* label = new QLabel(text, panel);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(at);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// Widens a label whose text is wider than the label, so that none of it is cut off. Done as
// the about panel opens: the first measurement of a text in a font of that size costs a
// font engine, which start-up need not wait for while the panel is out of sight.
void WidenToText(QLabel* label) {
  label->resize(qMax(label->width(), label->fontMetrics().horizontalAdvance(label->text())),
                label->height());
}

TImage* HiddenPicture(QFrame* panel, const char* name, QRect at) {
  auto* image = new TImage(panel);
  image->setObjectName(QString::fromLatin1(name));
  image->setGeometry(at);
  return image;
}

// The shell's open action: the desktop's default program for the file or link.
void OpenWithDesktop(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace

TLowerPanels::TLowerPanels(QWidget& form, TFormState& state, DragFilter& drag)
    : form_(form), state_(state) {
  aboutButton_ = NamedChild<QToolButton>(form, "SpeedButton2");
  introButton_ = NamedChild<QPushButton>(form, "BitBtn1");
  aboutPanel_ = NamedChild<QFrame>(form, "PanelCopyRight");
  introPanel_ = NamedChild<QFrame>(form, "PanelPreView");

  // Its own, not the window's: the panels' events reach no handler once the panels' part is
  // gone.
  panelMouse_ = new PanelMouse(this, GuardedHandler(this, &TLowerPanels::PanelCopyRightDblClick));

  DressPanel(aboutPanel_);
  aboutPanel_->setToolTip(kCloseHint);
  nameLine_ =
      PanelLabel(aboutPanel_, "Label8", {16, 16, 216, 15}, QStringLiteral(u"名称：Orrimel"));
  versionLine_ = PanelLabel(aboutPanel_, "Label9", {16, 44, 163, 21},
                            QStringLiteral(u"版本：V") + QString::fromLatin1(ORRIMEL_VERSION));
  // Its digits, in the sans face, are a little wider than the Song face's (WidenToText).
  makerLine_ = PanelLabel(aboutPanel_, "Label10", {16, 73, 81, 15}, QStringLiteral(u"作者：奥睿"));
  logo_ = new TLogoImage(aboutPanel_);
  logo_->setObjectName(QStringLiteral("imgCP"));
  logo_->move(297, 9);
  contactLink_ = PanelLabel(aboutPanel_, "Label11", {104, 70, 160, 21},
                            QString::fromLatin1(kMakerContactAddress));
  {
    QPalette palette = contactLink_->palette();
    palette.setColor(QPalette::WindowText, kBlue);
    contactLink_->setPalette(palette);
    QFont font = contactLink_->font();
    font.setUnderline(true);
    contactLink_->setFont(font);
    contactLink_->setCursor(Qt::PointingHandCursor);
    contactLink_->setToolTip(QStringLiteral(u"给作者发信"));
  }
  helpersLine_ = PanelLabel(aboutPanel_, "Label13", {16, 102, 156, 15},
                            QStringLiteral(u"设计协助及测试：诸友"));
  manualButton_ = new QToolButton(aboutPanel_);
  manualButton_->setObjectName(QStringLiteral("Button1"));
  manualButton_->setGeometry(216, 104, 105, 24);
  manualButton_->setText(QStringLiteral(u"使用说明"));
  manualButton_->setAutoRaise(true);
  manualButton_->setFocusPolicy(Qt::NoFocus);
  {
    QPalette palette = manualButton_->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    manualButton_->setPalette(palette);
  }

  DressPanel(introPanel_);
  // Under Memo1 and never seen: they only hold the two pictures the logo alternates between.
  logoPictureA_ = HiddenPicture(introPanel_, "Image1", {104, 40, 40, 45});
  logoPictureB_ = HiddenPicture(introPanel_, "Image2", {168, 40, 40, 45});

  for (QWidget* control :
       {static_cast<QWidget*>(aboutPanel_), static_cast<QWidget*>(introPanel_),
        static_cast<QWidget*>(nameLine_), static_cast<QWidget*>(versionLine_),
        static_cast<QWidget*>(makerLine_), static_cast<QWidget*>(helpersLine_)}) {
    panelMouse_->Watch(control);
  }
  panelMouse_->Watch(contactLink_, GuardedHandler(this, &TLowerPanels::Label11Click));
  drag.Watch(logo_);

  // The window's, so that they are found among its objects by name.
  logoTimer_ = new QTimer(&form);
  logoTimer_->setObjectName(QStringLiteral("Timer1"));
  logoTimer_->setInterval(5000);
  logoReveal_ = new LogoReveal(&form);
  logoReveal_->setObjectName(QStringLiteral("logoReveal"));
  connect(logoReveal_, &LogoReveal::pictureChanged, this,
          [this] { logo_->SetPicture(logoReveal_->picture()); });

  connect(aboutButton_, &QToolButton::clicked, this,
          GuardedHandler(this, &TLowerPanels::SpeedButton2Click));
  connect(introButton_, &QPushButton::clicked, this,
          GuardedHandler(this, &TLowerPanels::BitBtn1Click));
  connect(manualButton_, &QToolButton::clicked, this,
          GuardedHandler(this, &TLowerPanels::Button1Click));
  connect(logoTimer_, &QTimer::timeout, this, GuardedHandler(this, &TLowerPanels::Timer1Timer));
}

TLowerPanels::~TLowerPanels() = default;

QStringList TLowerPanels::LowerPictureNames() {
  return {QStringLiteral("logo_a.bmp"), QStringLiteral("logo_b.bmp")};
}

void TLowerPanels::ShowLowerPictures(const Pictures& pictures) {
  const QImage& logo_a = pictures[QStringLiteral("logo_a.bmp")];
  logo_->SetPicture(logo_a);
  logoPictureA_->SetPicture(logo_a);
  logoPictureB_->SetPicture(pictures[QStringLiteral("logo_b.bmp")]);
  logoReveal_->setPicture(logo_->Picture());
}

void TLowerPanels::TakeBiography(QPlainTextEdit* memo) {
  memo->setToolTip(kCloseHint);
  panelMouse_->Watch(memo->viewport());
  memo->show();  // over the logo's two pictures, on a panel that may be shown already
}

void TLowerPanels::EnableTimer1(bool enabled) {
  // Switching on a running timer keeps its period: only off -> on starts a new one.
  if (!enabled) {
    logoTimer_->stop();
  } else if (!logoTimer_->isActive()) {
    logoTimer_->start();
  }
}

void TLowerPanels::SpeedButton2Click() {
  if (state_.PanelMode != TPanelMode::kAbout) {
    WidenToText(versionLine_);
    WidenToText(contactLink_);
    aboutPanel_->show();
    introPanel_->hide();
    form_.resize(form_.width(), kExpandedHeight);
    EnableTimer1(true);
    state_.PanelMode = TPanelMode::kAbout;
  } else {
    form_.resize(form_.width(), kCollapsedHeight);
    EnableTimer1(false);
    state_.PanelMode = TPanelMode::kNone;
  }
}

void TLowerPanels::BitBtn1Click() {
  if (state_.PanelMode != TPanelMode::kIntro) {
    form_.resize(form_.width(), kExpandedHeight);
    aboutPanel_->hide();
    introPanel_->show();
    // Timer1 is left as it is: coming from the about panel, the hidden logo goes on changing.
    state_.PanelMode = TPanelMode::kIntro;
  } else {
    form_.resize(form_.width(), kCollapsedHeight);
    EnableTimer1(false);
    state_.PanelMode = TPanelMode::kNone;
  }
}

void TLowerPanels::PanelCopyRightDblClick() {
  form_.resize(form_.width(), kCollapsedHeight);
  EnableTimer1(false);
  state_.PanelMode = TPanelMode::kNone;
}

void TLowerPanels::Button1Click() {
  // The working directory's, else the one beside the tables wherever they were found.
  for (const std::string& dir : {state_.WorkDir, state_.TablesDir}) {
    const QString path = QString::fromStdString(dir) + QStringLiteral("/readme.txt");
    if (!dir.empty() && QFileInfo(path).isFile()) return OpenWithDesktop(QUrl::fromLocalFile(path));
  }
}

void TLowerPanels::Label11Click() {
  const QString address = QString::fromLatin1(kMakerContactAddress);
  // A build that names no contact shows no address and has no link to open.
  if (address.isEmpty()) return;
  OpenWithDesktop(QUrl(QStringLiteral("mailto:") + address));
}

void TLowerPanels::Timer1Timer() {
  if (state_.LogoPhase == TLogoPhase::kPictureB) {
    state_.LogoPhase = TLogoPhase::kPictureA;
    LogoTransition(logoPictureA_);
  } else {
    state_.LogoPhase = TLogoPhase::kPictureB;
    LogoTransition(logoPictureB_);
  }
}

void TLowerPanels::LogoTransition(const TImage* source) { logoReveal_->start(source->Picture()); }

}  // namespace orrimel
