#include "window/converter.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <optional>
#include <utility>

#include "lookup/dynasty_list.h"
#include "lookup/era_selection.h"
#include "lookup/gbk_texts.h"
#include "window/display_text.h"
#include "window/dynasty_combo.h"
#include "window/era_combo.h"
#include "window/guarded_handler.h"
#include "window/named_child.h"
#include "window/spin_edit.h"
#include "window/window_style.h"

namespace orrimel {

namespace {

// The day tab's right edge and top, on the frame's top edge as the program's name is.
constexpr int kDayTabRight = 341;
constexpr int kDayTabTop = 3;

// The era box tells of the other eras of its name, to the eye and to a screen reader alike.
void ShowOtherEras(QWidget& eraBox, const Utf8Text& others) {
  const QString text = ShowUtf8(others);
  eraBox.setToolTip(text);
  eraBox.setAccessibleDescription(text);
}

}  // namespace

TConverter::TConverter(QWidget& form, TFormState& state, std::function<void()> needTextControls)
    : form_(form), state_(state), needTextControls_(std::move(needTextControls)) {
  dynastyBox_ = NamedChild<TDynastyCombo>(form, "cbbSelectDynasty");
  eraBox_ = NamedChild<TEraCombo>(form, "cbbSelectAnnals");
  yearInEra_ = NamedChild<TSpinEdit>(form, "SpinEdit1");
  yearRangeLabel_ = NamedChild<QLabel>(form, "labelYearRange");
  commonEraYearLabel_ = NamedChild<QLabel>(form, "Label14");
  emperorDynastyText_ = NamedChild<QLabel>(form, "StaticText3");
  templeNameText_ = NamedChild<QLabel>(form, "StaticText2");
  personalNameText_ = NamedChild<QLabel>(form, "StaticText1");
  biographyPanel_ = NamedChild<QFrame>(form, "PanelPreView");

  // The day of a copied whole date, on the frame's top edge at the right, in the face and
  // colours of the program's name at the left: where the eye falls first. Shown only with a
  // day.
  dayTab_ = new QLabel(&form);
  dayTab_->setObjectName(QStringLiteral("labelDay"));
  dayTab_->setTextFormat(Qt::PlainText);
  dayTab_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  dayTab_->setFont(FontOf(kSongTi, 15));
  Colour(dayTab_, Qt::white, QColor(128, 0, 0));
  dayTab_->hide();

  yearInEra_->SetMinValue(1);
  yearInEra_->SetMaxValue(61);
  yearInEra_->SetValue(1);

  connect(dynastyBox_, &TDynastyCombo::Changed, this,
          GuardedHandler(this, &TConverter::cbbSelectDynastyChange));
  connect(eraBox_, &TEraCombo::Picked, this,
          GuardedHandler(this, &TConverter::cbbSelectAnnalsChange));
  eraBox_->SetDrawItem(GuardedHandler(this, &TConverter::cbbSelectAnnalsDrawItem));
  connect(yearInEra_, &TSpinEdit::Changed, this,
          GuardedHandler(this, &TConverter::SpinEdit1Change));
}

void TConverter::FillDynastyList() {
  dynastyBox_->AddItems({kDynastyItems.begin(), kDynastyItems.end()});
}

QWidget* TConverter::MakeEditFields() {
  dynastyBox_->MakeEditField();
  yearInEra_->MakeEditField();
  // The text fields inside the boxes are announced by the boxes' captions too.
  dynastyBox_->lineEdit()->setAccessibleName(dynastyBox_->accessibleName());
  yearInEra_->Editor()->setAccessibleName(yearInEra_->accessibleName());
  yearInEra_->UpButton()->setAccessibleName(QStringLiteral(u"增加"));
  yearInEra_->DownButton()->setAccessibleName(QStringLiteral(u"减少"));
  return yearInEra_->Editor();
}

QPlainTextEdit* TConverter::MakeBiography() {
  // Made apart from its panel in its own face: the memo lays its text out as it is made and
  // again in every face it is given, and would otherwise take the panel's face first.
  biography_ = new QPlainTextEdit;
  biography_->setObjectName(QStringLiteral("Memo1"));
  // The biography keeps the Ming face alone: the taller line of the sans face, which draws the
  // Latin letters of the labels, would show two lines fewer of it.
  biography_->setFont(FontOf(kMingFace, 15));
  biography_->setParent(biographyPanel_);
  biography_->setGeometry(2, 2, 348, 136);
  biography_->setReadOnly(true);
  biography_->setFrameStyle(QFrame::NoFrame);
  biography_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  biography_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  biography_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Colour(biography_, Qt::black, std::nullopt);
  // The emperor's reign and biography: what the button that opens it reads.
  biography_->setAccessibleName(NamedChild<QPushButton>(form_, "BitBtn1")->text());
  return biography_;
}

void TConverter::cbbSelectDynastyChange() {
  const QString text = dynastyBox_->currentText();
  if (text.isEmpty()) return;
  std::vector<std::string> items;
  // A text without a GBK form begins no dynasty's name: the era list stays empty.
  if (const std::optional<GbkText> gbk = ReadGbk(text)) {
    if (std::optional<DynastyChoice> choice = ChangeDynasty(gbk->Bytes(), state_.NianHaoList)) {
      state_.DynastyKey = std::move(choice->DynastyKey);
      items = std::move(choice->eraItems);
    }
  }
  eraBox_->SetItems({});
  ClearEmperorDisplay();
  HideDayTab();
  ShowOtherEras(*eraBox_, {});
  eraBox_->SetItems(std::move(items));
}

void TConverter::cbbSelectAnnalsChange() {
  if (dynastyBox_->currentText().isEmpty()) return;
  const int index = eraBox_->currentIndex();
  const std::string item = eraBox_->ItemText(index);
  const EraChoice choice = SelectEra(item, eraBox_->Occurrence(index), state_.NianHaoList);
  if (choice.found) {
    if (choice.startConverted) state_.EraStartYear = choice.startYear;
    if (choice.error) throw *choice.error;
    state_.EraEndYear = choice.endYear;
    state_.EraSpan = choice.span;
    yearInEra_->SetValue(1);
    yearInEra_->SetMaxValue(static_cast<std::int32_t>(choice.maximum));
    yearRangeLabel_->setText(ShowUtf8(choice.rangeLabel));
    commonEraYearLabel_->setText(ShowUtf8(choice.yearLabel));
    ShowOtherEras(*eraBox_, OtherErasOfName(item, state_.NianHaoList));
  }
  HideDayTab();
  ClearEmperorDisplay();
  const std::optional<EmperorDisplay> emperor = FindReigningEmperor(
      SplitEraItem(item).DynastyName, state_.EraStartYear, state_.EraEndYear, state_.DiWangList);
  if (emperor) ShowEmperor(*emperor);
}

void TConverter::cbbSelectAnnalsDrawItem(QPainter& canvas, int index, const QRect& rect) {
  canvas.fillRect(rect, canvas.brush());
  const std::string item = eraBox_->ItemText(index);
  const QString text = ShowGbk(DrawnEraText(item));
  // The text's cell (its advance by the font's height, from left + 2, top + 1) is opaque in
  // the brush colour, the text in the pen colour over it.
  const QFontMetrics metrics(canvas.font());
  const QPoint cell(rect.left() + 2, rect.top() + 1);
  canvas.fillRect(QRect(cell, QSize(metrics.horizontalAdvance(text), metrics.height())),
                  canvas.background());
  canvas.drawText(cell + QPoint(0, metrics.ascent()), text);
}

void TConverter::SpinEdit1Change() {
  HideDayTab();
  commonEraYearLabel_->setText(ShowUtf8(OffsetYearText(yearInEra_->Value(), state_.EraStartYear)));
}

const std::vector<std::string>& TConverter::DynastyItems() const { return dynastyBox_->Items(); }

const std::vector<std::string>& TConverter::EraItems() const { return eraBox_->Items(); }

void TConverter::ChooseDynasty(int index) {
  dynastyBox_->setCurrentIndex(index);
  cbbSelectDynastyChange();
}

void TConverter::ChooseEra(int index) {
  eraBox_->setCurrentIndex(index);
  cbbSelectAnnalsChange();
}

std::optional<std::string> TConverter::ChosenEraItem() const {
  const int index = eraBox_->currentIndex();
  if (index < 0 || dynastyBox_->currentText().isEmpty()) return std::nullopt;
  return eraBox_->ItemText(index);
}

std::int64_t TConverter::YearInEra() const { return yearInEra_->Value(); }

void TConverter::ShowCopiedDate(std::int64_t yearInEra, const Utf8Text& day,
                                const Utf8Text& notes) {
  // A year past the recorded end is what the source wrote: the offset goes that far.
  const auto year = static_cast<std::int32_t>(yearInEra);
  if (year > yearInEra_->MaxValue()) yearInEra_->SetMaxValue(year);
  yearInEra_->SetValue(year);
  SpinEdit1Change();
  // The tab names the day, or the year's one fault when there is no day.
  const QString shown = !day.empty()     ? ShowUtf8(day)
                        : !notes.empty() ? QStringLiteral(u"超出年号行用年限")
                                         : QString();
  if (shown.isEmpty()) return;
  dayTab_->setText(shown);
  dayTab_->setToolTip(ShowUtf8(notes));
  dayTab_->setAccessibleName(shown);
  dayTab_->setAccessibleDescription(ShowUtf8(notes));
  dayTab_->adjustSize();
  // Its right edge stays where the frame ends, whatever the text's width.
  dayTab_->move(kDayTabRight - dayTab_->width(), kDayTabTop);
  dayTab_->show();
  dayTab_->raise();
}

void TConverter::HideDayTab() {
  dayTab_->hide();
  dayTab_->clear();
  dayTab_->setToolTip({});
  dayTab_->setAccessibleName({});
  dayTab_->setAccessibleDescription({});
}

void TConverter::ClearEmperorDisplay() {
  needTextControls_();  // the memo, for a window not yet shown
  emperorDynastyText_->clear();
  templeNameText_->clear();
  personalNameText_->clear();
  biography_->clear();
}

void TConverter::ShowEmperor(const EmperorDisplay& emperor) {
  needTextControls_();
  emperorDynastyText_->setText(ShowGbk(emperor.ChaoDai));
  templeNameText_->setText(ShowGbk(emperor.DiWang));
  personalNameText_->setText(ShowGbk(emperor.XingMing));
  for (const GbkText& line : emperor.lines) biography_->appendPlainText(ShowGbk(line));
  // The end of the text is in view after adding; then the memo pages up twice. A page is the
  // number of lines the memo shows whole (the scroll bar's page step); the memo's own page
  // keys would move by its height instead, a part-shown line included.
  QScrollBar* bar = biography_->verticalScrollBar();
  bar->setValue(bar->maximum());
  bar->setValue(bar->value() - bar->pageStep());
  bar->setValue(bar->value() - bar->pageStep());
}

}  // namespace orrimel
