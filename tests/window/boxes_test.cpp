// The two drop-down boxes on their own: the dynasty box's completion and its change events,
// the era box's type-ahead, its drawn items and its one-go filling.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "lookup/dynasty_list.h"
#include "lookup/gbk_texts.h"
#include "window/display_text.h"
#include "window/dynasty_combo.h"
#include "window/era_combo.h"
#include "window/form_fixture.h"

using orrimel::ShowGbk;
using orrimel::TDynastyCombo;
using orrimel::TEraCombo;
namespace fx = orrimel::formtest;

class BoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void completion_data();
  void completion();
  void pickingAndPasting();
  void typeAhead_data();
  void typeAhead();
  void itemsAreDrawnAsEraNames();
  void fillsInOneGo();
  void aFieldMadeLaterShowsTheChosenItem();

 private:
  // Types into the focused box; "\b" presses Backspace.
  void TypeKeys(const QString& keys);

  std::unique_ptr<QWidget> window_;
  TDynastyCombo* dynasty_ = nullptr;
  TEraCombo* era_ = nullptr;
  qint64 now_ = 0;
};

// Before its edit field is made the box is a list that keeps its choice; the field, made later,
// shows the chosen item, and making it is no change.
void BoxesTest::aFieldMadeLaterShowsTheChosenItem() {
  TDynastyCombo later(nullptr, TDynastyCombo::EditField::kLater);
  later.AddItems({orrimel::kDynastyItems.begin(), orrimel::kDynastyItems.end()});
  QCOMPARE(later.lineEdit(), nullptr);
  QCOMPARE(later.currentIndex(), -1);
  QSignalSpy changed(&later, &TDynastyCombo::Changed);
  later.setCurrentIndex(2);
  later.MakeEditField();
  QVERIFY(later.lineEdit());
  QCOMPARE(later.currentIndex(), 2);
  QCOMPARE(later.lineEdit()->text(), later.itemText(2));
  QCOMPARE(later.completer(), nullptr);
  QCOMPARE(changed.count(), 0);
}

void BoxesTest::init() {
  window_ = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window_.get());
  dynasty_ = new TDynastyCombo(window_.get());
  dynasty_->AddItems({orrimel::kDynastyItems.begin(), orrimel::kDynastyItems.end()});
  era_ = new TEraCombo(window_.get());
  era_->SetClock([this] { return now_; });
  era_->SetItems({fx::Gbk(u"武德[唐朝]"_qs), fx::Gbk(u"贞观[唐朝]"_qs), fx::Gbk(u"贞元[唐朝]"_qs),
                  fx::Gbk(u"永徽[唐朝]"_qs), fx::Gbk(QStringLiteral("Abc[x]"))});
  era_->SetDrawItem([this](QPainter& canvas, int index, const QRect& rect) {
    canvas.fillRect(rect, canvas.brush());
    canvas.drawText(rect.topLeft() + QPoint(2, 1 + canvas.fontMetrics().ascent()),
                    ShowGbk(orrimel::DrawnEraText(era_->ItemText(index))));
  });
  layout->addWidget(dynasty_);
  layout->addWidget(era_);
  QVERIFY(fx::ShowActive(window_.get()));
}

void BoxesTest::cleanup() { window_.reset(); }

void BoxesTest::TypeKeys(const QString& keys) {
  for (QChar c : keys) {
    if (c == QLatin1Char('\b')) {
      fx::PressKey(window_.get(), Qt::Key_Backspace);
    } else {
      fx::Type(window_.get(), QString(c));
    }
  }
}

void BoxesTest::completion_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("marked");
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("changes");

  QTest::newRow("唐") << u"唐"_qs << u"唐朝    (618--907)"_qs << u"朝    (618--907)"_qs << 8 << 1;
  QTest::newRow("西 takes the first")
      << u"西"_qs << u"西汉    (B.C.206--25)"_qs << u"汉    (B.C.206--25)"_qs << 0 << 1;
  QTest::newRow("西夏 moves on") << u"西夏"_qs << u"西夏    (1032--1227)"_qs
                                 << u"    (1032--1227)"_qs << 15 << 2;
  QTest::newRow("same item again")
      << u"唐朝"_qs << u"唐朝    (618--907)"_qs << u"    (618--907)"_qs << 8 << 1;
  QTest::newRow("letters ignore case")
      << u"西汉    (b"_qs << u"西汉    (b.C.206--25)"_qs << u".C.206--25)"_qs << 0 << 1;
  QTest::newRow("begins no item") << u"宋"_qs << u"宋"_qs << QString() << -1 << 1;
  QTest::newRow("Latin") << u"x"_qs << u"x"_qs << QString() << -1 << 1;
  QTest::newRow("no match after a match") << u"唐x"_qs << u"唐x"_qs << QString() << 8 << 2;
  QTest::newRow("backspace counts") << u"唐\b"_qs << u"唐"_qs << QString() << 8 << 2;
  QTest::newRow("backspace on empty") << u"\b"_qs << QString() << QString() << -1 << 1;
  QTest::newRow("ten") << u"十"_qs << u"十六国  (304--439)"_qs << u"六国  (304--439)"_qs << 5 << 1;
}

void BoxesTest::completion() {
  QFETCH(QString, keys);
  QFETCH(QString, text);
  QFETCH(QString, marked);
  QFETCH(int, index);
  QFETCH(int, changes);

  dynasty_->setFocus();
  QTRY_VERIFY(dynasty_->hasFocus());
  QSignalSpy changed(dynasty_, &TDynastyCombo::Changed);
  TypeKeys(keys);
  QCOMPARE(dynasty_->currentText(), text);
  QCOMPARE(dynasty_->lineEdit()->selectedText(), marked);
  QCOMPARE(dynasty_->currentIndex(), index);
  QCOMPARE(changed.count(), changes);
}

