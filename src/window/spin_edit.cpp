#include "window/spin_edit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include "text/int_conversion.h"
#include "window/display_text.h"

namespace orrimel {

// The text part: steps on Up and Down, checks every typed character.
class SpinEditText : public QLineEdit {
 public:
  explicit SpinEditText(TSpinEdit* owner) : QLineEdit(owner), owner_(owner) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Up) {
      owner_->UpClick();
      event->accept();
      return;
    }
    if (event->key() == Qt::Key_Down) {
      owner_->DownClick();
      event->accept();
      return;
    }
    if (!AllTypedCharactersValid(*event)) {
      owner_->RefuseCharacter();
      event->accept();
      return;
    }
    QLineEdit::keyPressEvent(event);
  }

  // Text from an input method counts as typed, one character at a time.
  void inputMethodEvent(QInputMethodEvent* event) override {
    const QString commit = event->commitString();
    QString accepted;
    for (QChar c : commit) {
      if (TSpinEdit::IsValidChar(c)) accepted += c;
    }
    if (accepted.size() == commit.size()) {
      QLineEdit::inputMethodEvent(event);
      return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    owner_->RefuseCharacter();
  }

 private:
  // Keys that type no character (Delete, arrows, function keys) and Alt combinations pass, and
  // so do Control combinations, which type control characters (the clipboard shortcuts); Enter
  // types a carriage return, which is refused.
  static bool AllTypedCharactersValid(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return false;
    if (event.key() == Qt::Key_Delete ||
        (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
      return true;
    }
    for (QChar c : event.text()) {
      if (!TSpinEdit::IsValidChar(c)) return false;
    }
    return true;
  }

  TSpinEdit* owner_;
};

TSpinEdit::TSpinEdit(QWidget* parent, EditField when) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);  // the field's, which takes the focus for the control
  // Leaving counts only when another control of this window takes the focus: not when the
  // window is deactivated or a message box opens.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (editor_ && old == editor_ && now && now != editor_ && now->window() == window()) Exit();
  });
  if (when == EditField::kNow) MakeEditField();
}

void TSpinEdit::MakeEditField() {
  if (editor_) return;
  editor_ = new SpinEditText(this);
  up_ = new QToolButton(editor_);
  down_ = new QToolButton(editor_);
  editor_->setObjectName(QStringLiteral("Editor"));
  up_->setObjectName(QStringLiteral("UpButton"));
  down_->setObjectName(QStringLiteral("DownButton"));
  editor_->setText(text_);
  // A widget made joins its window's tab order at the end; the field belongs right after its
  // control, which hands the focus to it.
  QWidget::setTabOrder(this, editor_);
  setFocusProxy(editor_);
  setFocusPolicy(editor_->focusPolicy());
  editor_->setTextMargins(0, 0, kButtonWidth, 0);

  for (QToolButton* button : {up_, down_}) {
    button->setArrowType(button == up_ ? Qt::UpArrow : Qt::DownArrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kRepeatDelayMs);
    button->setAutoRepeatInterval(kRepeatIntervalMs);
    button->setCursor(Qt::ArrowCursor);
    // Pressing an arrow moves the focus into the field, as clicking its text does.
    connect(button, &QToolButton::pressed, editor_,
            [this] { editor_->setFocus(Qt::MouseFocusReason); });
  }
  connect(up_, &QToolButton::clicked, this, &TSpinEdit::UpClick);
  connect(down_, &QToolButton::clicked, this, &TSpinEdit::DownClick);
  connect(editor_, &QLineEdit::textChanged, this, &TSpinEdit::Changed);
  PlaceField();
  if (isVisible()) editor_->show();  // a child made after its parent is shown stays hidden
}

bool TSpinEdit::IsValidChar(QChar c) {
  static const QString kAllowed = QStringLiteral("+-0123456789");
  const QString separator = QLocale().decimalPoint();
  if (kAllowed.contains(c) || (separator.size() == 1 && separator.front() == c)) return true;
  return c.unicode() < 32 && c != QLatin1Char('\r');
}

std::int32_t TSpinEdit::Value() const {
  std::int32_t value = 0;
  const std::optional<GbkText> gbk = ReadGbk(Text());
  return gbk && TryStrToInt(gbk->Bytes(), value) ? value : min_;
}

std::int32_t TSpinEdit::CheckValue(std::int32_t value) const {
  if (max_ == min_) return value;
  if (value < min_) return min_;
  if (value > max_) return max_;
  return value;
}

void TSpinEdit::SetValue(std::int32_t value) {
  const QString text = QString::number(CheckValue(value));
  if (Text() == text) return;
  if (editor_) {
    editor_->setText(text);
  } else {
    text_ = text;
    emit Changed();
  }
}

QString TSpinEdit::Text() const { return editor_ ? editor_->text() : text_; }

namespace {
// Steps wrap at the ends of the 32-bit range instead of overflowing.
std::int32_t Step(std::int32_t value, std::int32_t by) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                   static_cast<std::uint32_t>(by));
}
}  // namespace

void TSpinEdit::UpClick() { SetValue(Step(Value(), 1)); }
void TSpinEdit::DownClick() { SetValue(Step(Value(), -1)); }

void TSpinEdit::RefuseCharacter() {
  QApplication::beep();
  emit Refused();
}

void TSpinEdit::Exit() {
  const std::int32_t value = Value();
  if (CheckValue(value) != value) SetValue(value);
}

void TSpinEdit::resizeEvent(QResizeEvent*) { PlaceField(); }

void TSpinEdit::PlaceField() {
  if (!editor_) return;
  editor_->setGeometry(rect());
  // The arrows sit inside the field's two-pixel border, one above the other.
  const int inner = height() - 4;
  const int x = width() - 2 - kButtonWidth;
  up_->setGeometry(x, 2, kButtonWidth, inner / 2);
  down_->setGeometry(x, 2 + inner / 2, kButtonWidth, inner - inner / 2);
}

}  // namespace orrimel
