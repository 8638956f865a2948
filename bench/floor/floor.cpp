// The floor start-up is measured against: the same kind of window as Orrimel's, and nothing
// in it but one label. A frameless top-level window of Orrimel's collapsed size (351 x 173)
// holding one label of Chinese text in the Ming face Orrimel's labels use.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  // As Orrimel: sizes and fonts are screen pixels, never scaled.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication application(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("Orrimel floor"));
  window.resize(351, 173);
  QLabel label(QString::fromUtf8("贞观三年 公元629年"), &window);
  QFont font(QStringLiteral("AR PL UMing CN"));
  font.setPixelSize(18);
  label.setFont(font);
  label.setGeometry(10, 26, 331, 18);
  window.show();
  return application.exec();
}
