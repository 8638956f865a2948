#include "window/window_style.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <stdexcept>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitialiseCompiledResources() { Q_INIT_RESOURCE(orrimel); }

namespace orrimel {

void InitialiseWindowResources() {
  static const bool done = [] {
    InitialiseCompiledResources();
    // Each name resolves to the sans face, and the Ming face follows it for the characters
    // the sans face lacks. So Chinese text in a sans control (the dynasty and era boxes)
    // takes its characters from the Ming face, as the original platform linked its sans
    // faces to 宋体, and not from whatever other CJK face the system would pick; and Latin
    // text in a Song control is drawn by the sans face. Both are faces the window loads
    // anyway: no font file more to open or keep in memory at start-up.
    QFont::insertSubstitutions(kSongTi, {kSansFace, kMingFace});
    QFont::insertSubstitutions(kMsSansSerif, {kSansFace, kMingFace});
    QFont::insertSubstitutions(kMicrosoftSansSerif, {kSansFace, kMingFace});
    return true;
  }();
  (void)done;
}

QFont FontOf(const QString& face, int pixelHeight) {
  QFont font(face);
  font.setPixelSize(pixelHeight);
  return font;
}

namespace {

// Chinese faces set their characters in an em box that stands 0.88 em above the baseline
// and 0.12 em below it.
int EmBoxAscent(const QFont& font) {
  return static_cast<int>(std::lround(font.pixelSize() * 0.88));
}

// Draws a label's text with the em box of the Chinese face at the top of the label: as many
// pixels higher as the line's ascent exceeds the em box's. Some signs of the sans face reach
// below the em box (parentheses, the tails of g and p), out of a label one character high:
// such a text goes up as far as they need, as long as its top stays inside the em box.
class SongLabelStyle : public QProxyStyle {
 public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text, QPalette::ColorRole role) const override {
    const QFontMetrics metrics(painter->font());
    const QRect ink = metrics.tightBoundingRect(text);  // rows around the baseline's row 0
    const int ascent = EmBoxAscent(painter->font());    // the em box: rows -ascent ...
    const int lastRow = painter->font().pixelSize() - ascent - 1;  // ... to lastRow
    const int lift = std::clamp(ink.bottom() - lastRow, 0, std::max(0, ascent + ink.top()));
    const int raise = std::max(0, metrics.ascent() - ascent + lift);
    QProxyStyle::drawItemText(painter, rect.translated(0, -raise), flags, palette, enabled, text,
                              role);
  }
};

}  // namespace

void SetSongLabelBaselines(QWidget* form) {
  auto* style = new SongLabelStyle;
  style->setParent(form);
  for (QLabel* label : form->findChildren<QLabel*>()) {
    if (label->font().family() == kSongTi) label->setStyle(style);
  }
}

void Colour(QWidget* control, QColor ink, std::optional<QColor> paper) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, ink);
  palette.setColor(QPalette::Text, ink);
  palette.setColor(QPalette::ButtonText, ink);
  if (paper) palette.setColor(QPalette::Window, *paper);
  control->setPalette(palette);
  control->setAutoFillBackground(paper.has_value());
}

QImage LoadPicture(const QString& name) {
  QImageReader reader(QStringLiteral(":/") + name);
  QImage picture = reader.read();
  if (picture.isNull()) {
    throw std::runtime_error("Cannot read picture " + name.toStdString() + ": " +
                             reader.errorString().toStdString());
  }
  return picture;
}

std::future<Pictures> LoadPicturesAside(QStringList names) {
  // Images may be decoded on any thread; only their conversion to the screen's pixmaps has to
  // wait for the window's thread.
  return std::async(std::launch::async, [names = std::move(names)] {
    Pictures pictures;
    for (const QString& name : names) pictures.insert(name, LoadPicture(name));
    return pictures;
  });
}

}  // namespace orrimel
