// The notification-area icon: its menu, what each mouse action does, and the icon docked in
// a real notification area (the test runs on a desktop with one) answering real clicks.
#include "window/tray_icon.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QtWidgets/QApplication>

#include "panels_support.h"

using orrimel::TrayIcon;
using orrimel::TrayResponse;
using orrimel::TrayResponseTo;

Q_DECLARE_METATYPE(TrayResponse)

namespace {

QIcon TestIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::darkCyan);
  return QIcon(pixmap);
}

}  // namespace

class TrayIconTest : public QObject {
  Q_OBJECT

 private slots:
  void respondsToMouseActions_data() {
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<TrayResponse>("response");
    QTest::newRow("left press") << QSystemTrayIcon::Trigger << TrayResponse::kShowWindow;
    QTest::newRow("right press") << QSystemTrayIcon::Context << TrayResponse::kPopUpMenu;
    QTest::newRow("double-click") << QSystemTrayIcon::DoubleClick << TrayResponse::kIgnore;
    QTest::newRow("middle") << QSystemTrayIcon::MiddleClick << TrayResponse::kIgnore;
    QTest::newRow("unknown") << QSystemTrayIcon::Unknown << TrayResponse::kIgnore;
  }
  void respondsToMouseActions() {
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(TrayResponse, response);
    QCOMPARE(TrayResponseTo(reason), response);

    TrayIcon tray(TestIcon());
    QSignalSpy show(&tray, &TrayIcon::showWindowRequested);
    const QPoint cursor = QGuiApplication::primaryScreen()->geometry().center();
    QCursor::setPos(cursor);
    QTRY_COMPARE(QCursor::pos(), cursor);
    tray.respond(reason);
    QCOMPARE(show.count(), response == TrayResponse::kShowWindow ? 1 : 0);
    QCOMPARE(tray.PopupMenu1()->isVisible(), response == TrayResponse::kPopUpMenu);
    if (response == TrayResponse::kPopUpMenu) {
      QCOMPARE(tray.PopupMenu1()->geometry().topLeft(), cursor);
      tray.PopupMenu1()->hide();
    }
  }

  void carriesTipIconAndMenu() {
    TrayIcon tray(TestIcon());
    tray.add();
    const auto* icon = tray.findChild<QSystemTrayIcon*>();
    QVERIFY(icon);
    QCOMPARE(icon->toolTip(), QStringLiteral("Orrimel"));
    QVERIFY(!icon->icon().isNull());
    QCOMPARE(tray.PopupMenu1()->objectName(), QStringLiteral("PopupMenu1"));
    const QList<QAction*> items = tray.PopupMenu1()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], tray.N2());
    QCOMPARE(items[0]->objectName(), QStringLiteral("N2"));
    QCOMPARE(items[0]->text(), QStringLiteral("还原"));
    QCOMPARE(items[1], tray.N1());
    QCOMPARE(items[1]->objectName(), QStringLiteral("N1"));
    QCOMPARE(items[1]->text(), QStringLiteral("退出"));
  }

  // Docked in the real notification area: a left click asks for the window once, a
  // double-click only by its first press, a right click pops the menu up at the pointer;
  // removing the icon takes it out of the area.
  void answersRealClicksInNotificationArea() {
    QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
    TrayIcon tray(TestIcon());
    QVERIFY(!tray.shown());
    tray.add();
    const QRect area = panels_test::NotificationArea();
    QVERIFY(!area.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(area.contains(tray.geometry()), 10000);
    QVERIFY(tray.shown());
    QSignalSpy show(&tray, &TrayIcon::showWindowRequested);
    const QPoint centre = tray.geometry().center();

    QVERIFY(panels_test::XClick(centre, 1));
    QTRY_COMPARE(show.count(), 1);

    QTest::qWait(600);  // past the double-click interval, so the next press starts afresh
    QVERIFY(panels_test::XClick(centre, 1, 2));
    QTRY_COMPARE(show.count(), 2);
    QTest::qWait(300);
    QCOMPARE(show.count(), 2);

    QTest::qWait(600);
    QVERIFY(panels_test::XClick(centre, 3));
    QTRY_VERIFY(tray.PopupMenu1()->isVisible());
    QCOMPARE(show.count(), 2);
    const QRect menu = tray.PopupMenu1()->geometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The tray sits at the top right, so the menu opens at the pointer's height and is
    // moved left only as far as it must be to stay on the screen.
    QCOMPARE(menu.top(), centre.y());
    QCOMPARE(menu.left(), qMin(centre.x(), screen.right() + 1 - menu.width()));
    tray.PopupMenu1()->hide();

    tray.remove();
    QTRY_VERIFY(tray.geometry().isEmpty());
    QVERIFY(!tray.shown());
  }
};

QTEST_MAIN(TrayIconTest)
#include "tray_icon_test.moc"
