// The year-offset control: an integer field with up and down buttons.
//
// Its rules: the buttons and the Up and Down keys step the value by one; a value set through
// them or by program is clamped into [minimum, maximum], and so is the typed value when
// another control of the window takes the focus; nothing is clamped while minimum equals
// maximum. A text that is no integer reads as the minimum. Typed characters other than signs,
// digits, the locale's decimal separator and control characters are refused with a beep (Enter
// too); pasted text goes in unchecked. A held button repeats after 400 ms, then every 100 ms.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QLineEdit;
class QToolButton;

namespace orrimel {

class TSpinEdit : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 100;
  static constexpr int kButtonWidth = 15;

  // When the text field is made: with the control, or by MakeEditField(). A field lays its
  // text out as it is made, which needs the fonts; until it is made, the control keeps its text
  // and takes no input.
  enum class EditField { kNow, kLater };

  explicit TSpinEdit(QWidget* parent = nullptr, EditField when = EditField::kNow);

  // Makes the text field and its buttons, holding the control's text; nothing once made.
  void MakeEditField();

  // The text as an integer, or the minimum when the text is no integer.
  std::int32_t Value() const;
  // Shows the value, clamped; the text changes only if it differs.
  void SetValue(std::int32_t value);

  std::int32_t MinValue() const { return min_; }
  std::int32_t MaxValue() const { return max_; }
  // Setting a bound does not clamp the value.
  void SetMinValue(std::int32_t value) { min_ = value; }
  void SetMaxValue(std::int32_t value) { max_ = value; }

  void UpClick();
  void DownClick();

  // Null until the field is made.
  QLineEdit* Editor() const { return editor_; }
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

  // Whether a typed character passes (control characters other than Enter do).
  static bool IsValidChar(QChar c);

 signals:
  // The text changed, typed, pasted or set.
  void Changed();
  // A typed character was refused; the beep has sounded.
  void Refused();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class SpinEditText;

  std::int32_t CheckValue(std::int32_t value) const;
  QString Text() const;
  void PlaceField();
  void RefuseCharacter();
  // The field was left for another control of the window.
  void Exit();

  QLineEdit* editor_ = nullptr;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
  QString text_;  // the text while there is no field
  std::int32_t min_ = 0;
  std::int32_t max_ = 0;
};

}  // namespace orrimel
