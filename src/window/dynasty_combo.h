// The dynasty box: an editable drop-down list that completes typed text.
//
// When the text typed so far (the text before the marked part, plus the new character) is the
// beginning of an item, the box selects the first such item and shows the typed part followed
// by the rest of that item, the rest marked. That counts as a change only when it selected
// another item. Typed text that begins no item goes in as typed; that, a Backspace, a paste or
// any other edit by the user counts as a change, and so does picking an item from the list.
// Selecting an item by program is no change.
#pragma once

#include <QComboBox>
#include <string>
#include <vector>

namespace orrimel {

class TDynastyCombo : public QComboBox {
  Q_OBJECT

 public:
  // When the edit field is made: with the box, or by MakeEditField(). A field lays its text
  // out as it is made, which needs the fonts; until it is made, the box is a list with no text.
  enum class EditField { kNow, kLater };

  explicit TDynastyCombo(QWidget* parent = nullptr, EditField when = EditField::kNow);

  // Makes the box editable, its text empty; nothing once made.
  void MakeEditField();

  // Appends items (GBK) in order; the box keeps no selection and an empty text.
  void AddItems(const std::vector<std::string>& items);
  const std::vector<std::string>& Items() const { return items_; }

 signals:
  void Changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void TypeCharacter(const QString& character);
  void TypeText(const QString& text);

  std::vector<std::string> items_;
  // Set while the box edits its own text, so that the edit is not taken for the user's.
  bool ownEdit_ = false;
};

}  // namespace orrimel
