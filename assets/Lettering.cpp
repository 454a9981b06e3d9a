#include "assets/Lettering.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <array>

namespace {

// A text and the translators' context it is looked up in. The sign and
// element names are the knowledge's own, so that a picture names them as the
// reading does; the rest are the pictures' own, in the context "Lettering".
struct Text {
    const char* context;
    const char* english;
};

constexpr const char* SignContext = "modAstroTarot";
constexpr const char* ContentContext = "modAstroTarot::data";

struct Entry {
    const char* file;
    Text title;
    Text header = {};
};

constexpr Text lettering(const char* english)
{
    return {"Lettering", english};
}

// Each picture of pictures.csv but the icon, with what its art once carried.
// Kept out of a function, which lupdate would take for the texts' context.
const std::array kEntries = std::to_array<Entry>({
    //: The title on a tarot card's picture, as the card is printed in your
    //: language's common decks.
    {"major/00-emperor.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Emperor"))},
    {"major/01-hierophant.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Hierophant"))},
    {"major/02-lovers.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Lovers"))},
    {"major/03-chariot.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Chariot"))},
    {"major/04-moon.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Moon"))},
    {"major/05-strength.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Strength"))},
    {"major/06-sun.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Sun"))},
    {"major/07-hermit.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Hermit"))},
    {"major/08-justice.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Justice"))},
    {"major/09-empress.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Empress"))},
    {"major/10-death.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Death"))},
    {"major/11-temperance.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Temperance"))},
    {"major/12-devil.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Devil"))},
    {"major/13-star.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Star"))},
    {"major/14-high-priestess.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The High Priestess"))},
    {"major/15-hanged-man.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Hanged Man"))},
    {"planet/world.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The World"))},
    {"planet/tower.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Tower"))},
    {"planet/wheel-of-fortune.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Wheel of Fortune"))},
    {"planet/magician.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "The Magician"))},
    //: A court card's title on its picture, in two lines: the first drawn
    //: small, the second large. Break it where your language reads best.
    {"minor/00-king-of-wands.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "King of\nWands")),
     //: A suit's name in the header of its court cards and aces, drawn in capitals.
     lettering(QT_TRANSLATE_NOOP("Lettering", "Wands"))},
    {"minor/01-king-of-pentacles.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "King of\nPentacles")),
     lettering(QT_TRANSLATE_NOOP("Lettering", "Pentacles"))},
    {"minor/02-knight-of-swords.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Knight of\nSwords")),
     lettering(QT_TRANSLATE_NOOP("Lettering", "Swords"))},
    {"minor/03-queen-of-cups.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Queen of\nCups")),
     lettering(QT_TRANSLATE_NOOP("Lettering", "Cups"))},
    {"minor/04-queen-of-wands.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Queen of\nWands")), lettering("Wands")},
    {"minor/05-knight-of-pentacles.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Knight of\nPentacles")),
     lettering("Pentacles")},
    {"minor/06-queen-of-swords.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Queen of\nSwords")),
     lettering("Swords")},
    {"minor/07-king-of-cups.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "King of\nCups")), lettering("Cups")},
    {"minor/08-knight-of-wands.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Knight of\nWands")), lettering("Wands")},
    {"minor/09-queen-of-pentacles.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Queen of\nPentacles")),
     lettering("Pentacles")},
    {"minor/10-king-of-swords.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "King of\nSwords")), lettering("Swords")},
    {"minor/11-knight-of-cups.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Knight of\nCups")), lettering("Cups")},
    //: An ace's title on its picture, in two lines as a court card's.
    {"element/ace-of-wands.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Ace of\nWands")), {ContentContext, "Fire"}},
    {"element/ace-of-pentacles.svg",
     lettering(QT_TRANSLATE_NOOP("Lettering", "Ace of\nPentacles")),
     {ContentContext, "Earth"}},
    {"element/ace-of-swords.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Ace of\nSwords")), {ContentContext, "Air"}},
    {"element/ace-of-cups.svg", lettering(QT_TRANSLATE_NOOP("Lettering", "Ace of\nCups")), {ContentContext, "Water"}},
    {"signs/aries.svg", {SignContext, "Aries"}},
    {"signs/taurus.svg", {SignContext, "Taurus"}},
    {"signs/gemini.svg", {SignContext, "Gemini"}},
    {"signs/cancer.svg", {SignContext, "Cancer"}},
    {"signs/leo.svg", {SignContext, "Leo"}},
    {"signs/virgo.svg", {SignContext, "Virgo"}},
    {"signs/libra.svg", {SignContext, "Libra"}},
    {"signs/scorpio.svg", {SignContext, "Scorpio"}},
    {"signs/sagittarius.svg", {SignContext, "Sagittarius"}},
    {"signs/capricorn.svg", {SignContext, "Capricorn"}},
    {"signs/aquarius.svg", {SignContext, "Aquarius"}},
    {"signs/pisces.svg", {SignContext, "Pisces"}},
});

