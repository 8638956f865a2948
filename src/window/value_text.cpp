/*
 * Lets a screen reader query a value label as text, which goes beyond the plain static-text role.
 * Constructing the first label installs a factory, and when Qt wants the accessible interface of
 * an object, that factory answers for this label class and declines the rest. The interface keeps
 * no copy of the value: each query reads the label's text at that moment.
 */
#include "window/value_text.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

namespace orrimel {

namespace {

// Named by its caption, its value as a read-only text without selection or caret.
class ValueTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ValueTextAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The object has two bases, so the cast must pick the text interface: a void pointer made from
    // plain `this` would address the wrong one.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Value();
    return QAccessibleWidget::text(kind);
  }

  // `end` is exclusive: 2 and 5 give the characters at 2, 3 and 4.
  QString text(int start, int end) const override { return Value().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Value().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QString Value() const { return static_cast<const QLabel*>(widget())->text(); }
};

QAccessibleInterface* ValueTextFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(TValueText::staticMetaObject.className()) && object &&
      object->isWidgetType()) {
    return new ValueTextAccessible(static_cast<QLabel*>(object));
  }
  // Null leaves the object to the other factories.
  return nullptr;
}

}  // namespace

TValueText::TValueText(QWidget* parent) : QLabel(parent) {
  // A local static runs its initialiser once, however many labels are built.
  static const bool installed = [] {
    QAccessible::installFactory(ValueTextFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace orrimel
