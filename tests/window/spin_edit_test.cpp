// The year-offset control's rules, driven through the real widget: steps by buttons and keys,
// clamping and its exceptions, the value of a text that is no integer, refused characters,
// unchecked paste and the held button's repeat.
#include "window/spin_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "window/form_fixture.h"

using orrimel::TSpinEdit;
namespace fx = orrimel::formtest;

namespace {

enum class Action { UpButton, DownButton, UpKey, DownKey, SetValue, LeaveInWindow, LeaveWindow };

}  // namespace

Q_DECLARE_METATYPE(Action)

class SpinEditTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void steps_data();
  void steps();
  void typedCharacters_data();
  void typedCharacters();
  void pasteGoesInUnchecked();
  void changeSignalsOnlyRealChanges();
  void heldButtonRepeats();
  void aFieldMadeLaterHoldsTheValue();

 private:
  // The field with a second control in the same window, to take the focus from it.
  std::unique_ptr<QWidget> window_;
  TSpinEdit* spin_ = nullptr;
  QLineEdit* other_ = nullptr;
};

void SpinEditTest::init() {
  window_ = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window_.get());
  spin_ = new TSpinEdit(window_.get());
  spin_->setFixedSize(43, 28);
  other_ = new QLineEdit(window_.get());
  layout->addWidget(spin_);
  layout->addWidget(other_);
  QVERIFY(fx::ShowActive(window_.get()));
  spin_->Editor()->setFocus();
  QTRY_VERIFY(spin_->Editor()->hasFocus());
}

void SpinEditTest::cleanup() { window_.reset(); }

void SpinEditTest::steps_data() {
  QTest::addColumn<int>("minimum");
  QTest::addColumn<int>("maximum");
  QTest::addColumn<QString>("text");
  QTest::addColumn<Action>("action");
  QTest::addColumn<int>("argument");
  QTest::addColumn<QString>("expected");

  using A = Action;
  // Buttons and keys step by one and clamp.
  QTest::newRow("up button") << 1 << 5 << "3" << A::UpButton << 0 << "4";
  QTest::newRow("down button") << 1 << 5 << "3" << A::DownButton << 0 << "2";
  QTest::newRow("up key") << 1 << 5 << "3" << A::UpKey << 0 << "4";
  QTest::newRow("down key") << 1 << 5 << "3" << A::DownKey << 0 << "2";
  QTest::newRow("up at maximum") << 1 << 5 << "5" << A::UpButton << 0 << "5";
  QTest::newRow("down at minimum") << 1 << 5 << "1" << A::DownKey << 0 << "1";
  QTest::newRow("up from typed 9 clamps") << 1 << 5 << "9" << A::UpButton << 0 << "5";
  // Text that is no integer reads as the minimum; the integer rule takes hexadecimal.
  QTest::newRow("up from letters") << 1 << 5 << "abc" << A::UpButton << 0 << "2";
  QTest::newRow("up from empty") << 3 << 9 << "" << A::UpKey << 0 << "4";
  QTest::newRow("up from $A") << 1 << 61 << "$A" << A::UpButton << 0 << "11";
  QTest::newRow("trailing blank is no integer") << 1 << 61 << "7 " << A::UpKey << 0 << "2";
  // Setting by program clamps.
  QTest::newRow("set above") << 1 << 23 << "1" << A::SetValue << 99 << "23";
  QTest::newRow("set below") << 1 << 23 << "7" << A::SetValue << -3 << "1";
  // Equal bounds clamp nothing.
  QTest::newRow("one-year era counts up") << 1 << 1 << "1" << A::UpButton << 0 << "2";
  QTest::newRow("one-year era counts down") << 1 << 1 << "1" << A::DownKey << 0 << "0";
  QTest::newRow("one-year era set") << 1 << 1 << "1" << A::SetValue << 99 << "99";
  QTest::newRow("one-year era left") << 1 << 1 << "9" << A::LeaveInWindow << 0 << "9";
  // A maximum below the minimum: the minimum test comes first, then the maximum.
  QTest::newRow("maximum 0, up") << 1 << 0 << "0" << A::UpButton << 0 << "0";
  QTest::newRow("maximum 0, left") << 1 << 0 << "1" << A::LeaveInWindow << 0 << "0";
  // Leaving for another control of the window clamps a typed value; text that is no integer
  // stays; leaving the window clamps nothing.
  QTest::newRow("left above") << 1 << 5 << "9" << A::LeaveInWindow << 0 << "5";
  QTest::newRow("left below") << 1 << 5 << "-4" << A::LeaveInWindow << 0 << "1";
  QTest::newRow("left with letters") << 1 << 5 << "abc" << A::LeaveInWindow << 0 << "abc";
  QTest::newRow("left empty") << 1 << 5 << "" << A::LeaveInWindow << 0 << "";
  QTest::newRow("window left") << 1 << 5 << "9" << A::LeaveWindow << 0 << "9";
}

