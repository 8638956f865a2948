#include "window/dynasty_combo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "lookup/item_search.h"
#include "window/display_text.h"
#include "window/typed_text.h"

namespace orrimel {

namespace {

class OwnEdit {
 public:
  explicit OwnEdit(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
  ~OwnEdit() { flag_ = previous_; }
  OwnEdit(const OwnEdit&) = delete;
  OwnEdit& operator=(const OwnEdit&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

}  // namespace

TDynastyCombo::TDynastyCombo(QWidget* parent, EditField when) : QComboBox(parent) {
  // With a placeholder, the first item added to the empty box does not become its choice.
  // Otherwise its Chinese text would be laid out in the edit field, which costs the start of
  // the program a second font face, only for AddItems to clear it again. An editable box
  // never draws its placeholder: the edit field shows what is typed.
  setPlaceholderText(QStringLiteral(" "));
  connect(this, &QComboBox::activated, this, &TDynastyCombo::Changed);
  if (when == EditField::kNow) MakeEditField();
}

void TDynastyCombo::MakeEditField() {
  if (isEditable()) return;
  OwnEdit own(ownEdit_);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);  // the box completes by its own rule
  QLineEdit* edit = lineEdit();
  // Qt would pick the item matching the text when editing ends; the box keeps its
  // selection until the user picks or completion selects.
  disconnect(edit, SIGNAL(editingFinished()), this, nullptr);
  disconnect(edit, SIGNAL(returnPressed()), this, nullptr);
  connect(edit, &QLineEdit::textEdited, this, [this] {
    if (!ownEdit_) emit Changed();
  });
}

void TDynastyCombo::AddItems(const std::vector<std::string>& items) {
  OwnEdit own(ownEdit_);
  for (const std::string& item : items) {
    items_.push_back(item);
    addItem(ShowGbk(GbkText(item)));
  }
  setCurrentIndex(-1);
  setEditText(QString());
}

void TDynastyCombo::keyPressEvent(QKeyEvent* event) {
  if (TypesPrintableText(*event)) {
    TypeText(event->text());
    event->accept();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Backspace: {
      {
        OwnEdit own(ownEdit_);
        QComboBox::keyPressEvent(event);
      }
      emit Changed();
      return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();  // nothing to confirm: the text is already the box's text
      return;
    default:
      QComboBox::keyPressEvent(event);
  }
}

void TDynastyCombo::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (commit.isEmpty()) {
    QComboBox::inputMethodEvent(event);
    return;
  }
  {
    // End the composition without committing, then type what it committed.
    OwnEdit own(ownEdit_);
    QInputMethodEvent end(QString(), {});
    QComboBox::inputMethodEvent(&end);
  }
  TypeText(commit);
}

void TDynastyCombo::TypeText(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    TypeCharacter(text.mid(i, length));
    i += length - 1;
  }
}

void TDynastyCombo::TypeCharacter(const QString& character) {
  QLineEdit* edit = lineEdit();
  const QString typed =
      (edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text()) +
      character;
  const std::optional<GbkText> gbk = ReadGbk(typed);
  const int found = gbk ? FirstItemBeginningWith(items_, gbk->Bytes()) : -1;
  if (found < 0) {
    const QString before = edit->text();
    {
      OwnEdit own(ownEdit_);
      edit->insert(character);
    }
    if (edit->text() != before) emit Changed();
    return;
  }
  const bool selectsAnother = found != currentIndex();
  {
    OwnEdit own(ownEdit_);
    setCurrentIndex(found);
    const QString rest = itemText(found).mid(typed.size());
    edit->setText(typed + rest);
    edit->setSelection(static_cast<int>(typed.size()), static_cast<int>(rest.size()));
  }
  if (selectsAnother) emit Changed();
}

}  // namespace orrimel
