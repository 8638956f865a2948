// The program's icon: every size the resources hold, read on demand, and given to the window
// only once the window is on screen.
#include "window/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtWidgets/QApplication>

using orrimel::ProgramIcon;
using orrimel::SetIconOnceExposed;

class ProgramIconTest : public QObject {
  Q_OBJECT

 private slots:
  void offersEverySizeOfTheResources() {
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
  }

  // A size the resources hold comes out pixel for pixel; one between two is the larger
  // picture shrunk, never a smaller one blown up; one above all is the largest shrunk to fit.
  void picturesForEachSize_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("source");
    QTest::newRow("16, held") << 16 << QStringLiteral("icon-16.png");
    QTest::newRow("48, held") << 48 << QStringLiteral("icon-48.png");
    QTest::newRow("256, held") << 256 << QStringLiteral("icon-256.png");
    QTest::newRow("22, between 16 and 32") << 22 << QStringLiteral("icon-32.png");
    QTest::newRow("100, between 64 and 128") << 100 << QStringLiteral("icon-128.png");
  }
  void picturesForEachSize() {
    QFETCH(int, asked);
    QFETCH(QString, source);
    const QImage picture = ProgramIcon().pixmap(QSize(asked, asked)).toImage();
    QCOMPARE(picture.size(), QSize(asked, asked));
    QPixmap expected(QStringLiteral(":/") + source);
    QVERIFY(!expected.isNull());
    if (expected.size() != picture.size()) {
      expected = expected.scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const QImage want = expected.toImage().convertToFormat(picture.format());
    QCOMPARE(picture, want);
  }

  void largerThanEveryPictureIsTheLargestShrunkToFit() {
    QCOMPARE(ProgramIcon().actualSize(QSize(512, 512)), QSize(256, 256));
    QCOMPARE(ProgramIcon().actualSize(QSize(24, 24)), QSize(24, 24));
  }

  void windowGetsTheIconOnceExposed() {
    QWidget window;
    window.resize(120, 80);
    const QIcon icon = ProgramIcon();
    window.winId();  // the native window exists, as it does in the first show event
    SetIconOnceExposed(&window, icon);
    QCOMPARE(window.windowIcon().cacheKey() == icon.cacheKey(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.windowIcon().cacheKey(), icon.cacheKey());
  }

  void windowAlreadyOnScreenGetsTheIconAtOnce() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QIcon icon = ProgramIcon();
    SetIconOnceExposed(&window, icon);
    QCOMPARE(window.windowIcon().cacheKey(), icon.cacheKey());
  }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
