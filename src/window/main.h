// The main window (the window unit `main`): a borderless window with the converter in its
// upper part and room for one lower panel below it.
#pragma once

#include <QIcon>
#include <QWidget>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "lookup/emperor_display.h"
#include "platform/clipboard_viewer_chain.h"
#include "platform/error_box.h"
#include "tables/reference_tables.h"
#include "window/window_style.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace orrimel {

class DragFilter;
class LogoReveal;
class TBevel;
class TDynastyCombo;
class TEraCombo;
class TImage;
class TLogoImage;
class TrayIcon;
class TSpinEdit;

// The program-wide state, owned by the window unit: the handlers read and write it here, the
// lookups below are handed what they read and give back what is to be shown.

// The tables, loaded while the window is created and read-only afterwards.
extern std::vector<RDiWang> DiWangList;
extern std::vector<RNianHao> NianHaoList;
extern std::string WorkDir;  // the working directory captured at creation; the tables' home

// The chosen dynasty and era.
extern std::string DynastyKey;     // GBK key of the chosen dynasty
extern std::int32_t EraStartYear;  // first year of the chosen era, negative before the Common Era
extern std::int32_t EraEndYear;    // last year of the chosen era
// EraEndYear - EraStartYear, held wide enough that no pair of 32-bit years overflows it.
extern std::int64_t EraSpan;

// Which lower panel shows.
enum class TPanelMode : std::uint8_t { kNone = 0, kAbout = 1, kIntro = 2 };
extern TPanelMode PanelMode;

// The step of the logo transition: kStart when the window is created, then the picture the
// latest tick of Timer1 changed the logo to (A and B alternate, B first).
enum class TLogoPhase : int { kStart = 1, kPictureA = 11, kPictureB = 22 };
extern TLogoPhase LogoPhase;

extern int DragOriginX;  // where a drag began, in the pressed control's coordinates
extern int DragOriginY;

inline constexpr int kFormWidth = 351;
inline constexpr int kCollapsedHeight = 173;
inline constexpr int kExpandedHeight = 314;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds every control and runs FormCreate. An error while the controls are built leaves
  // the constructor (the start-up error); an error inside FormCreate is reported in the
  // error box and only skips FormCreate's remaining steps.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The upper part, in creation order: the windowless controls first (they lie below),
  // then the windowed ones.
  TImage* imgBG = nullptr;
  TBevel* Bevel2 = nullptr;
  TBevel* Bevel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* labelYearRange = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  TDynastyCombo* cbbSelectDynasty = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  TEraCombo* cbbSelectAnnals = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* StaticText2 = nullptr;
  QFrame* PanelCopyRight = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QFrame* PanelPreView = nullptr;
  QLabel* StaticText3 = nullptr;
  // On PanelPreView: the emperor's reign and biography.
  QPlainTextEdit* Memo1 = nullptr;

  // Event handlers. Each runs guarded where the window wires it: an error ends the handler
  // and shows the error box. Called directly, they raise.
  void FormCreate();
  void FormClose();
  void cbbSelectDynastyChange();
  void cbbSelectAnnalsChange();
  void cbbSelectAnnalsDrawItem(QPainter& canvas, int index, const QRect& rect);
  void SpinEdit1Change();
  void imgBGMouseDown(QWidget* control, Qt::MouseButton button, QPoint at);
  void imgBGMouseMove(QWidget* control, Qt::MouseButtons held, QPoint at);
  void SpeedButton1Click();

  // Makes a control move the window when dragged with the left button.
  void WatchForDrag(QWidget* control);
  // Makes the controls that lay out text as they are made: the edit fields of the dynasty box
  // and of the offset, and Memo1. Runs once, when the window is first shown (right after it is
  // on screen), or before, when a handler needs them.
  void MakeTextControls();

  // The event handler `method` as the window wires it: run guarded, so that an error ends the
  // handler and shows the error box. Takes the event's arguments, or none of them.
  template <class... Args>
  auto Handler(void (TForm1::*method)(Args...)) {
    return [this, method](Args... args) { Guarded([&] { (this->*method)(args...); }); };
  }

  // Lower panels, logo and tray
  // On PanelCopyRight, in creation order.
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  TLogoImage* imgCP = nullptr;
  QLabel* Label11 = nullptr;  // the maker's contact address, a mail link
  QLabel* Label13 = nullptr;
  QToolButton* Button1 = nullptr;
  // On PanelPreView, under Memo1: the two pictures the logo alternates between.
  TImage* Image1 = nullptr;
  TImage* Image2 = nullptr;
  QTimer* Timer1 = nullptr;          // 5 s; runs while the about panel is open (and after)
  LogoReveal* logoReveal = nullptr;  // draws each change of imgCP's picture step by step
  TrayIcon* trayIcon = nullptr;      // the icon in the notification area
  QMenu* PopupMenu1 = nullptr;       // the icon's menu: N2 "还原", N1 "退出"
  QAction* N2 = nullptr;
  QAction* N1 = nullptr;

  // Builds the controls above, Timer1 and PopupMenu1 and wires the buttons that use them.
  void CreateLowerPanels();
  void CreateMemo();                       // by MakeTextControls
  static QStringList LowerPictureNames();  // the logo's two pictures
  void ShowLowerPictures(const Pictures& pictures);
  QObject* panelMouse_ = nullptr;  // the panels' clicks and double-clicks
  void CreateTrayMenu();
  void SpeedButton2Click();
  void BitBtn1Click();
  void PanelCopyRightDblClick();
  void Button1Click();
  void Label11Click();
  void EnableTimer1(bool enabled);
  void Timer1Timer();
  void LogoTransition(const TImage* source);
  void AddTrayIcon();
  void RemoveTrayIcon();
  void SpeedButton3Click();
  void ShowFromTray();  // a left press on the icon, and N2
  void N2Click();
  void N1Click();

  // Clipboard lookup
  // The clipboard-change notice (0x0308): passes it on to FNextViewer first, then selects
  // the dynasty and the era of every record whose era name is the copied text and shows
  // the window.
  void WMDrawClipboard(const ViewerMessage& message);
  // The chain-change notice (0x030D): keeps FNextViewer linked to the viewer after this one.
  void WMChangeCBChain(const ViewerMessage& message);
  // FNextViewer: the viewer after this window in the clipboard-viewer chain, 0 for none.
  ViewerHandle NextViewer() const;
  // This window's place in the chain; 0 before it joins.
  ViewerHandle ClipboardViewerHandle() const;

 private:
  void JoinClipboardChain();   // FormCreate's first step
  void LeaveClipboardChain();  // FormClose's first step
  void ShowForClipboard();
  std::unique_ptr<ClipboardViewer> clipboardViewer_;  // holds FNextViewer

 signals:
  // The window was closed: the program ends.
  void Closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 public:
  // Showing the window the first time also makes its text controls (MakeTextControls), once
  // the window is on screen.
  void setVisible(bool visible) override;

 private:
  void CreateControls();
  void ShowUpperPictures(const Pictures& pictures);
  void FillDynastyList();
  void ClearEmperorDisplay();
  void ShowEmperor(const EmperorDisplay& emperor);
  void PlaceAtScreenCentre();

  DragFilter* dragFilter_ = nullptr;
  // The tables of the start directory, read on a thread of their own while the controls are
  // built; FormCreate takes them where it would otherwise read them.
  std::string startDir_;
  std::future<ReferenceTables> tablesBeingRead_;
  QIcon programIcon_;  // the window's and the tray's, set on the window once it is shown
  bool placed_ = false;
  bool textControlsMade_ = false;
};

}  // namespace orrimel
