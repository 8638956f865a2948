// The main window (the window unit `main`): a borderless window with the converter in its
// upper part and room for one lower panel below it. It owns its state and three parts, each
// working its own controls: the converter, the lower panels with the logo, and the icon in
// the notification area. The window itself builds the upper part, moves when dragged, closes,
// and answers the clipboard.
#pragma once

#include <QIcon>
#include <QWidget>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/clipboard_match.h"
#include "lookup/window_engine.h"
#include "platform/clipboard_viewer_chain.h"
#include "tables/reference_tables.h"
#include "window/form_geometry.h"
#include "window/form_state.h"
#include "window/window_style.h"

class QPainter;

namespace orrimel {

class DragFilter;
class TConverter;
class TLowerPanels;
class TTrayPart;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds every control and runs FormCreate. An error while the controls are built leaves
  // the constructor (the start-up error); an error inside FormCreate is reported in the
  // error box and only skips FormCreate's remaining steps.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // What the handlers remember: fresh with every window.
  const TFormState& State() const { return state_; }
  TFormState& State() { return state_; }

  // Event handlers. Each runs guarded where the window wires it: an error ends the handler
  // and shows the error box. Called directly, they raise.
  void FormCreate();
  void FormClose();
  void imgBGMouseDown(QWidget* control, Qt::MouseButton button, QPoint at);
  void imgBGMouseMove(QWidget* control, Qt::MouseButtons held, QPoint at);
  void SpeedButton1Click();

  // The handlers of the window's parts, as a user's action or a tick runs them.
  void cbbSelectDynastyChange();
  void cbbSelectAnnalsChange();
  void cbbSelectAnnalsDrawItem(QPainter& canvas, int index, const QRect& rect);
  void SpinEdit1Change();
  void SpeedButton2Click();
  void Timer1Timer();
  void RemoveTrayIcon();
  void N2Click();

  // Clipboard lookup
  // The clipboard-change notice (0x0308): passes it on to FNextViewer first, then selects
  // the dynasty and the era of every record whose era name is the copied text and shows
  // the window. A text that is no era name as it is goes to the era engine: a name in
  // another form runs the same steps for that name, a date selects its era and year (and
  // shows its day).
  void WMDrawClipboard(const ViewerMessage& message);
  // The chain-change notice (0x030D): keeps FNextViewer linked to the viewer after this one.
  void WMChangeCBChain(const ViewerMessage& message);
  // FNextViewer: the viewer after this window in the clipboard-viewer chain, 0 for none.
  ViewerHandle NextViewer() const;
  // This window's place in the chain; 0 before it joins.
  ViewerHandle ClipboardViewerHandle() const;
  // Empty when the tables were found; else what the window tells the user: where it looked
  // (UTF-8). The program shows it once the window is up.
  const std::string& TablesNotFound() const { return tablesNotFound_; }

  // Showing the window the first time also makes its text controls (MakeTextControls), once
  // the window is on screen.
  void setVisible(bool visible) override;

 signals:
  // The window was closed: the program ends.
  void Closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  // Makes the controls that lay out text as they are made: the edit fields of the dynasty box
  // and of the offset, and Memo1. Runs once, when the window is first shown (right after it is
  // on screen), or before, when a handler needs them.
  void MakeTextControls();
  void ShowUpperPictures(const Pictures& pictures);
  void PlaceAtScreenCentre();
  void JoinClipboardChain();   // FormCreate's first step
  void LeaveClipboardChain();  // FormClose's first step
  void ShowForClipboard();
  void RunClipboardSteps(const std::vector<ClipboardStep>& steps);
  // The steps for a copied text that is no era name as it is, read by the era engine;
  // shows a date's year and day once its era is selected.
  void AnswerCopiedText(std::u16string_view copied);
  std::optional<EraInView> EraShown() const;

  TFormState state_;  // before the parts, which hold on to it
  DragFilter* dragFilter_ = nullptr;
  std::unique_ptr<TConverter> converter_;
  std::unique_ptr<TLowerPanels> lowerPanels_;
  std::unique_ptr<TTrayPart> tray_;
  std::unique_ptr<ClipboardViewer> clipboardViewer_;  // holds FNextViewer
  // The era engine over the window's tables, made at the first copied text that needs it.
  std::unique_ptr<WindowEngine> engine_;
  // The tables of the start directory (or of where they were found), read on a thread of
  // their own while the controls are built; FormCreate takes them where it would otherwise
  // read them.
  std::string startDir_;
  std::string startTablesDir_;
  std::string tablesNotFound_;
  std::future<ReferenceTables> tablesBeingRead_;
  QIcon programIcon_;  // the window's and the tray's, set on the window once it is shown
  bool placed_ = false;
  bool textControlsMade_ = false;
};

}  // namespace orrimel
