// The converter: the upper part of the window at work. The dynasty box lists the eras of the
// chosen dynasty, the era box chooses one, the offset turns the year within it, the labels
// beside them show the era's range and the year of the Common Era, and the emperor display
// shows who reigned then: his dynasty, temple name and personal name in the three fields, his
// reign and biography in Memo1 on the intro panel.
#pragma once

#include <QObject>
#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lookup/emperor_display.h"
#include "lookup/encoded_text.h"
#include "window/form_state.h"

class QFrame;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QWidget;

namespace orrimel {

class TDynastyCombo;
class TEraCombo;
class TSpinEdit;

class TConverter : public QObject {
 public:
  // Takes its controls from the upper part of `form`, built already, and wires their
  // handlers. It reads the tables from `state` and keeps the chosen dynasty and era there.
  // `needTextControls` makes the window's text controls when a handler needs them before the
  // window is first shown.
  TConverter(QWidget& form, TFormState& state, std::function<void()> needTextControls);
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  // The dynasty box's items; the box keeps no selection.
  void FillDynastyList();

  // The converter's text controls, made by the window's MakeTextControls in this order. The
  // edit fields of the dynasty box and of the offset; returns the offset's text field, which
  // drags the window.
  QWidget* MakeEditFields();
  // Memo1 on the intro panel; returned for that panel to close on a double-click and show.
  QPlainTextEdit* MakeBiography();

  // Event handlers; each runs guarded where it is wired.
  void cbbSelectDynastyChange();
  void cbbSelectAnnalsChange();
  void cbbSelectAnnalsDrawItem(QPainter& canvas, int index, const QRect& rect);
  void SpinEdit1Change();

  // The clipboard lookup's view of the boxes: their items (GBK), and choosing an item by
  // program, which is no change of the box, so the box's handler is run here.
  const std::vector<std::string>& DynastyItems() const;
  const std::vector<std::string>& EraItems() const;
  void ChooseDynasty(int index);
  void ChooseEra(int index);
  // The era item chosen (GBK), nothing when none is; the year within it the offset shows.
  std::optional<std::string> ChosenEraItem() const;
  std::int64_t YearInEra() const;
  // A copied date, its era chosen already: turns the offset to its year (past the era's
  // recorded end too, then noted) and shows its day (empty for none) in the day tab,
  // with the notes on it as its tooltip. Changing the dynasty, the era or the offset takes
  // the tab away again: it is that date's.
  void ShowCopiedDate(std::int64_t yearInEra, const Utf8Text& day, const Utf8Text& notes);

 private:
  void ClearEmperorDisplay();
  void HideDayTab();
  void ShowEmperor(const EmperorDisplay& emperor);

  QWidget& form_;
  TFormState& state_;
  std::function<void()> needTextControls_;

  TDynastyCombo* dynastyBox_ = nullptr;   // cbbSelectDynasty
  TEraCombo* eraBox_ = nullptr;           // cbbSelectAnnals
  TSpinEdit* yearInEra_ = nullptr;        // SpinEdit1, the offset
  QLabel* yearRangeLabel_ = nullptr;      // labelYearRange: "(1-23)"
  QLabel* commonEraYearLabel_ = nullptr;  // Label14: "公元629年"
  QLabel* emperorDynastyText_ = nullptr;  // StaticText3
  QLabel* templeNameText_ = nullptr;      // StaticText2
  QLabel* personalNameText_ = nullptr;    // StaticText1
  QLabel* dayTab_ = nullptr;              // labelDay: the day of a copied whole date
  QFrame* biographyPanel_ = nullptr;      // PanelPreView, the intro panel Memo1 lies on
  QPlainTextEdit* biography_ = nullptr;   // Memo1; null until the text controls are made
};

}  // namespace orrimel
