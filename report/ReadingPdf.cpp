#include "report/ReadingPdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#ifdef QUILLORA_SVG
#include <QSvgRenderer>
#else
#include "assets/PictureRaster.h"
#endif

#include "assets/Lettering.h"
#include "assets/PictureList.h"
#include "knowledge/Report.h"
#include "knowledge/ShownText.h"
#include "knowledge/modAstroTarot.h"
#include "report/PageFlow.h"
#include "report/PdfMetadata.h"
#include "report/ReportFormat.h"
#include "storage/ReadingFile.h"
#include "ui/Look.h"
#include "ui/OpenWebPage.h"
#include "ui/Text.h"

using namespace modAstroTarot;

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReadingPdf)
};

// QPdfWriter's own resolution: every position is exact to the eye at any zoom.
constexpr qreal Resolution = 1200;

constexpr qreal mm(qreal millimetres)
{
    return millimetres * Resolution / 25.4;
}

constexpr qreal pt(qreal points)
{
    return points * Resolution / 72;
}

// The page's design.
constexpr qreal MarginMm = 20;
constexpr qreal PageNumberBandMm = 10;
constexpr qreal SectionGapMm = 9;
constexpr qreal FieldGapMm = 2.6;
constexpr qreal GutterMm = 6;
// A set's pictures on the page, `widthMm` wide and as tall as their shape makes them.
QSizeF sizeMm(PictureManifest::Set set, qreal widthMm)
{
    const PictureManifest::Size pixels = PictureManifest::setOf(set).size;
    return {widthMm, widthMm * pixels.height / pixels.width};
}
const QColor Muted(90, 90, 90);

