// A control of the window's upper part by its object name, for the part of the window that
// works it.
#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace orrimel {

// The direct child of `form` named `name`, as a `Control`; throws when there is none of that
// kind (the window is then built wrong, and starting it fails).
template <class Control>
Control* NamedChild(const QWidget& form, const char* name) {
  auto* control = dynamic_cast<Control*>(
      form.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly));
  if (!control) throw std::logic_error(std::string("The window has no control ") + name);
  return control;
}

}  // namespace orrimel
