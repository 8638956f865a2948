// A label that shows a value beside its caption: the emperor's three fields and the converted
// year. A screen reader announces it by its caption (its accessible name) and reads the value
// through its text.
#pragma once

#include <QLabel>

namespace orrimel {

class TValueText : public QLabel {
  Q_OBJECT

 public:
  explicit TValueText(QWidget* parent = nullptr);
};

}  // namespace orrimel
