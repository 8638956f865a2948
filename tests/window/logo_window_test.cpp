// The about panel's logo in the window: Timer1's ticks alternate the two pictures, each
// change drawn as the reveal from the top-left corner.
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtWidgets/QApplication>

#include "panels_support.h"
#include "window/graphic_controls.h"
#include "window/logo_transition.h"

using orrimel::TForm1;
namespace fx = orrimel::formtest;

namespace {

// Inside the block the reveal has covered after `steps` steps the logo shows `revealed`,
// outside it still `covered`.
bool ShowsBlock(const QImage& logo, const QImage& revealed, const QImage& covered, int steps) {
  QRect block;
  for (int step = 0; step < steps; ++step) {
    block |= orrimel::CoveredPixels(orrimel::RevealStepRect(logo.width(), logo.height(), step));
  }
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      const QImage& expected = block.contains(x, y) ? revealed : covered;
      if (logo.pixel(x, y) != expected.pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

class LogoWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = panels_test::NewForm();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  // From LogoPhase 1 the first tick reveals picture B, the next A again, and so on; halfway
  // through, the top-left block is the new picture and the rest the old one.
  void ticksAlternatePictures() {
    const QImage a = Image1()->Picture();
    const QImage b = Image2()->Picture();
    QVERIFY(a != b);
    QCOMPARE(imgCP()->Picture(), a);
    QCOMPARE(int(form_->State().LogoPhase), 1);
    const struct {
      int phase;
      const QImage& shown;
      const QImage& before;
    } ticks[] = {{22, b, a}, {11, a, b}, {22, b, a}};
    for (const auto& tick : ticks) {
      form_->Timer1Timer();
      QCOMPARE(int(form_->State().LogoPhase), tick.phase);
      QVERIFY(logoReveal()->running());
      QTRY_VERIFY_WITH_TIMEOUT(logoReveal()->stepsDone() >= 20, 10000);
      if (logoReveal()->running()) {
        const int steps = logoReveal()->stepsDone();
        QVERIFY(ShowsBlock(imgCP()->Picture(), tick.shown, tick.before, steps));
      }
      QTRY_VERIFY_WITH_TIMEOUT(!logoReveal()->running(), 10000);
      QCOMPARE(imgCP()->Picture(), tick.shown);
    }
  }

  // Timer1 drives the logo once the about panel is open (its period shortened here), goes on
  // while the intro panel shows instead, and stops with the panel; a reveal under way still
  // runs to its end.
  void timerDrivesLogoWhileAboutWasOpened() {
    Timer1()->setInterval(50);
    QTest::mouseClick(SpeedButton2(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(int(form_->State().LogoPhase), 22, 10000);
    QTest::mouseClick(BitBtn1(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(int(form_->State().LogoPhase), 11, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(int(form_->State().LogoPhase), 22, 10000);
    QTest::mouseClick(BitBtn1(), Qt::LeftButton);  // panel closed
    QVERIFY(!Timer1()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!logoReveal()->running(), 10000);
    const QImage kept = imgCP()->Picture();
    const int phase = int(form_->State().LogoPhase);
    QTest::qWait(300);  // six periods: no tick comes any more
    QVERIFY(!logoReveal()->running());
    QCOMPARE(imgCP()->Picture(), kept);
    QCOMPARE(int(form_->State().LogoPhase), phase);
    QCOMPARE(kept, phase == 22 ? Image2()->Picture() : Image1()->Picture());
  }

 private:
  // The window's controls and the logo's reveal, by their names.
  orrimel::TImage* Image1() const { return fx::Control<orrimel::TImage>(*form_, "Image1"); }
  orrimel::TImage* Image2() const { return fx::Control<orrimel::TImage>(*form_, "Image2"); }
  orrimel::TLogoImage* imgCP() const { return fx::Control<orrimel::TLogoImage>(*form_, "imgCP"); }
  QTimer* Timer1() const { return fx::Control<QTimer>(*form_, "Timer1"); }
  orrimel::LogoReveal* logoReveal() const {
    return fx::Control<orrimel::LogoReveal>(*form_, "logoReveal");
  }
  QToolButton* SpeedButton2() const { return fx::Control<QToolButton>(*form_, "SpeedButton2"); }
  QPushButton* BitBtn1() const { return fx::Control<QPushButton>(*form_, "BitBtn1"); }

  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(LogoWindowTest)
#include "logo_window_test.moc"
