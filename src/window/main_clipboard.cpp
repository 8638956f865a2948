// The clipboard lookup of TForm1: membership in the clipboard-viewer chain, and the notice
// that turns a copied era name into a selected era.
#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eras/era_name_script.h"
#include "lookup/clipboard_match.h"
#include "platform/clipboard_watch.h"
#include "window/converter.h"
#include "window/guarded_handler.h"
#include "window/main.h"

namespace orrimel {

void TForm1::JoinClipboardChain() {
  // Each notice is dispatched like a window message: an error ends that notice's handler
  // and shows the error box, and whoever sent it goes on.
  clipboardViewer_ = std::make_unique<ClipboardViewer>(
      DesktopClipboardChain(),
      ClipboardViewer::Handlers{GuardedHandler(this, &TForm1::WMDrawClipboard),
                                GuardedHandler(this, &TForm1::WMChangeCBChain)});
  // The notice sent on joining arrives now, before FNextViewer is stored and before the
  // dynasty box and the tables are filled: it selects nothing.
  clipboardViewer_->Join();
}

void TForm1::LeaveClipboardChain() {
  if (clipboardViewer_ && clipboardViewer_->Joined()) clipboardViewer_->Leave();
}

ViewerHandle TForm1::NextViewer() const {
  return clipboardViewer_ ? clipboardViewer_->NextViewer() : 0;
}

ViewerHandle TForm1::ClipboardViewerHandle() const {
  return clipboardViewer_ ? clipboardViewer_->Handle() : 0;
}

void TForm1::WMDrawClipboard(const ViewerMessage& message) {
  clipboardViewer_->PassOn(message);
  // No copied text names an era while there are no eras to name: so it is when the notice
  // sent on joining comes, before the tables are read. The clipboard is not read then, which
  // would wait for its owner to answer before the window could first appear.
  if (state_.NianHaoList.empty()) return;
  const std::optional<std::string> copied = ReadClipboardEraText(kEraNameCapacity);
  if (!copied) return;
  std::vector<ClipboardStep> steps = ClipboardLookup(
      *copied, state_.NianHaoList, converter_->DynastyItems(), converter_->EraItems());
  // A text that names no era is read once more in the era names' script, so that 貞觀
  // answers as 贞观; a text that names an era as it is stays as it is.
  if (steps.empty()) {
    // The era names' characters are gathered at the first such text, not while starting.
    if (!eraNameScript_) eraNameScript_.emplace(state_.NianHaoList);
    if (const std::optional<std::string> read = eraNameScript_->Read(*copied)) {
      steps = ClipboardLookup(*read, state_.NianHaoList, converter_->DynastyItems(),
                              converter_->EraItems());
    }
  }
  // Selecting by program is no change of a box: each box's handler is run here.
  for (const ClipboardStep& step : steps) {
    switch (step.kind) {
      case ClipboardStep::Kind::kSelectDynasty:
        converter_->ChooseDynasty(static_cast<int>(step.index));
        break;
      case ClipboardStep::Kind::kSelectEra:
        converter_->ChooseEra(static_cast<int>(step.index));
        break;
      case ClipboardStep::Kind::kShowWindow:
        ShowForClipboard();
        break;
    }
  }
}

void TForm1::WMChangeCBChain(const ViewerMessage& message) {
  clipboardViewer_->ChainChanged(message);
}

void TForm1::ShowForClipboard() {
  const bool wasActive = isActiveWindow();
  // Also out of the tray: a hidden window has no taskbar entry, and showing it brings both.
  // Without a notification area the window was minimised instead: it comes back the same.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  // A desktop that kept its input focus on this window while it was hidden sends no new
  // activation: without one the keys would reach no control, so activate it here.
  if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this) {
    QApplication::setActiveWindow(this);
  }
  if (wasActive) return;
  if (QWidget* last = focusWidget()) {
    last->setFocus(Qt::OtherFocusReason);
  } else {
    setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace orrimel
