// The window and its icon in a real notification area: the icon is there from the start,
// "最小化" hides the window into it, a click on the icon or "还原" brings the window back as
// it was, and without an icon the window is minimised instead, never lost.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QtWidgets/QApplication>

#include "panels_support.h"
#include "window/spin_edit.h"
#include "window/tray_icon.h"

using orrimel::TForm1;
namespace fx = orrimel::formtest;

namespace {

// What must survive hiding and showing again.
struct Seen {
  QPoint position;
  int height;
  int mode;
  QString era;
  QString year;
  QString emperor;
  bool operator==(const Seen&) const = default;
};

Seen SeenOf(const TForm1& form) {
  return {form.pos(),
          form.height(),
          int(form.State().PanelMode),
          fx::Control<orrimel::TEraCombo>(form, "cbbSelectAnnals")->currentText(),
          fx::Control<QLabel>(form, "Label14")->text(),
          fx::Control<QLabel>(form, "StaticText1")->text()};
}

// Ways to bring the hidden window back.
enum class Back { kLeftClick, kDoubleClick, kMenuRestore };

}  // namespace

Q_DECLARE_METATYPE(Back)

class TrayWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
    form_ = panels_test::NewForm();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // Tang, 贞观, the third year; the about panel open; moved away from the centre.
    QVERIFY(panels_test::SelectEra(*form_, 8, QStringLiteral(u"贞观")));
    SpinEdit1()->SetValue(3);
    form_->SpinEdit1Change();
    QTest::mouseClick(SpeedButton2(), Qt::LeftButton);
    form_->move(200, 150);
    QTRY_COMPARE(form_->pos(), QPoint(200, 150));
    const QRect area = panels_test::NotificationArea();
    QVERIFY(!area.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(area.contains(trayIcon()->geometry()), 10000);
  }
  void cleanup() { form_.reset(); }

  // The icon sits in the notification area from the window's creation, with its tip.
  void iconIsDockedAtStart() {
    QVERIFY(trayIcon()->shown());
    const auto* icon = trayIcon()->findChild<QSystemTrayIcon*>();
    QVERIFY(icon);
    QCOMPARE(icon->toolTip(), QStringLiteral("Orrimel"));
    QCOMPARE(icon->icon().cacheKey(), form_->windowIcon().cacheKey());
    const QStringList docked = panels_test::DockedIcons();
    QVERIFY2(docked.size() == 1, qPrintable(docked.join(QLatin1Char(','))));
  }

  void hidesAndComesBack_data() {
    QTest::addColumn<Back>("back");
    QTest::newRow("left click on the icon") << Back::kLeftClick;
    QTest::newRow("double-click on the icon") << Back::kDoubleClick;
    QTest::newRow("menu 还原") << Back::kMenuRestore;
  }
  void hidesAndComesBack() {
    QFETCH(Back, back);
    QCOMPARE(SeenOf(*form_).year, QStringLiteral(u"公元629年"));
    const Seen before = SeenOf(*form_);
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    QTest::mouseClick(SpeedButton3(), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
    QVERIFY(!form_->isMinimized());
    QTest::qWait(200);

    const QPoint icon = trayIcon()->geometry().center();
    if (back == Back::kMenuRestore) {
      QVERIFY(panels_test::XClick(icon, 3));
      QTRY_VERIFY(trayIcon()->PopupMenu1()->isVisible());
      QVERIFY(!form_->isVisible());  // a right press only pops the menu up
      const QRect item = trayIcon()->PopupMenu1()->actionGeometry(trayIcon()->N2());
      QVERIFY(panels_test::XClick(trayIcon()->PopupMenu1()->mapToGlobal(item.center()), 1));
    } else {
      QVERIFY(panels_test::XClick(icon, 1, back == Back::kDoubleClick ? 2 : 1));
    }
    QTRY_VERIFY_WITH_TIMEOUT(form_->isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTRY_COMPARE(SeenOf(*form_), before);
    QCOMPARE(lastClosed.count(), 0);
    QVERIFY(trayIcon()->shown());
  }

  // "还原" on a window already showing changes nothing.
  void restoreWhileShownChangesNothing() {
    const Seen before = SeenOf(*form_);
    trayIcon()->N2()->trigger();
    QCoreApplication::processEvents();
    QVERIFY(form_->isVisible());
    QVERIFY(!form_->isMinimized());
    QCOMPARE(SeenOf(*form_), before);
  }

  // With no icon in a notification area, "最小化" minimises the window the ordinary way: it
  // stays reachable from the taskbar instead of vanishing with no way back.
  void withoutIconMinimisesNormally() {
    form_->RemoveTrayIcon();
    QTRY_VERIFY(trayIcon()->geometry().isEmpty());
    QVERIFY(!trayIcon()->shown());
    QTest::mouseClick(SpeedButton3(), Qt::LeftButton);
    QVERIFY(form_->isMinimized());
    QVERIFY(form_->isVisible());
    form_->N2Click();
    QVERIFY(!form_->isMinimized());
    QVERIFY(form_->isVisible());
  }

 private:
  // The window's controls and its icon in the notification area, by their names.
  orrimel::TSpinEdit* SpinEdit1() const {
    return fx::Control<orrimel::TSpinEdit>(*form_, "SpinEdit1");
  }
  QToolButton* SpeedButton2() const { return fx::Control<QToolButton>(*form_, "SpeedButton2"); }
  QToolButton* SpeedButton3() const { return fx::Control<QToolButton>(*form_, "SpeedButton3"); }
  orrimel::TrayIcon* trayIcon() const { return fx::Control<orrimel::TrayIcon>(*form_, "trayIcon"); }

  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(TrayWindowTest)
#include "tray_window_test.moc"