void SpinEditTest::steps() {
  QFETCH(int, minimum);
  QFETCH(int, maximum);
  QFETCH(QString, text);
  QFETCH(Action, action);
  QFETCH(int, argument);
  QFETCH(QString, expected);

  spin_->SetMinValue(minimum);
  spin_->SetMaxValue(maximum);
  spin_->Editor()->setText(text);
  std::unique_ptr<QWidget> elsewhere;
  switch (action) {
    case Action::UpButton:
      QTest::mouseClick(spin_->UpButton(), Qt::LeftButton);
      break;
    case Action::DownButton:
      QTest::mouseClick(spin_->DownButton(), Qt::LeftButton);
      break;
    case Action::UpKey:
      fx::PressKey(window_.get(), Qt::Key_Up);
      break;
    case Action::DownKey:
      fx::PressKey(window_.get(), Qt::Key_Down);
      break;
    case Action::SetValue:
      spin_->SetValue(argument);
      break;
    case Action::LeaveInWindow:
      other_->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(other_->hasFocus());
      break;
    case Action::LeaveWindow:
      elsewhere = std::make_unique<QLineEdit>();
      QVERIFY(fx::ShowActive(elsewhere.get()));
      elsewhere->setFocus();
      QTRY_VERIFY(elsewhere->hasFocus());
      QVERIFY(!spin_->Editor()->hasFocus());
      break;
  }
  QCOMPARE(spin_->Editor()->text(), expected);
}

void SpinEditTest::typedCharacters_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<int>("refusals");

  const QString separator = QLocale().decimalPoint();
  QTest::newRow("digits and signs") << "+-09"
                                    << "1+-09" << 0;
  QTest::newRow("decimal separator") << separator << QString("1" + separator) << 0;
  QTest::newRow("letter") << "a"
                          << "1" << 1;
  QTest::newRow("blank") << " "
                         << "1" << 1;
  QTest::newRow("wide digit") << QStringLiteral(u"３") << "1" << 1;
  QTest::newRow("mixed") << "2x3"
                         << "123" << 1;
}

void SpinEditTest::typedCharacters() {
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  QFETCH(int, refusals);

  spin_->Editor()->setText(QStringLiteral("1"));
  QSignalSpy refused(spin_, &TSpinEdit::Refused);
  fx::Type(window_.get(), typed);
  QCOMPARE(spin_->Editor()->text(), expected);
  QCOMPARE(refused.count(), refusals);
}

void SpinEditTest::pasteGoesInUnchecked() {
  spin_->Editor()->setText(QStringLiteral("1"));
  QSignalSpy refused(spin_, &TSpinEdit::Refused);
  // Enter is refused; Backspace and the paste shortcut are control characters and pass.
  fx::PressKey(window_.get(), Qt::Key_Return);
  QCOMPARE(refused.count(), 1);
  fx::PressKey(window_.get(), Qt::Key_Backspace);
  QCOMPARE(spin_->Editor()->text(), QString());
  QApplication::clipboard()->setText(QStringLiteral(u"元年 x"));
  fx::PressKey(window_.get(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(spin_->Editor()->text(), QStringLiteral(u"元年 x"));
  QCOMPARE(refused.count(), 1);
  QCOMPARE(spin_->Value(), spin_->MinValue());
}

void SpinEditTest::changeSignalsOnlyRealChanges() {
  spin_->SetMinValue(1);
  spin_->SetMaxValue(10);
  spin_->SetValue(1);
  QSignalSpy changed(spin_, &TSpinEdit::Changed);
  spin_->SetValue(1);
  QCOMPARE(changed.count(), 0);
  spin_->SetValue(12);  // clamps to 10: one change
  QCOMPARE(changed.count(), 1);
  QTest::mouseClick(spin_->UpButton(), Qt::LeftButton);  // stays 10: no change
  QCOMPARE(changed.count(), 1);
  fx::Type(window_.get(), QStringLiteral("0"));  // typing changes the text: "100"
  QCOMPARE(changed.count(), 2);
}

// Before its field is made the control keeps its value and signals its changes; the field,
// made later, shows that value, and making it is no change.
void SpinEditTest::aFieldMadeLaterHoldsTheValue() {
  TSpinEdit later(nullptr, TSpinEdit::EditField::kLater);
  QCOMPARE(later.Editor(), nullptr);
  later.SetMinValue(1);
  later.SetMaxValue(61);
  QSignalSpy changed(&later, &TSpinEdit::Changed);
  later.SetValue(70);  // clamped
  QCOMPARE(later.Value(), 61);
  later.SetValue(61);
  QCOMPARE(changed.count(), 1);
  later.MakeEditField();
  QVERIFY(later.Editor());
  QCOMPARE(later.Editor()->text(), QStringLiteral("61"));
  QCOMPARE(later.focusProxy(), later.Editor());
  QCOMPARE(changed.count(), 1);
  later.MakeEditField();  // once only
  QCOMPARE(later.findChildren<QLineEdit*>().size(), 1);
  later.UpButton()->click();  // 61 is the maximum
  later.DownButton()->click();
  QCOMPARE(later.Value(), 60);
  QCOMPARE(changed.count(), 2);
}

void SpinEditTest::heldButtonRepeats() {
  for (QToolButton* button : {spin_->UpButton(), spin_->DownButton()}) {
    QVERIFY(button->autoRepeat());
    QCOMPARE(button->autoRepeatDelay(), 400);
    QCOMPARE(button->autoRepeatInterval(), 100);
  }
  spin_->SetMinValue(1);
  spin_->SetMaxValue(1000);
  spin_->SetValue(1);
  // The arrows take the focus into the field, as a click on its text would.
  other_->setFocus();
  QTRY_VERIFY(other_->hasFocus());
  QTest::mousePress(spin_->UpButton(), Qt::LeftButton);
  QVERIFY(spin_->Editor()->hasFocus());
  QCOMPARE(spin_->Value(), 1);  // a press alone does not step
  QTRY_VERIFY(spin_->Value() >= 4);
  QTest::mouseRelease(spin_->UpButton(), Qt::LeftButton);
  const int released = spin_->Value();
  QTest::qWait(300);
  QCOMPARE(spin_->Value(), released);
}

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
