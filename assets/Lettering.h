// The words on the pictures. The art keeps none: the program letters each
// card's title band and header strip, and each emblem's banner, in the
// language the windows speak, so a translated reading shows no English word
// on a picture. Numerals (the trumps' Roman numbers) stay in the art.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace Lettering {

// The words of one picture, translated.
struct Words {
    QString title;  // a line break splits it into a small first and a large second line
    QString header; // shown in capitals; empty where the art keeps a numeral
};

// The words of a picture by its file below :/assets/ ("major/02-lovers.svg");
// nothing for a picture without lettering (the icon). Some pictures carry the
// name the reading gives what they show, which their caller hands in as it
// is shown: an emblem's sign, an ace's element (assets/lettering.csv).
Words of(const QString& file, const QString& name = {});

// True when the lettering's face has a glyph for every letter of a text: a
// letter it lacks would be drawn as an empty box.
bool hasGlyphsFor(const QString& text);

// Reads the lettering's face, once a process; draw() reads it when it has
// not been read yet. Reading it costs as much as lettering a picture.
void readFace();

// Letters a picture drawn into `target` (in the painter's coordinates): the
// picture's own size is scaled to the target, as its art is. `name` as of().
void draw(QPainter& painter, const QString& file, const QRectF& target, const QString& name = {});

} // namespace Lettering