QString translated(const Text& text)
{
    return text.english ? QCoreApplication::translate(text.context, text.english) : QString();
}

// The lettering's face, read once from the program's resources so that it is
// the same on every machine: glyph by glyph, without kerning, as the art's
// own lettering was set.
constexpr qreal FontPixels = 100;

// Kept until the process ends, never destroyed after the application object.
const QRawFont& letteringFont()
{
    static const QRawFont* const font = [] {
        QFile file(QStringLiteral(":/lettering/DejaVuSerifCondensed-Bold.ttf"));
        return new QRawFont(file.open(QIODevice::ReadOnly) ? QRawFont(file.readAll(), FontPixels) : QRawFont());
    }();
    return *font;
}

// One line of lettering, in the picture's own units.
struct Line {
    qreal centre; // horizontal centre
    qreal baseline;
    qreal size;     // the font's pixel size
    qreal maxWidth; // a longer line is narrowed, size and tracking alike
    qreal track;    // extra space between letters
};

struct Layout {
    QSizeF picture;
    Line title, titleFirstOfTwo, titleSecondOfTwo, header;
    QColor titleColour, headerColour;
};

// Where the art leaves room for words: a card's title band and header strip,
// an emblem's banner.
const Layout CardLayout = {{142, 250},
                           {71, 229.5, 14.5, 112, 0},
                           {71, 220.5, 10, 112, 0.6},
                           {71, 236, 14, 112, 0},
                           {71, 18.8, 10.5, 90, 1.2},
                           QColor(0xf6, 0xec, 0xd3),
                           QColor(0x2b, 0x24, 0x40)};
const Layout EmblemLayout = {{200, 200},
                             {100, 168.5, 13, 88, 1.5},
                             {100, 168.5, 13, 88, 1.5},
                             {100, 168.5, 13, 88, 1.5},
                             {},
                             QColor(0xf8, 0xf4, 0xea),
                             {}};

void drawLine(QPainter& painter, const QString& text, const Line& line, const QColor& colour)
{
    const QRawFont& font = letteringFont();
    if (text.isEmpty() || !font.isValid())
        return;
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    qreal natural = 0;
    for (const QPointF& advance : advances)
        natural += advance.x();
    qreal scale = line.size / FontPixels;
    qreal track = line.track;
    qreal width = natural * scale + track * qreal(glyphs.size() - 1);
    if (width > line.maxWidth) {
        scale *= line.maxWidth / width;
        track *= line.maxWidth / width;
        width = line.maxWidth;
    }
    QPainterPath path;
    qreal x = line.centre - width / 2;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(QTransform(scale, 0, 0, scale, x, line.baseline).map(font.pathForGlyph(glyphs[i])));
        x += advances[i].x() * scale + track;
    }
    painter.fillPath(path, colour);
}

} // namespace

namespace Lettering {

bool hasGlyphsFor(const QString& text)
{
    const QRawFont& font = letteringFont();
    return std::ranges::all_of(text.toUcs4(), [&font](char32_t letter) {
        return QChar::isSpace(letter) || font.supportsCharacter(letter);
    });
}

void readFace()
{
    letteringFont();
}

Words of(const QString& file)
{
    const auto entry = std::ranges::find_if(kEntries, [&](const Entry& e) { return file == QLatin1String(e.file); });
    if (entry == kEntries.end())
        return {};
    return {translated(entry->title), translated(entry->header)};
}

void draw(QPainter& painter, const QString& file, const QRectF& target)
{
    const Words words = of(file);
    if (words.title.isEmpty())
        return;
    const Layout& layout = file.startsWith(QLatin1String("signs/")) ? EmblemLayout : CardLayout;
    const QLocale language;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / layout.picture.width(), target.height() / layout.picture.height());
    const QStringList lines = words.title.split(QLatin1Char('\n'));
    if (lines.size() == 2) {
        drawLine(painter, lines[0], layout.titleFirstOfTwo, layout.titleColour);
        drawLine(painter, lines[1], layout.titleSecondOfTwo, layout.titleColour);
    } else {
        // An emblem names its sign in capitals.
        const QString title = &layout == &EmblemLayout ? language.toUpper(words.title) : words.title;
        drawLine(painter, title, layout.title, layout.titleColour);
    }
    drawLine(painter, language.toUpper(words.header), layout.header, layout.headerColour);
    painter.restore();
}

} // namespace Lettering
