// TForm1: the two lower panels (about and intro), their state, and the logo that changes
// pictures while the about panel is open.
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

#include "platform/error_box.h"
#include "window/contact.h"
#include "window/graphic_controls.h"
#include "window/logo_transition.h"
#include "window/main.h"
#include "window/window_style.h"

namespace orrimel {

namespace {

inline const QColor kPurple{128, 0, 128};
const QString kCloseHint = QStringLiteral(u"双击以关闭此版本信息框");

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

void TForm1::CreateLowerPanels() {
  auto* mouse = new PanelMouse(this, Handler(&TForm1::PanelCopyRightDblClick));
  panelMouse_ = mouse;

  DressPanel(PanelCopyRight);
  PanelCopyRight->setToolTip(kCloseHint);
  Label8 =
      PanelLabel(PanelCopyRight, "Label8", {16, 16, 216, 15}, QStringLiteral(u"名称：Orrimel"));
  Label9 = PanelLabel(PanelCopyRight, "Label9", {16, 44, 163, 21},
                      QStringLiteral(u"版本：V0.5.2003.0617"));
  // Its digits, in the sans face, are a little wider than the Song face's (WidenToText).
  Label10 = PanelLabel(PanelCopyRight, "Label10", {16, 73, 81, 15}, QStringLiteral(u"作者：奥睿"));
  imgCP = new TLogoImage(PanelCopyRight);
  imgCP->setObjectName(QStringLiteral("imgCP"));
  imgCP->move(297, 9);
  Label11 = PanelLabel(PanelCopyRight, "Label11", {104, 70, 160, 21},
                       QString::fromLatin1(kMakerContactAddress));
  {
    QPalette palette = Label11->palette();
    palette.setColor(QPalette::WindowText, kBlue);
    Label11->setPalette(palette);
    QFont font = Label11->font();
    font.setUnderline(true);
    Label11->setFont(font);
    Label11->setCursor(Qt::PointingHandCursor);
    Label11->setToolTip(QStringLiteral(u"给作者发信"));
  }
  Label13 = PanelLabel(PanelCopyRight, "Label13", {16, 102, 156, 15},
                       QStringLiteral(u"设计协助及测试：诸友"));
  Button1 = new QToolButton(PanelCopyRight);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(216, 104, 105, 24);
  Button1->setText(QStringLiteral(u"使用说明"));
  Button1->setAutoRaise(true);
  Button1->setFocusPolicy(Qt::NoFocus);
  {
    QPalette palette = Button1->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    Button1->setPalette(palette);
  }

  DressPanel(PanelPreView);
  // Under Memo1 and never seen: they only hold the two pictures the logo alternates between.
  Image1 = HiddenPicture(PanelPreView, "Image1", {104, 40, 40, 45});
  Image2 = HiddenPicture(PanelPreView, "Image2", {168, 40, 40, 45});

  for (QWidget* control :
       {static_cast<QWidget*>(PanelCopyRight), static_cast<QWidget*>(PanelPreView),
        static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label9),
        static_cast<QWidget*>(Label10), static_cast<QWidget*>(Label13)}) {
    mouse->Watch(control);
  }
  mouse->Watch(Label11, Handler(&TForm1::Label11Click));
  WatchForDrag(imgCP);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(5000);
  logoReveal = new LogoReveal(this);
  connect(logoReveal, &LogoReveal::pictureChanged, imgCP,
          [this] { imgCP->SetPicture(logoReveal->picture()); });

  connect(SpeedButton2, &QToolButton::clicked, this, Handler(&TForm1::SpeedButton2Click));
  connect(BitBtn1, &QPushButton::clicked, this, Handler(&TForm1::BitBtn1Click));
  connect(Button1, &QToolButton::clicked, this, Handler(&TForm1::Button1Click));
  connect(Timer1, &QTimer::timeout, this, Handler(&TForm1::Timer1Timer));