// The report's font at a size on the page; unhinted, as print wants it.
QFont pageFont(qreal points, int style = Look::Regular)
{
    QFont font = Look::verdana(points, style);
    font.setPixelSize(qRound(pt(points)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A value's CR LF breaks its line where the report breaks it.
QString lineText(const std::string& text)
{
    return QString::fromStdString(text).replace(QLatin1String("\r\n"), QChar(QChar::LineSeparator));
}

// `size` scaled to fit `box`, its proportions kept, in the middle of it.
QRectF fitted(QSizeF size, const QRectF& box)
{
    QRectF target(QPointF(), size.scaled(box.size(), Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    return target;
}

#ifdef QUILLORA_SVG
// Drawn from its SVG into the page itself: vectors, sharp at any zoom; the
// area the picture takes.
QRectF drawArt(QPainter& painter, const QString& file, const QRectF& box)
{
    QSvgRenderer svg(QStringLiteral(":/assets/") + file);
    const QRectF area = fitted(svg.viewBoxF().size(), box);
    svg.render(&painter, area);
    return area;
}
#else
// Without Qt Svg: the largest raster the build drew, never placed larger than
// 300 dots per inch allow.
QRectF drawArt(QPainter& painter, const QString& file, const QRectF& box)
{
    constexpr qreal MinimumDpi = 300;
    const QImage image = PictureRaster::drawnAhead(file, std::ranges::max(PictureManifest::RasterRatios));
    QRectF allowed(QPointF(), box.size().boundedTo(QSizeF(image.size()) * (Resolution / MinimumDpi)));
    allowed.moveCenter(box.center());
    const QRectF area = fitted(image.size(), allowed);
    painter.drawImage(area, image);
    return area;
}
#endif

// The pictures of one section; a lone picture stands beside the texts, a row
// of named cards above them.
struct Figure {
    struct Picture {
        QString file; // below :/assets/
        QString caption;
        QString name; // the sign or element its lettering names, as the reading shows it
    };
    QSizeF pictureSize; // in millimetres
    std::vector<Picture> pictures;

    void add(const PictureList& list, int position, const QString& caption = {}, const QString& name = {})
    {
        if (const QString file = list.file(position); !file.isEmpty())
            pictures.push_back({file, caption, name});
    }
    bool standsBeside() const { return pictures.size() == 1 && pictures.front().caption.isEmpty(); }
};

std::array<Figure, 4> figuresOf(const Reading& reading)
{
    using PictureManifest::Set;
    Figure emblem{sizeMm(Set::SunSign, 36), {}};
    const PictureList signs(Set::SunSign);
    emblem.add(signs, signs.position(toQString(reading.SunSign)), {}, toQString(ShownText(reading.SunSign)));
    Figure cards{sizeMm(Set::Major, 30), {}};
    for (const CardFace& card : ReadingCards(reading))
        cards.add(PictureList(card.deck == Deck::Major ? Set::Major : Set::Minor), card.row + 1,
                  toQString(ShownContent(card.Name)));
    Figure element{sizeMm(Set::Element, 30), {}};
    if (reading.elementRow)
        element.add(PictureList(Set::Element), *reading.elementRow + 1, {},
                    toQString(ShownContent(ElementTable[std::size_t(*reading.elementRow)].Element)));
    Figure planet{sizeMm(Set::Planet, 30), {}};
    if (reading.planetRow)
        planet.add(PictureList(Set::Planet), *reading.planetRow + 1);
    return {emblem, cards, element, planet};
}

// The opening of a section while it is set: its heading, its pictures and
// the lines beside a picture.
struct Opening {
    Slab slab;
    qreal y = 0;            // below what it holds so far
    qreal besideBottom = 0; // the foot of a picture beside the texts
    qreal besideWidth = 0;  // the width of the lines beside it

    void add(QPointF at, Paint paint) { slab.parts.emplace_back(at, std::move(paint)); }
    // Whether a line after `gap` still starts beside the picture.
    bool hasRoomBeside(qreal gap) const { return y + gap < besideBottom; }
};

// The reading set on the pages of a PDF writer: the title block, then the
// report's sections with their pictures, page by page.
class ReadingLayout {
public:
    ReadingLayout(const Reading& reading, const QPdfWriter& writer)
        : m_device(writer)
        , m_width(writer.width())
        , m_bodyHeight(writer.height() - mm(PageNumberBandMm))
    {
        addTitle(reading);
        const std::string homePage = modHelp::PageAddress(modHelp::WebPage::Home).toStdString();
        const std::array<ReportSection, 4> sections = ReportSections(ReportSourceOf(reading, homePage));
        const std::array<Figure, 4> figures = figuresOf(reading);
        const QString footer = toQString(ReportFooter(homePage));
        for (std::size_t i = 0; i < sections.size(); ++i)
            addSection(sections[i], figures[i], footer);
        m_pages = m_flow.paginate(m_bodyHeight);
    }

    int pageCount() const { return int(m_pages.size()); }

    void paintPage(QPainter& painter, int index) const
    {
        for (const PlacedSlab& placed : m_pages[index]) {
            for (const auto& [offset, paint] : placed.slab->parts)
                paint(painter, QPointF(0, placed.top) + offset);
        }
        paintPageNumber(painter, index);
    }

private:
    // A paragraph set in `font`; its lines are made by the caller.
    QTextLayout& text(const QString& content, const QFont& font, QList<QTextLayout::FormatRange> formats,
                      Qt::Alignment alignment = Qt::AlignLeft)
    {
        auto layout = std::make_unique<QTextLayout>(content, font, &m_device);
        layout->setFormats(formats);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        return *m_texts.emplace_back(std::move(layout));
    }

    QTextLayout& text(const QString& content, const QFont& font, const QColor& color,
                      Qt::Alignment alignment = Qt::AlignLeft)
    {
        return text(content, font, {{0, int(content.size()), ReportTextFormat(color, font.bold())}}, alignment);
    }

    static Paint lineAt(QTextLine line)
    {
        return [line](QPainter& painter, QPointF at) { line.draw(&painter, at); };
    }

    // Sets every line of `layout` `width` wide into `slab`, the first with
    // its top-left corner at `origin`; returns the y below the last line.
    static qreal setLines(QTextLayout& layout, qreal width, Slab& slab, QPointF origin)
    {
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF());
            slab.parts.emplace_back(origin, lineAt(line));
            origin.ry() += line.height();
        }
        layout.endLayout();
        return origin.y();
    }

    void addTitle(const Reading& reading)
    {
        constexpr qreal PaddingMm = 7;
        const qreal padding = mm(PaddingMm);
        const qreal inner = m_width - 2 * padding;
        Slab title;
        title.parts.emplace_back(QPointF(), Paint()); // the band, drawn first, once its height is known
        qreal y = setLines(text(Texts::tr("Quillora reading for"), pageFont(12), Look::White, Qt::AlignHCenter), inner,
                           title, QPointF(padding, padding));
        y = setLines(
            text(QString::fromStdString(reading.input.Name), pageFont(24, Look::Bold), Look::White, Qt::AlignHCenter),
            inner, title, QPointF(padding, y + mm(1)));
        title.parts.front().second = [this, height = y + padding](QPainter& painter, QPointF at) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Look::Background);
            painter.drawRoundedRect(QRectF(at, QSizeF(m_width, height)), mm(3), mm(3));
        };

        const QColor ink = ReportColor(BodyStyle.color);
        y = setLines(text(Texts::tr("Date of birth: %1").arg(toQString(DateOfBirthText(reading.input))), pageFont(11),
                          ink, Qt::AlignHCenter),
                     m_width, title, QPointF(0, y + padding + mm(4)));
        title.height = setLines(text(Texts::tr("Sun sign: %1").arg(toQString(ShownText(reading.SunSign))), pageFont(11),
                                     ink, Qt::AlignHCenter),
                                m_width, title, QPointF(0, y));
        m_flow.add(std::move(title));
    }

    // The heading, the pictures and the lines beside them are one slab that
    // keeps with the first lines after it: no heading ends a page.
    void addSection(const ReportSection& section, const Figure& figure, const QString& footer)
    {
        Opening& opening = m_opening.emplace();
        opening.slab.gapBefore = mm(SectionGapMm);
        opening.slab.keepWithNext = true;
        const qreal y = setLines(
            text(toQString(section.caption), pageFont(16, Look::Bold), ReportColor(SectionHeadingStyle.color)), m_width,
            opening.slab, QPointF());
        opening.add(QPointF(0, y + mm(1)), [this](QPainter& painter, QPointF at) {
            painter.fillRect(QRectF(at, QSizeF(m_width, pt(0.8))), Look::Background);
        });
        opening.y = y + mm(4.5);
        addFigure(figure);
        const QTextCharFormat headingFormat = ReportTextFormat(FieldHeadingStyle);
        const QTextCharFormat valueFormat = ReportTextFormat(BodyStyle);
        for (const ReportField& field : section.fields) {
            const QString heading = toQString(field.heading);
            const QString content = heading + lineText(field.value.utf8());
            addParagraph(text(content, pageFont(10),
                              {{0, int(heading.size()), headingFormat},
                               {int(heading.size()), int(content.size() - heading.size()), valueFormat}}),
                         mm(FieldGapMm), 1.2, true);
            addParagraph(text(footer, pageFont(7.5), Muted), mm(0.4), 1.1, false);
        }
        // Without a line below the picture beside them, it ends at the picture's foot.
        if (m_opening)
            closeOpening(std::max(m_opening->y, m_opening->besideBottom));
    }

    void addFigure(const Figure& figure)
    {
        if (figure.pictures.empty())
            return;
        Opening& opening = *m_opening;
        const qreal gap = mm(GutterMm);
        const auto count = qreal(figure.pictures.size());
        QSizeF size(mm(figure.pictureSize.width()), mm(figure.pictureSize.height()));
        // A row too wide for the page gets smaller pictures.
        size = size.scaled(std::min(size.width(), (m_width - (count - 1) * gap) / count), size.height(),
                           Qt::KeepAspectRatio);
        if (figure.standsBeside()) {
            addPictureAt(figure.pictures.front(), QRectF(QPointF(m_width - size.width(), opening.y), size));
            // Lines start clear of the picture's foot, not touching it.
            opening.besideBottom = opening.y + size.height() + mm(1.5);
            opening.besideWidth = m_width - size.width() - gap;
            return;
        }
        qreal x = (m_width - count * size.width() - (count - 1) * gap) / 2;
        qreal below = opening.y;
        const QColor ink = ReportColor(BodyStyle.color);
        for (const Figure::Picture& picture : figure.pictures) {
            addPictureAt(picture, QRectF(QPointF(x, opening.y), size));
            below = std::max(below,
                             setLines(text(picture.caption, pageFont(9, Look::Bold), ink, Qt::AlignHCenter),
                                      size.width(), opening.slab, QPointF(x, opening.y + size.height() + mm(2))));
            x += size.width() + gap;
        }
        opening.y = below + mm(3);
    }

    // The art, then its words as outlines in the reading's language.
    void addPictureAt(const Figure::Picture& picture, const QRectF& box)
    {
        m_opening->add(box.topLeft(), [picture, size = box.size()](QPainter& painter, QPointF at) {
            const QRectF area = drawArt(painter, picture.file, QRectF(at, size));
            Lettering::draw(painter, picture.file, area, picture.name);
        });
    }

    // Lines beside the section's picture join the section's opening; the
    // others are slabs of their own, and a paragraph leaves no single line
    // at the foot or head of a page. `keepsWithNext`: its last line stays
    // with the paragraph after it.
    void addParagraph(QTextLayout& layout, qreal gapBefore, qreal spacing, bool keepsWithNext)
    {
        const std::size_t first = m_flow.size();
        qreal gap = gapBefore;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            const bool beside = m_opening && m_opening->hasRoomBeside(gap);
            line.setLineWidth(beside ? m_opening->besideWidth : m_width);
            line.setPosition(QPointF());
            const qreal advance = line.height() * spacing;
            if (beside) {
                m_opening->add(QPointF(0, m_opening->y + gap), lineAt(line));
                m_opening->y += gap + advance;
            } else {
                // Its gap takes it below the picture already.
                if (m_opening)
                    closeOpening(m_opening->y);
                m_flow.add({advance, gap, false, {{QPointF(), lineAt(line)}}});
            }
            gap = 0;
        }
        layout.endLayout();
        m_flow.keepParagraph(first, keepsWithNext);
    }

    void closeOpening(qreal height)
    {
        m_opening->slab.height = height;
        m_flow.add(std::move(std::exchange(m_opening, std::nullopt)->slab));
    }

    void paintPageNumber(QPainter& painter, int index) const
    {
        QTextLayout number(Texts::tr("Page %1 of %2").arg(index + 1).arg(pageCount()), pageFont(8), &m_device);
        number.setFormats({{0, int(number.text().size()), ReportTextFormat(Muted, false)}});
        number.setTextOption(QTextOption(Qt::AlignHCenter));
        number.beginLayout();
        QTextLine line = number.createLine();
        line.setLineWidth(m_width);
        line.setPosition(QPointF());
        number.endLayout();
        line.draw(&painter, QPointF(0, m_bodyHeight + mm(PageNumberBandMm) - line.height()));
    }

    const QPaintDevice& m_device;
    qreal m_width;
    qreal m_bodyHeight;
    std::vector<std::unique_ptr<QTextLayout>> m_texts;
    PageFlow m_flow;
    std::vector<Page> m_pages;
    std::optional<Opening> m_opening; // while a section's opening is being set
};

