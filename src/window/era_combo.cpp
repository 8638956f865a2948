#include "window/era_combo.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "lookup/item_search.h"
#include "window/display_text.h"
#include "window/typed_text.h"

namespace orrimel {

void EraItemModel::SetItems(std::vector<std::string> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

int EraItemModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant EraItemModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const std::string& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return ShowGbk(GbkText(item));
    case kGbkRole:
      return QByteArray(item.data(), static_cast<qsizetype>(item.size()));
    default:
      return {};
  }
}

namespace {

// The items of the open list, drawn by the same handler as the closed box.
class EraItemDelegate : public QAbstractItemDelegate {
 public:
  explicit EraItemDelegate(TEraCombo* box) : QAbstractItemDelegate(box), box_(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    box_->PaintItem(*painter, index.row(), option.rect,
                    option.state.testFlag(QStyle::State_Selected),
                    option.state.testFlag(QStyle::State_HasFocus));
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), TEraCombo::kItemHeight};
  }

 private:
  TEraCombo* box_;
};

// The list drops down below the box, as many items as fit, and is never laid over the box
// as a menu of all items: that would measure every item each time it opens.
class DropDownStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

TEraCombo::TEraCombo(QWidget* parent) : QComboBox(parent), model_(new EraItemModel(this)) {
  auto* dropDown = new DropDownStyle;
  dropDown->setParent(this);
  setStyle(dropDown);
  steady_.start();
  clock_ = [this] { return steady_.elapsed(); };
  setModel(model_);
  setItemDelegate(new EraItemDelegate(this));
  if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
  setMaxVisibleItems(8);
  view()->installEventFilter(this);
  connect(this, &QComboBox::activated, this, &TEraCombo::Picked);
}

void TEraCombo::SetItems(std::vector<std::string> items) {
  model_->SetItems(std::move(items));
  setCurrentIndex(-1);
}

std::string TEraCombo::ItemText(int index) const {
  const auto& items = model_->Items();
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return {};
  return items[static_cast<std::size_t>(index)];
}

std::size_t TEraCombo::Occurrence(int index) const {
  const auto& items = model_->Items();
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return 0;
  const std::string& item = items[static_cast<std::size_t>(index)];
  std::size_t count = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(index); ++i) {
    if (items[i] == item) ++count;
  }
  return count;
}

void TEraCombo::PaintItem(QPainter& painter, int index, const QRect& rect, bool selected,
                          bool focused) const {
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  const QColor background = palette().color(selected ? QPalette::Highlight : QPalette::Base);
  const QColor text = palette().color(selected ? QPalette::HighlightedText : QPalette::Text);
  painter.setFont(font());
  painter.setPen(text);
  painter.setBrush(background);
  painter.setBackground(background);
  if (drawItem_) drawItem_(painter, index, rect);
  painter.restore();
  if (focused) {
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect;
    frame.backgroundColor = background;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
}

void TEraCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The closed box shows the selected item in the highlight colours while it has the focus.
  if (currentIndex() >= 0) {
    PaintItem(painter, currentIndex(), field, hasFocus(), hasFocus());
  } else {
    painter.fillRect(field, palette().color(QPalette::Base));
    if (hasFocus()) {
      QStyleOptionFocusRect frame;
      frame.initFrom(this);
      frame.rect = field;
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
  }
}

void TEraCombo::keyPressEvent(QKeyEvent* event) {
  if (TypesPrintableText(*event)) {
    TypeAhead(event->text());
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

// While the list is open, typed characters still search the box.
bool TEraCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (TypesPrintableText(*key)) {
      TypeAhead(key->text());
      view()->setCurrentIndex(model_->index(currentIndex(), 0));
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

void TEraCombo::TypeAhead(const QString& text) {
  const qint64 now = clock_();
  if (!typedBefore_ || now - lastTyped_ >= kTypeAheadMs) search_.clear();
  typedBefore_ = true;
  lastTyped_ = now;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString candidate = search_ + text.mid(i, length);
    i += length - 1;
    const std::optional<GbkText> gbk = ReadGbk(candidate);
    const int found = gbk ? FirstItemBeginningWith(model_->Items(), gbk->Bytes()) : -1;
    if (found < 0) continue;  // the search text stays as it was
    search_ = candidate;
    if (found != currentIndex()) {
      setCurrentIndex(found);
      emit Picked();
    }
  }
}

}  // namespace orrimel
