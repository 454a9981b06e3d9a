#include "assets/Lettering.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>

#include "assets/LetteringManifest.h"
#include "assets/PictureManifest.h"

namespace {

QString shown(const LetteringManifest::Text& text, const QString& name)
{
    if (text.named)
        return name;
    return text.english ? QCoreApplication::translate("Lettering", text.english) : QString();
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

// A picture's row of a manifest's table, or none.
template<typename Table>
const typename Table::value_type* rowOf(const Table& table, const QString& file)
{
    const auto row = std::ranges::find_if(table, [&](const auto& r) { return file == QLatin1String(r.file); });
    return row != table.end() ? &*row : nullptr;
}

// A line of the layout, or none where the layout has no room for it.
const LetteringManifest::Line* lineOf(std::string_view layout, std::string_view name)
{
    const auto line = std::ranges::find_if(LetteringManifest::Lines, [&](const LetteringManifest::Line& l) {
        return l.layout == layout && l.name == name;
    });
    return line != LetteringManifest::Lines.end() ? &*line : nullptr;
}

// Capitals as the language spoken writes them: a Turkish or Azerbaijani i
// keeps its dot (İ). Qt maps case by language only where it is built with
// ICU, which the Windows build is not, so that one rule of the language is
// kept here; the rest is the same in every language.
QString inCapitals(const QString& text)
{
    const QLocale language;
    if (language.language() != QLocale::Turkish && language.language() != QLocale::Azerbaijani)
        return language.toUpper(text);
    return language.toUpper(QString(text).replace(QLatin1Char('i'), QChar(0x0130)));
}

void drawLine(QPainter& painter, const QString& text, const LetteringManifest::Line* line)
{
    const QRawFont& font = letteringFont();
    if (text.isEmpty() || !line || !font.isValid())
        return;
    const QList<quint32> glyphs = font.glyphIndexesForString(line->capitals ? inCapitals(text) : text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    qreal natural = 0;
    for (const QPointF& advance : advances)
        natural += advance.x();
    qreal scale = line->size / FontPixels;
    qreal track = line->track;
    qreal width = natural * scale + track * qreal(glyphs.size() - 1);
    if (width > line->width) {
        scale *= line->width / width;
        track *= line->width / width;
        width = line->width;
    }
    QPainterPath path;
    qreal x = line->centre - width / 2;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(QTransform(scale, 0, 0, scale, x, line->baseline).map(font.pathForGlyph(glyphs[i])));
        x += advances[i].x() * scale + track;
    }
    painter.fillPath(path, QColor(line->colour));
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

Words of(const QString& file, const QString& name)
{
    const LetteringManifest::Picture* picture = rowOf(LetteringManifest::Pictures, file);
    if (!picture)
        return {};
    return {shown(picture->title, name), shown(picture->header, name)};
}

void draw(QPainter& painter, const QString& file, const QRectF& target, const QString& name)
{
    const Words words = of(file, name);
    // The set it is shown in gives its size and the layout of its words; a
    // picture shown in several sets is the same in each.
    const PictureManifest::Picture* picture = rowOf(PictureManifest::Pictures, file);
    if (words.title.isEmpty() || !picture)
        return;
    const PictureManifest::Size size = PictureManifest::setOf(picture->set).size;
    const std::string_view layout = LetteringManifest::SetLayouts[std::size_t(picture->set)];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width, target.height() / size.height);
    const QStringList lines = words.title.split(QLatin1Char('\n'));
    if (lines.size() == 2) {
        drawLine(painter, lines[0], lineOf(layout, "first"));
        drawLine(painter, lines[1], lineOf(layout, "second"));
    } else {
        drawLine(painter, words.title, lineOf(layout, "title"));
    }
    drawLine(painter, words.header, lineOf(layout, "header"));
    painter.restore();
}

} // namespace Lettering
