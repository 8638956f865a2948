// The clipboard lookup of TForm1: membership in the clipboard-viewer chain, and the notice
// that turns a copied era name into a selected era.
#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lookup/clipboard_match.h"
#include "lookup/copied_date.h"
#include "lookup/era_selection.h"
#include "platform/clipboard_text.h"
#include "platform/clipboard_watch.h"
#include "text/gbk_codec.h"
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
  // Enough of the text for the longest date the engine is given (a character may take two
  // units), and for the longest era name in GBK.
  const std::optional<std::u16string> copied =
      ReadClipboardTextHead(std::max(2 * kLongestCopiedDate, kEraNameCapacity));
  if (!copied) return;
  // An era name as it is, compared byte for byte in GBK.
  if (const std::optional<std::string> gbk = ClipboardEraText(*copied, kEraNameCapacity)) {
    const std::vector<ClipboardStep> steps = ClipboardLookup(
        *gbk, state_.NianHaoList, converter_->DynastyItems(), converter_->EraItems());
    if (!steps.empty()) return RunClipboardSteps(steps);
  }
  AnswerCopiedText(*copied);
}

void TForm1::RunClipboardSteps(const std::vector<ClipboardStep>& steps) {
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

std::optional<EraInView> TForm1::EraShown() const {
  const std::optional<std::string> item = converter_->ChosenEraItem();
  if (!item) return std::nullopt;
  const EraItemParts parts = SplitEraItem(*item);
  return EraInView{GbkToUtf8(parts.EraName), GbkToUtf8(parts.DynastyName), converter_->YearInEra()};
}

void TForm1::AnswerCopiedText(std::u16string_view copied) {
  std::optional<CopiedDate> date;
  try {
    // The engine is made at the first text that needs it, not while the window starts.
    if (!engine_) {
      engine_ = std::make_unique<WindowEngine>(
          ReferenceTables{state_.DiWangList, state_.NianHaoList}, state_.TablesDir);
    }
    date = engine_->Reader().Read(copied, EraShown());
  } catch (const std::exception&) {
    // A copied text that the engine cannot read is no date to the window, as any other;
    // the errors the user is told of are those of the boxes' own handlers below.
    return;
  }
  if (!date) return;
  const DateAnswer& reading = date->reading;
  // A name in another form is that name copied: the steps of an exactly copied name.
  if (date->kind == CopiedDate::Kind::kEraName) {
    return RunClipboardSteps(ClipboardLookup(reading.record->nameGbk, state_.NianHaoList,
                                             converter_->DynastyItems(), converter_->EraItems()));
  }
  const std::optional<TableEra> era = TableEraOf(*reading.record, reading.answer.yearInEra,
                                                 reading.answer.year, state_.NianHaoList);
  if (!era) return;
  std::vector<ClipboardStep> steps = RecordSteps(
      era->record, state_.NianHaoList, converter_->DynastyItems(), converter_->EraItems());
  if (steps.empty()) return;
  // The year and the day go in once the era is chosen, before the window shows.
  steps.pop_back();
  RunClipboardSteps(steps);
  converter_->ShowCopiedDate(era->yearInEra, DayShown(reading), ReadingNotes(reading));
  ShowForClipboard();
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
