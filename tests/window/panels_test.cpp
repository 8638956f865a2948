// The lower panels: every way between the three states, the controls that close a panel with
// a double-click, Timer1 across the states, the two shell actions and the panels' looks.
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtWidgets/QApplication>

#include "panels_support.h"
#include "window/contact.h"
#include "window/graphic_controls.h"
#include "window/logo_transition.h"

using orrimel::TForm1;
namespace fx = orrimel::formtest;

namespace {

// Stands in for the desktop's default programs: records what would have been opened.
class OpenedUrls : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls << url; }
};

// Which lower panel shows: the window's height and the panel whose area is on the screen.
QString ShownPanel(const TForm1& form) {
  const bool about = !fx::Control<QFrame>(form, "PanelCopyRight")->visibleRegion().isEmpty();
  const bool intro = !fx::Control<QFrame>(form, "PanelPreView")->visibleRegion().isEmpty();
  if (about && !intro) return QStringLiteral("about");
  if (intro && !about) return QStringLiteral("intro");
  if (!about && !intro) return QStringLiteral("none");
  return QStringLiteral("both");
}

}  // namespace

class PanelsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = panels_test::NewForm();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened_, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &opened_, "open");
    opened_.urls.clear();
  }
  void cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    form_.reset();
  }

  // From a fresh window, a row of actions: "读我" and "帝王简要介绍" as clicks on their
  // buttons, "dbl:Name" as a double-click on the control of that name.
  void followsPanelStates_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("timer");
    const auto row = [](const char* name, QStringList actions, int mode, QString panel,
                        bool timer) {
      QTest::newRow(name) << actions << mode << (mode == 0 ? 173 : 314) << panel << timer;
    };
    row("start", {}, 0, "none", false);
    row("about", {"读我"}, 1, "about", true);
    row("about closed", {"读我", "读我"}, 0, "none", false);
    row("intro", {"帝王简要介绍"}, 2, "intro", false);
    row("intro closed", {"帝王简要介绍", "帝王简要介绍"}, 0, "none", false);
    row("about to intro keeps timer", {"读我", "帝王简要介绍"}, 2, "intro", true);
    row("about, intro, about", {"读我", "帝王简要介绍", "读我"}, 1, "about", true);
    row("about, intro closed", {"读我", "帝王简要介绍", "帝王简要介绍"}, 0, "none", false);
    row("intro to about", {"帝王简要介绍", "读我"}, 1, "about", true);
    row("about, dbl panel", {"读我", "dbl:PanelCopyRight"}, 0, "none", false);
    row("about, dbl Label8", {"读我", "dbl:Label8"}, 0, "none", false);
    row("about, dbl Label9", {"读我", "dbl:Label9"}, 0, "none", false);
    row("about, dbl Label10", {"读我", "dbl:Label10"}, 0, "none", false);
    row("about, dbl Label11", {"读我", "dbl:Label11"}, 0, "none", false);
    row("about, dbl Label13", {"读我", "dbl:Label13"}, 0, "none", false);
    row("about, dbl logo stays", {"读我", "dbl:imgCP"}, 1, "about", true);
    row("intro, dbl Memo1", {"帝王简要介绍", "dbl:Memo1"}, 0, "none", false);
    row("about, intro, dbl panel", {"读我", "帝王简要介绍", "dbl:PanelPreView"}, 0, "none", false);
    row("dbl Memo1, then intro at once", {"帝王简要介绍", "dbl:Memo1", "帝王简要介绍"}, 2, "intro",
        false);
    row("dbl Memo1, then about at once", {"帝王简要介绍", "dbl:Memo1", "读我"}, 1, "about", true);
  }
  void followsPanelStates() {
    QFETCH(QStringList, actions);
    QFETCH(int, mode);
    QFETCH(int, height);
    QFETCH(QString, panel);
    QFETCH(bool, timer);
    for (const QString& action : actions) {
      if (action == QStringLiteral("读我")) {
        QTest::mouseClick(SpeedButton2(), Qt::LeftButton);
      } else if (action == QStringLiteral("帝王简要介绍")) {
        QTest::mouseClick(BitBtn1(), Qt::LeftButton);
      } else {
        auto* control = form_->findChild<QWidget*>(action.mid(4));
        QVERIFY2(control, qPrintable(action));
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) control = memo->viewport();
        // Inside the control, away from the edges of the panels' bevels.
        QTest::mouseDClick(control, Qt::LeftButton, {}, QPoint(6, 6));
      }
      QCoreApplication::processEvents();
    }
    QCOMPARE(int(form_->State().PanelMode), mode);
    QCOMPARE(form_->height(), height);
    QCOMPARE(ShownPanel(*form_), panel);
    QCOMPARE(Timer1()->isActive(), timer);
    QCOMPARE(Timer1()->interval(), 5000);
  }

  // "读我" while the intro panel shows after the about panel: Timer1 runs on in the period it
  // is in instead of starting a new one.
  void reopeningKeepsTimerPeriod() {
    QTest::mouseClick(SpeedButton2(), Qt::LeftButton);
    QTest::mouseClick(BitBtn1(), Qt::LeftButton);
    // Longer than the slack a coarse five-second timer may add, so a new period would show
    // as more time left than before.
    QTest::qWait(600);
    const int before = Timer1()->remainingTime();
    QTest::mouseClick(SpeedButton2(), Qt::LeftButton);
    QVERIFY(Timer1()->isActive());
    QVERIFY2(Timer1()->remainingTime() <= before,
             qPrintable(QStringLiteral("%1 > %2").arg(Timer1()->remainingTime()).arg(before)));
  }

  // "使用说明" opens WorkDir/readme.txt with the desktop only when such a file is there, or
  // the one beside the tables when they were found elsewhere: otherwise nothing is opened and
  // no message shows.
  void opensReadmeOnlyWhenPresent_data() {
    QTest::addColumn<QString>("entry");  // what readme.txt is in the working directory
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("tablesElsewhere");  // the directory holds the tables, not WorkDir
    QTest::newRow("file") << "file" << true << false;
    QTest::newRow("missing") << "" << false << false;
    QTest::newRow("folder of that name") << "folder" << false << false;
    QTest::newRow("beside the tables found elsewhere") << "file" << true << true;
  }
  void opensReadmeOnlyWhenPresent() {
    QFETCH(QString, entry);
    QFETCH(bool, opened);
    QFETCH(bool, tablesElsewhere);
    QTemporaryDir dir, elsewhere;
    QVERIFY(dir.isValid());
    const QString readme = dir.filePath(QStringLiteral("readme.txt"));
    if (entry == QStringLiteral("file")) {
      QFile file(readme);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("\xca\xb9\xd3\xc3\xcb\xb5\xc3\xf7\n");
    } else if (entry == QStringLiteral("folder")) {
      QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("readme.txt")));
    }
    form_->State().WorkDir = (tablesElsewhere ? elsewhere : dir).path().toStdString();
    form_->State().TablesDir = dir.path().toStdString();
    QTest::mouseClick(SpeedButton2(), Qt::LeftButton);
    QTest::mouseClick(Button1(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(opened_.urls.size(), opened ? 1 : 0);
    if (opened) QCOMPARE(opened_.urls.first(), QUrl::fromLocalFile(readme));
    QVERIFY(!QApplication::activeModalWidget());
    for (QWidget* window : QApplication::topLevelWidgets()) {
      QVERIFY(!(qobject_cast<QMessageBox*>(window) && window->isVisible()));
    }
  }

  // The contact address, clicked with the real pointer: a click opens the mail link; a
  // double-click opens it once, with its first click, and closes the panel with its second.
  // A build that names no contact shows none, and a click opens nothing.
  void contactAddressOpensMailLink() {
    const QString contact = QString::fromLatin1(orrimel::kMakerContactAddress);
    const QList<QUrl> mail =
        contact.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(u"mailto:"_qs + contact)};
    QTest::mouseClick(SpeedButton2(), Qt::LeftButton);
    QCOMPARE(Label11()->text(), contact);
    const QPoint address = Label11()->mapToGlobal(QPoint(20, 8));
    QVERIFY(panels_test::XClick(address, 1));
    QTRY_COMPARE(opened_.urls, mail);
    QTest::qWait(100);
    QCOMPARE(opened_.urls, mail);
    QCOMPARE(int(form_->State().PanelMode), 1);
    QTest::qWait(600);  // past the double-click interval
    opened_.urls.clear();
    QVERIFY(panels_test::XClick(address, 1, 2));
    QTRY_COMPARE(int(form_->State().PanelMode), 0);
    QTest::qWait(100);
    QCOMPARE(opened_.urls, mail);
  }

  // On the about panel only the logo moves the window when dragged; its text lines do not.
  void onlyLogoDragsWindow_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("moves");
    QTest::newRow("logo") << "imgCP" << true;
    QTest::newRow("name line") << "Label8" << false;
    QTest::newRow("contact address") << "Label11" << false;
  }
  void onlyLogoDragsWindow() {
    QFETCH(QString, control);
    QFETCH(bool, moves);
    QTest::mouseClick(SpeedButton2(), Qt::LeftButton);
    auto* pressed = form_->findChild<QWidget*>(control);
    QVERIFY(pressed);
    const QPoint before = form_->pos();
    QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(pressed, QPoint(25, 15));
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(25, 15));
    QCoreApplication::processEvents();
    QCOMPARE(form_->pos(), moves ? before + QPoint(20, 10) : before);
  }

  // Texts, colours and hints of the about panel as it shows.
  void aboutPanelLooks() {
    QTest::mouseClick(SpeedButton2(), Qt::LeftButton);
    const QColor purple(128, 0, 128);
    const QColor paper = QApplication::palette().color(QPalette::ToolTipBase);
    QCOMPARE(Label8()->text(), QStringLiteral(u"名称：Orrimel"));
    // The project's one version, as nianhao --version and the package carry it.
    QCOMPARE(Label9()->text(), QStringLiteral(u"版本：V") + QString::fromLatin1(ORRIMEL_VERSION));
    QCOMPARE(Button1()->text(), QStringLiteral(u"使用说明"));
    QCOMPARE(Label11()->toolTip(), QStringLiteral(u"给作者发信"));
    QCOMPARE(Label11()->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(Label11()->font().underline());
    QVERIFY(Label11()->width() >= Label11()->fontMetrics().horizontalAdvance(Label11()->text()));
    QVERIFY(Label11()->geometry().right() < PanelCopyRight()->width() - 2);
    QCOMPARE(Label11()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(Label8()->palette().color(QPalette::WindowText), purple);
    QCOMPARE(Label8()->font().pixelSize(), 15);
    QCOMPARE(PanelCopyRight()->toolTip(), QStringLiteral(u"双击以关闭此版本信息框"));
    QCOMPARE(Memo1()->toolTip(), QStringLiteral(u"双击以关闭此版本信息框"));
    QVERIFY(PanelPreView()->toolTip().isEmpty());
    // Paper colour just inside the bevels, and where the backdrop of the logo is left out.
    const QImage panel = PanelCopyRight()->grab().toImage();
    QCOMPARE(panel.pixelColor(5, 130), paper);
    const QPoint logo = imgCP()->pos();
    QCOMPARE(imgCP()->size(), QSize(40, 45));
    QCOMPARE(panel.pixelColor(logo + QPoint(0, 44)), paper);
    QCOMPARE(panel.pixel(logo + QPoint(20, 22)), Image1()->Picture().pixel(20, 22));
    QVERIFY(Image1()->Picture().pixelColor(20, 22) != paper);
  }

 private:
  // The window's controls the tests work, by their names.
  QFrame* PanelCopyRight() const { return fx::Control<QFrame>(*form_, "PanelCopyRight"); }
  QFrame* PanelPreView() const { return fx::Control<QFrame>(*form_, "PanelPreView"); }
  QToolButton* SpeedButton2() const { return fx::Control<QToolButton>(*form_, "SpeedButton2"); }
  QPushButton* BitBtn1() const { return fx::Control<QPushButton>(*form_, "BitBtn1"); }
  QTimer* Timer1() const { return fx::Control<QTimer>(*form_, "Timer1"); }
  QToolButton* Button1() const { return fx::Control<QToolButton>(*form_, "Button1"); }
  QLabel* Label11() const { return fx::Control<QLabel>(*form_, "Label11"); }
  QLabel* Label8() const { return fx::Control<QLabel>(*form_, "Label8"); }
  QLabel* Label9() const { return fx::Control<QLabel>(*form_, "Label9"); }
  QPlainTextEdit* Memo1() const { return fx::Control<QPlainTextEdit>(*form_, "Memo1"); }
  orrimel::TLogoImage* imgCP() const { return fx::Control<orrimel::TLogoImage>(*form_, "imgCP"); }
  orrimel::TImage* Image1() const { return fx::Control<orrimel::TImage>(*form_, "Image1"); }

  std::unique_ptr<TForm1> form_;
  OpenedUrls opened_;
};

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
