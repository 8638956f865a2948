// The window's fonts, colours and pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <future>
#include <optional>

class QWidget;

namespace orrimel {

// The face names the window asks for; substitutions map them to installed faces.
inline const QString kSongTi = QStringLiteral(u"宋体");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kMicrosoftSansSerif = QStringLiteral("Microsoft Sans Serif");

// The installed faces they map to: a CJK Ming face and a sans face. Every name lists the sans
// face first, so that it draws Latin letters, digits and signs, in which "l", "1" and "I" or
// "O" and "0" are told apart (the Ming face draws its "l" like a "1"); the Ming face draws
// what the sans face lacks: Chinese characters and full-width punctuation.
inline const QString kMingFace = QStringLiteral("AR PL UMing CN");
inline const QString kSansFace = QStringLiteral("DejaVu Sans");

// Registers the compiled-in pictures and the font substitutions; safe to call again.
void InitialiseWindowResources();

// A font of the given face whose characters are `pixelHeight` pixels high (the em height,
// without internal leading).
QFont FontOf(const QString& face, int pixelHeight);

// Sets the text of every label of `form` in the Song face the way that face stands in its
// line: the em box of its characters begins at the label's top. The sans face that draws the
// Latin letters has a taller ascent and would push every line a pixel down, out of the
// bottom of the labels that are exactly one character high. Call once all labels exist.
void SetSongLabelBaselines(QWidget* form);

// Gives a control its ink (its text, whatever the kind of control) and, if any, its paper.
// Without paper the control draws no background: the picture below shows through.
void Colour(QWidget* control, QColor ink, std::optional<QColor> paper);

// A picture of the window's resources; throws when it cannot be decoded.
QImage LoadPicture(const QString& name);

// Pictures of the window's resources by name, decoded on a thread of their own while the
// window is built; get() throws what LoadPicture throws. Register the resources first.
using Pictures = QHash<QString, QImage>;
std::future<Pictures> LoadPicturesAside(QStringList names);

// The window's named colours.
inline const QColor kYellow{255, 255, 0};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kCream{255, 251, 240};

}  // namespace orrimel