  CreateTrayMenu();
}

QStringList TForm1::LowerPictureNames() {
  return {QStringLiteral("logo_a.bmp"), QStringLiteral("logo_b.bmp")};
}

void TForm1::ShowLowerPictures(const Pictures& pictures) {
  const QImage& logo_a = pictures[QStringLiteral("logo_a.bmp")];
  imgCP->SetPicture(logo_a);
  Image1->SetPicture(logo_a);
  Image2->SetPicture(pictures[QStringLiteral("logo_b.bmp")]);
  logoReveal->setPicture(imgCP->Picture());
}

void TForm1::CreateMemo() {
  // Made apart from its panel in its own face: the memo lays its text out as it is made and
  // again in every face it is given, and would otherwise take the panel's face first.
  Memo1 = new QPlainTextEdit;
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // The biography keeps the Ming face alone: the taller line of the sans face, which draws the
  // Latin letters of the labels, would show two lines fewer of it.
  Memo1->setFont(FontOf(kMingFace, 15));
  Memo1->setParent(PanelPreView);
  Memo1->setGeometry(2, 2, 348, 136);
  Memo1->setReadOnly(true);
  Memo1->setFrameStyle(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Colour(Memo1, Qt::black, std::nullopt);
  // The emperor's reign and biography: what the button that opens it reads.
  Memo1->setAccessibleName(BitBtn1->text());
  Memo1->setToolTip(kCloseHint);
  static_cast<PanelMouse*>(panelMouse_)->Watch(Memo1->viewport());
  Memo1->show();  // over the logo's two pictures, on a panel that may be shown already
}

void TForm1::EnableTimer1(bool enabled) {
  // Switching on a running timer keeps its period: only off -> on starts a new one.
  if (!enabled) {
    Timer1->stop();
  } else if (!Timer1->isActive()) {
    Timer1->start();
  }
}

void TForm1::SpeedButton2Click() {
  if (PanelMode != TPanelMode::kAbout) {
    WidenToText(Label9);
    WidenToText(Label11);
    PanelCopyRight->show();
    PanelPreView->hide();
    resize(width(), kExpandedHeight);
    EnableTimer1(true);
    PanelMode = TPanelMode::kAbout;
  } else {
    resize(width(), kCollapsedHeight);
    EnableTimer1(false);
    PanelMode = TPanelMode::kNone;
  }
}

void TForm1::BitBtn1Click() {
  if (PanelMode != TPanelMode::kIntro) {
    resize(width(), kExpandedHeight);
    PanelCopyRight->hide();
    PanelPreView->show();
    // Timer1 is left as it is: coming from the about panel, the hidden logo goes on changing.
    PanelMode = TPanelMode::kIntro;
  } else {
    resize(width(), kCollapsedHeight);
    EnableTimer1(false);
    PanelMode = TPanelMode::kNone;
  }
}

void TForm1::PanelCopyRightDblClick() {
  resize(width(), kCollapsedHeight);
  EnableTimer1(false);
  PanelMode = TPanelMode::kNone;
}

void TForm1::Button1Click() {
  const QString path = QString::fromStdString(WorkDir) + QStringLiteral("/readme.txt");
  if (QFileInfo(path).isFile()) OpenWithDesktop(QUrl::fromLocalFile(path));
}

void TForm1::Label11Click() {
  const QString address = QString::fromLatin1(kMakerContactAddress);
  // A build that names no contact shows no address and has no link to open.
  if (address.isEmpty()) return;
  OpenWithDesktop(QUrl(QStringLiteral("mailto:") + address));
}

void TForm1::Timer1Timer() {
  if (LogoPhase == TLogoPhase::kPictureB) {
    LogoPhase = TLogoPhase::kPictureA;
    LogoTransition(Image1);
  } else {
    LogoPhase = TLogoPhase::kPictureB;
    LogoTransition(Image2);
  }
}

void TForm1::LogoTransition(const TImage* source) { logoReveal->start(source->Picture()); }

}  // namespace orrimel