void BoxesTest::pickingAndPasting() {
  QSignalSpy changed(dynasty_, &TDynastyCombo::Changed);
  // Selecting by program is no change.
  dynasty_->setCurrentIndex(3);
  QCOMPARE(changed.count(), 0);

  // Picking from the open list is one, also when it is the selected item.
  for (int pick : {8, 8}) {
    dynasty_->showPopup();
    QAbstractItemView* list = dynasty_->view();
    QTRY_VERIFY(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(pick, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
  }
  QCOMPARE(dynasty_->currentText(), u"唐朝    (618--907)"_qs);
  QCOMPARE(changed.count(), 2);

  // A paste is an edit of the user's: it counts and completes nothing.
  dynasty_->setFocus();
  QTRY_VERIFY(dynasty_->hasFocus());
  dynasty_->lineEdit()->selectAll();
  QApplication::clipboard()->setText(u"金"_qs);
  fx::PressKey(window_.get(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(dynasty_->currentText(), u"金"_qs);
  QCOMPARE(changed.count(), 3);
}

void BoxesTest::typeAhead_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QList<int>>("times");
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("picks");

  QTest::newRow("one character") << u"贞"_qs << QList<int>{0} << 1 << 1;
  QTest::newRow("two, close") << u"贞元"_qs << QList<int>{0, 100} << 2 << 2;
  QTest::newRow("same item again") << u"贞观"_qs << QList<int>{0, 100} << 1 << 1;
  QTest::newRow("just inside the window") << u"贞元"_qs << QList<int>{0, 499} << 2 << 2;
  QTest::newRow("half a second apart") << u"贞元"_qs << QList<int>{0, 500} << 1 << 1;
  QTest::newRow("a new search") << u"贞永"_qs << QList<int>{0, 800} << 3 << 2;
  QTest::newRow("letters ignore case") << u"a"_qs << QList<int>{0} << 4 << 1;
  QTest::newRow("a miss keeps the search") << u"永x徽"_qs << QList<int>{0, 100, 200} << 3 << 1;
  QTest::newRow("nothing begins so") << u"宋"_qs << QList<int>{0} << -1 << 0;
}

void BoxesTest::typeAhead() {
  QFETCH(QString, typed);
  QFETCH(QList<int>, times);
  QFETCH(int, index);
  QFETCH(int, picks);

  era_->setFocus();
  QTRY_VERIFY(era_->hasFocus());
  QSignalSpy picked(era_, &TEraCombo::Picked);
  now_ = 10'000;
  for (qsizetype i = 0; i < typed.size(); ++i) {
    now_ = 10'000 + times.at(i);
    fx::Type(window_.get(), typed.mid(i, 1));
  }
  QCOMPARE(era_->currentIndex(), index);
  QCOMPARE(picked.count(), picks);
}

// The era box shows the era name only: the bracketed dynasty is no ink, in the closed box
// and in the open list, and every item is 18 pixels high.
void BoxesTest::itemsAreDrawnAsEraNames() {
  era_->setCurrentIndex(1);  // 贞观[唐朝]
  era_->setFixedWidth(200);
  const QImage closed = era_->grab().toImage();
  const QFontMetrics metrics(era_->font());
  const int nameEnd = metrics.horizontalAdvance(u"贞观"_qs);
  // Text ink lies in the field from x = 2 on and ends with the era name.
  int inkRight = -1;
  for (int y = 0; y < closed.height(); ++y) {
    for (int x = 0; x < closed.width() - 40; ++x) {  // the arrow lies at the right end
      if (qGray(closed.pixel(x, y)) < 80) inkRight = std::max(inkRight, x);
    }
  }
  QVERIFY2(inkRight > metrics.horizontalAdvance(u"贞"_qs), "the era name is drawn");
  QVERIFY2(inkRight < 2 + 4 + nameEnd, "nothing after the era name is drawn");

  era_->showPopup();
  auto* list = qobject_cast<QListView*>(era_->view());
  QVERIFY(list);
  QTRY_VERIFY(list->isVisible());
  QVERIFY(list->uniformItemSizes());
  for (int row = 0; row < era_->count(); ++row) {
    QCOMPARE(list->visualRect(era_->model()->index(row, 0)).height(), TEraCombo::kItemHeight);
  }
  era_->hidePopup();
}

void BoxesTest::fillsInOneGo() {
  std::vector<std::string> items(120'000, fx::Gbk(u"太平[十六国北燕]"_qs));
  QSignalSpy inserted(era_->model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(era_->model(), &QAbstractItemModel::modelReset);
  QSignalSpy picked(era_, &TEraCombo::Picked);
  era_->setCurrentIndex(2);
  era_->SetItems(items);
  QCOMPARE(era_->count(), 120'000);
  QCOMPARE(era_->currentIndex(), -1);
  QCOMPARE(inserted.count(), 0);
  QCOMPARE(reset.count(), 1);
  QCOMPARE(picked.count(), 0);
  QCOMPARE(era_->Occurrence(119'999), std::size_t{119'999});
  // The list drops down below the box showing eight items, however many there are.
  era_->showPopup();
  QAbstractItemView* list = era_->view();
  QTRY_VERIFY(list->isVisible());
  QCOMPARE(list->viewport()->height() / TEraCombo::kItemHeight, 8);
  QVERIFY(list->mapToGlobal(QPoint(0, 0)).y() >= era_->mapToGlobal(QPoint(0, era_->height())).y());
  era_->hidePopup();
  era_->SetItems({});
  QCOMPARE(era_->count(), 0);
  QCOMPARE(era_->Text(), std::string());
}

QTEST_MAIN(BoxesTest)
#include "boxes_test.moc"