void setUpWriter(QPdfWriter& writer, const QPageSize& paper)
{
    writer.setResolution(int(Resolution));
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
}

} // namespace

ReadingPdf::ReadingPdf(const Reading& reading, const QPageSize& paper)
    : m_reading(reading)
    , m_paper(paper)
{}

int ReadingPdf::pageCount() const
{
    QBuffer nowhere;
    QPdfWriter writer(&nowhere);
    setUpWriter(writer, m_paper);
    return ReadingLayout(m_reading, writer).pageCount();
}

void ReadingPdf::write(QIODevice& device) const
{
    QPdfWriter writer(&device);
    setUpWriter(writer, m_paper);
    PdfMetadata::describe(writer,
                          Texts::tr("Quillora reading for %1").arg(QString::fromStdString(m_reading.input.Name)));

    const ReadingLayout layout(m_reading, writer);
    QPainter painter(&writer);
    for (int page = 0; page < layout.pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        layout.paintPage(painter, page);
    }
}

namespace modHelp {

std::optional<QString> WriteReadingPdf(const QString& path, const Reading& reading)
{
    const ReadingPdf pdf(reading, ReadingPdf::defaultPaper());
    return WriteInOnePiece(path, [&pdf](QIODevice& file) { pdf.write(file); });
}

} // namespace modHelp
