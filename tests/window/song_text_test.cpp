// The text of the Song-face controls: Latin letters and digits come from the sans face, so
// that the program's name reads "Orrimel" and not "Orrime1"; Chinese from the Ming face; and
// every label shows its whole text within its fixed size.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTest>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

#include "window/panels_support.h"
#include "window/spin_edit.h"
#include "window/window_style.h"

using orrimel::TForm1;
using orrimel::formtest::Control;

namespace {

// The face that draws `c` in `font`: the first face of the font's list that has it.
QString FaceDrawing(const QFont& font, QChar c) {
  QTextLayout layout(QString(c), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  return runs.size() == 1 ? runs.front().rawFont().familyName() : QString();
}

// `c` drawn black on white in `font`, with room around it.
QImage GlyphPicture(const QFont& font, QChar c) {
  const int size = font.pixelSize() * 2;
  QImage picture(size, size, QImage::Format_Grayscale8);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(size / 4, size * 3 / 4), QString(c));
  return picture;
}

bool Dark(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) < 128; }

// Of the window made on the bundled tables, the labels that show text, once the window has
// shown a date (the dynasty item, the era, the year within the era) and its about panel.
struct Shown {
  std::unique_ptr<TForm1> form;
  QList<QLabel*> labels;
};

Shown ShowDate(const QString& dynasty, const QString& era, int year) {
  Shown shown{panels_test::NewForm(), {}};
  TForm1& form = *shown.form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return {};
  const int item = Control<orrimel::TDynastyCombo>(form, "cbbSelectDynasty")
                       ->findText(dynasty, Qt::MatchStartsWith);
  if (item < 0 || !panels_test::SelectEra(form, item, era)) return {};
  Control<orrimel::TSpinEdit>(form, "SpinEdit1")->SetValue(year);
  form.SpinEdit1Change();
  form.SpeedButton2Click();
  for (QLabel* label : form.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) shown.labels << label;
  }
  return shown;
}

void AddDates() {
  QTest::addColumn<QString>("dynasty");
  QTest::addColumn<QString>("era");
  QTest::addColumn<int>("year");
  QTest::addColumn<QString>("converted");
  QTest::newRow("贞观三年") << u"唐朝"_qs << u"贞观"_qs << 3 << u"公元629年"_qs;
  QTest::newRow("建元元年") << u"西汉"_qs << u"建元"_qs << 1 << u"公元前140年"_qs;
}

}  // namespace

class SongTextTest : public QObject {
  Q_OBJECT

 private slots:
  // In every label, each ASCII character is drawn by the sans face, each other one by the
  // Ming face.
  void latinFromSansChineseFromMing_data() { AddDates(); }
  void latinFromSansChineseFromMing() {
    QFETCH(QString, dynasty);
    QFETCH(QString, era);
    QFETCH(int, year);
    QFETCH(QString, converted);
    const Shown shown = ShowDate(dynasty, era, year);
    QVERIFY(shown.form);
    QCOMPARE(Control<QLabel>(*shown.form, "Label14")->text(), converted);
    QVERIFY(shown.labels.contains(Control<QLabel>(*shown.form, "Label3")));
    QVERIFY(shown.labels.contains(Control<QLabel>(*shown.form, "Label8")));
    for (const QLabel* label : shown.labels) {
      for (const QChar c : label->text()) {
        if (c.isSpace()) continue;
        const QString& face = c.unicode() < 0x80 ? orrimel::kSansFace : orrimel::kMingFace;
        QVERIFY2(FaceDrawing(label->font(), c).compare(face, Qt::CaseInsensitive) == 0,
                 qPrintable(label->objectName() + u": '"_qs + c + u"' is drawn by "_qs +
                            FaceDrawing(label->font(), c)));
      }
    }
  }

  // The biography is set in lines of its pixel height (as in the Ming face alone), not in
  // the taller lines of the sans face.
  void biographyLinesStayClose() {
    const Shown shown = ShowDate(u"唐朝"_qs, u"贞观"_qs, 3);
    QVERIFY(shown.form);
    QPlainTextEdit* memo = Control<QPlainTextEdit>(*shown.form, "Memo1");
    QVERIFY(memo->document()->blockCount() > 2);
    QTextCursor line(memo->document());
    const int first = memo->cursorRect(line).top();
    QVERIFY(line.movePosition(QTextCursor::NextBlock));
    QCOMPARE(memo->cursorRect(line).top() - first, 15);
  }

  // The letters the Ming face draws alike come out different in the labels' font: at least
  // half of the dark pixels of the letter are light in the other character.
  void lettersToldApart_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QChar>("other");
    for (const char* label : {"Label3", "Label8", "Label9", "Label14"}) {
      QTest::addRow("%s l 1", label) << QString::fromLatin1(label) << QChar(u'l') << QChar(u'1');
      QTest::addRow("%s O 0", label) << QString::fromLatin1(label) << QChar(u'O') << QChar(u'0');
    }
  }
  void lettersToldApart() {
    QFETCH(QString, label);
    QFETCH(QChar, letter);
    QFETCH(QChar, other);
    const auto form = panels_test::NewForm();
    const auto* control = form->findChild<QLabel*>(label);
    QVERIFY(control);
    const QImage a = GlyphPicture(control->font(), letter);
    const QImage b = GlyphPicture(control->font(), other);
    int dark = 0;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        dark += Dark(a, x, y);
        differing += Dark(a, x, y) != Dark(b, x, y);
      }
    }
    QVERIFY(dark > 0);
    QVERIFY2(differing * 2 >= dark,
             qPrintable(u"%1 of %2 pixels differ"_qs.arg(differing).arg(dark)));
  }

  // Every label that shows text, drawn again with room to spare beyond its right and bottom
  // edges: nothing is drawn in that room, so nothing was cut off at the label's own size.
  void everyLabelShowsWholeText_data() { AddDates(); }
  void everyLabelShowsWholeText() {
    QFETCH(QString, dynasty);
    QFETCH(QString, era);
    QFETCH(int, year);
    QFETCH(QString, converted);
    const Shown shown = ShowDate(dynasty, era, year);
    QVERIFY(shown.form);
    QCOMPARE(Control<QLabel>(*shown.form, "Label14")->text(), converted);
    QVERIFY(shown.labels.size() >= 17);
    for (QLabel* label : shown.labels) {
      const QSize size = label->size();
      const QRectF own = label->contentsRect();
      label->resize(size + QSize(40, 40));
      const QImage drawn = label->grab().toImage();
      const QRectF room = label->contentsRect();
      label->resize(size);
      // In the picture's own pixels (more than one per window pixel on a scaled screen).
      const qreal ratio = drawn.devicePixelRatio();
      const auto scaled = [ratio](const QRectF& r) {
        return QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect();
      };
      const QRect ownPixels = scaled(own);
      const QRect roomPixels = scaled(room);
      // The far corner of the room lies well away from any text: it shows the label's paper.
      const QRgb paper = drawn.pixel(roomPixels.bottomRight());
      int beyond = 0;
      for (int y = roomPixels.top(); y <= roomPixels.bottom(); ++y) {
        for (int x = roomPixels.left(); x <= roomPixels.right(); ++x) {
          if (!ownPixels.contains(x, y) && drawn.pixel(x, y) != paper) ++beyond;
        }
      }
      QVERIFY2(beyond == 0,
               qPrintable(label->objectName() + u" \""_qs + label->text() + u"\" is cut off: "_qs +
                          QString::number(beyond) + u" pixels beyond its edges"_qs));
    }
  }
};

QTEST_MAIN(SongTextTest)
#include "song_text_test.moc"
