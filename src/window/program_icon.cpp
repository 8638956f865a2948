#include "window/program_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <map>

#include "window/first_exposure.h"
#include "window/window_style.h"

namespace orrimel {

namespace {

constexpr std::array kIconSizes{16, 32, 48, 64, 128, 256};

// The icon pictures, each read from the resources the first time a size near it is asked
// for. Qt's own file-based icons read every file as it is added.
class PictureIconEngine : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = Nearest(std::min(size.width(), size.height()));
    QPixmap& picture = pictures_[side];
    if (picture.isNull()) picture.load(QStringLiteral(":/icon-%1.png").arg(side));
    if (picture.isNull() || picture.size() == size) return picture;
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect,
                        pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min({size.width(), size.height(), kIconSizes.back()});
    return {side, side};
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int side : kIconSizes) sizes.append(QSize(side, side));
    return sizes;
  }

  QIconEngine* clone() const override { return new PictureIconEngine(*this); }
  QString key() const override { return QStringLiteral("orrimel-pictures"); }

 private:
  // The smallest picture at least as large as asked, so scaling only ever shrinks.
  static int Nearest(int side) {
    for (int candidate : kIconSizes) {
      if (candidate >= side) return candidate;
    }
    return kIconSizes.back();
  }

  std::map<int, QPixmap> pictures_;
};

}  // namespace

QIcon ProgramIcon() {
  InitialiseWindowResources();
  return QIcon(new PictureIconEngine);
}

void SetIconOnceExposed(QWidget* window, const QIcon& icon) {
  OnceExposed(window, [window, icon] { window->setWindowIcon(icon); });
}

}  // namespace orrimel
