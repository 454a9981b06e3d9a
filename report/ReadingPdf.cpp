#include "report/ReadingPdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QTextLayout>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <functional>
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
#include "report/ReadingFile.h"
#include "ui/Language.h"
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
const QSizeF EmblemSizeMm(36, 36);
const QSizeF CardSizeMm(30, 30.0 * PictureManifest::CardSize.height / PictureManifest::CardSize.width);
const QColor Muted(90, 90, 90);

QColor colorOf(const ReportStyle& style)
{
    return QColor(style.color.red, style.color.green, style.color.blue);
}

// The report's font at a size on the page; unhinted, as print wants it.
QFont pageFont(qreal points, int style = Look::Regular)
{
    QFont font = Look::verdana(points, style);
    font.setPixelSize(qRound(pt(points)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QTextCharFormat charFormat(const QColor& color, bool bold)
{
    QTextCharFormat format;
    format.setForeground(color);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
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

// The art, then its words as outlines in the reading's language.
void drawPicture(QPainter& painter, const QString& file, const QRectF& box)
{
    Lettering::draw(painter, file, drawArt(painter, file, box));
}

// Draws one piece of a page with its top-left corner at the point given.
using Paint = std::function<void(QPainter&, QPointF)>;

// A part of a page that is never split: a line of text, the title block, the
// opening of a section.
struct Slab {
    qreal height = 0;
    qreal gapBefore = 0; // left out at the top of a page
    bool keepWithNext = false;
    std::vector<std::pair<QPointF, Paint>> parts;
};

struct PlacedSlab {
    const Slab* slab;
    qreal top;
};
using Page = std::vector<PlacedSlab>;

// The height from `first` to the end of the slabs kept with it.
qreal keptHeight(const std::vector<Slab>& slabs, std::size_t first)
{
    qreal height = slabs[first].height;
    for (std::size_t next = first + 1; next < slabs.size() && slabs[next - 1].keepWithNext; ++next)
        height += slabs[next].gapBefore + slabs[next].height;
    return height;
}

// Fills page after page; slabs kept together that would cross the foot of a
// page start the next one, unless they would not fit on any page.
std::vector<Page> paginate(const std::vector<Slab>& slabs, qreal pageHeight)
{
    std::vector<Page> pages(1);
    qreal y = 0;
    for (std::size_t i = 0; i < slabs.size(); ++i) {
        const qreal kept = keptHeight(slabs, i);
        const qreal needed = kept <= pageHeight ? kept : slabs[i].height;
        if (!pages.back().empty() && y + slabs[i].gapBefore + needed > pageHeight) {
            pages.emplace_back();
            y = 0;
        }
        if (!pages.back().empty())
            y += slabs[i].gapBefore;
        pages.back().push_back({&slabs[i], y});
        y += slabs[i].height;
    }
    return pages;
}

// The pictures of one section; a lone picture stands beside the texts, a row
// of named cards above them.
struct Figure {
    struct Picture {
        QString file; // below :/assets/
        QString caption;
    };
    QSizeF pictureSize; // in millimetres
    std::vector<Picture> pictures;

    void add(const PictureList& list, int position, const QString& caption = {})
    {
        if (const QString file = list.file(position); !file.isEmpty())
            pictures.push_back({file, caption});
    }
    bool standsBeside() const { return pictures.size() == 1 && pictures.front().caption.isEmpty(); }
};

std::array<Figure, 4> figuresOf(const Reading& reading)
{
    Figure emblem{EmblemSizeMm, {}};
    const PictureList signs("imgSunSign");
    emblem.add(signs, signs.position(toQString(reading.SunSign)));
    Figure cards{CardSizeMm, {}};
    for (const CardFace& card : ReadingCards(reading))
        cards.add(PictureList(card.deck == Deck::Major ? "imgMajor" : "imgMinor"), card.row + 1,
                  toQString(ShownContent(card.Name)));
    Figure element{CardSizeMm, {}};
    if (reading.elementRow)
        element.add(PictureList("imgElement"), *reading.elementRow + 1);
    Figure planet{CardSizeMm, {}};
    if (reading.planetRow)
        planet.add(PictureList("imgPlanet"), *reading.planetRow + 1);
    return {emblem, cards, element, planet};
}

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
        m_pages = paginate(m_slabs, m_bodyHeight);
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
        return text(content, font, {{0, int(content.size()), charFormat(color, font.bold())}}, alignment);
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
        qreal y = setLines(text(Texts::tr("Quillora reading for"), pageFont(12), Look::White, Qt::AlignHCenter),
                           inner, title, QPointF(padding, padding));
        y = setLines(text(QString::fromStdString(reading.input.Name), pageFont(24, Look::Bold), Look::White,
                          Qt::AlignHCenter),
                     inner, title, QPointF(padding, y + mm(1)));
        title.parts.front().second = [this, height = y + padding](QPainter& painter, QPointF at) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Look::Background);
            painter.drawRoundedRect(QRectF(at, QSizeF(m_width, height)), mm(3), mm(3));
        };

        const QColor ink = colorOf(BodyStyle);
        y = setLines(text(Texts::tr("Date of birth: %1").arg(toQString(DateOfBirthText(reading.input))),
                          pageFont(11), ink, Qt::AlignHCenter),
                     m_width, title, QPointF(0, y + padding + mm(4)));
        title.height = setLines(text(Texts::tr("Sun sign: %1").arg(toQString(ShownText(reading.SunSign))), pageFont(11),
                                     ink, Qt::AlignHCenter),
                                m_width, title, QPointF(0, y));
        m_slabs.push_back(std::move(title));
    }

    // The heading, the pictures and the lines beside them are one slab that
    // keeps with the first lines after it: no heading ends a page.
    void addSection(const ReportSection& section, const Figure& figure, const QString& footer)
    {
        m_opening.emplace();
        m_opening->gapBefore = mm(SectionGapMm);
        m_opening->keepWithNext = true;
        const qreal y = setLines(text(toQString(section.caption), pageFont(16, Look::Bold),
                                      colorOf(SectionHeadingStyle)),
                                 m_width, *m_opening, QPointF());
        m_opening->parts.emplace_back(QPointF(0, y + mm(1)), [this](QPainter& painter, QPointF at) {
            painter.fillRect(QRectF(at, QSizeF(m_width, pt(0.8))), Look::Background);
        });
        m_openingY = y + mm(4.5);
        m_besideBottom = 0;
        addFigure(figure);
        const QTextCharFormat headingFormat = charFormat(colorOf(FieldHeadingStyle), FieldHeadingStyle.bold);
        const QTextCharFormat valueFormat = charFormat(colorOf(BodyStyle), BodyStyle.bold);
        for (const ReportField& field : section.fields) {
            const QString heading = toQString(field.heading);
            const QString content = heading + lineText(field.value);
            addParagraph(text(content, pageFont(10),
                              {{0, int(heading.size()), headingFormat},
                               {int(heading.size()), int(content.size() - heading.size()), valueFormat}}),
                         mm(FieldGapMm), 1.2, true);
            addParagraph(text(footer, pageFont(7.5), Muted), mm(0.4), 1.1, false);
        }
        closeOpening(std::max(m_openingY, m_besideBottom));
    }

    void addFigure(const Figure& figure)
    {
        if (figure.pictures.empty())
            return;
        const qreal gap = mm(GutterMm);
        const auto count = qreal(figure.pictures.size());
        QSizeF size(mm(figure.pictureSize.width()), mm(figure.pictureSize.height()));
        // A row too wide for the page gets smaller pictures.
        size = size.scaled(std::min(size.width(), (m_width - (count - 1) * gap) / count), size.height(),
                           Qt::KeepAspectRatio);
        if (figure.standsBeside()) {
            addPictureAt(figure.pictures.front().file, QRectF(QPointF(m_width - size.width(), m_openingY), size));
            // Lines start clear of the picture's foot, not touching it.
            m_besideBottom = m_openingY + size.height() + mm(1.5);
            m_besideWidth = m_width - size.width() - gap;
            return;
        }
        qreal x = (m_width - count * size.width() - (count - 1) * gap) / 2;
        qreal below = m_openingY;
        for (const Figure::Picture& picture : figure.pictures) {
            addPictureAt(picture.file, QRectF(QPointF(x, m_openingY), size));
            below = std::max(below, setLines(text(picture.caption, pageFont(9, Look::Bold), colorOf(BodyStyle),
                                                  Qt::AlignHCenter),
                                             size.width(), *m_opening,
                                             QPointF(x, m_openingY + size.height() + mm(2))));
            x += size.width() + gap;
        }
        m_openingY = below + mm(3);
    }

    void addPictureAt(const QString& file, const QRectF& box)
    {
        m_opening->parts.emplace_back(box.topLeft(), [file, size = box.size()](QPainter& painter, QPointF at) {
            drawPicture(painter, file, QRectF(at, size));
        });
    }

    // Lines beside the section's picture join the section's opening; the
    // others are slabs of their own, and a paragraph leaves no single line
    // at the foot or head of a page. `keepsWithNext`: its last line stays
    // with the paragraph after it.
    void addParagraph(QTextLayout& layout, qreal gapBefore, qreal spacing, bool keepsWithNext)
    {
        const std::size_t first = m_slabs.size();
        qreal gap = gapBefore;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            const bool beside = m_opening && m_openingY + gap < m_besideBottom;
            line.setLineWidth(beside ? m_besideWidth : m_width);
            line.setPosition(QPointF());
            const qreal advance = line.height() * spacing;
            if (beside) {
                m_opening->parts.emplace_back(QPointF(0, m_openingY + gap), lineAt(line));
                m_openingY += gap + advance;
            } else {
                // Its gap takes it below the picture already.
                closeOpening(m_openingY);
                m_slabs.push_back({advance, gap, false, {{QPointF(), lineAt(line)}}});
            }
            gap = 0;
        }
        layout.endLayout();
        keepLinesTogether(first, keepsWithNext);
    }

    void keepLinesTogether(std::size_t first, bool keepsWithNext)
    {
        const std::size_t end = m_slabs.size();
        if (end - first >= 2) {
            m_slabs[first].keepWithNext = true;
            m_slabs[end - 2].keepWithNext = true;
        }
        if (end > first)
            m_slabs[end - 1].keepWithNext = keepsWithNext;
    }

    void closeOpening(qreal height)
    {
        if (!m_opening)
            return;
        m_opening->height = height;
        m_slabs.push_back(*std::exchange(m_opening, std::nullopt));
    }

    void paintPageNumber(QPainter& painter, int index) const
    {
        QTextLayout number(Texts::tr("Page %1 of %2").arg(index + 1).arg(pageCount()), pageFont(8), &m_device);
        number.setFormats({{0, int(number.text().size()), charFormat(Muted, false)}});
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
    std::vector<Slab> m_slabs;
    std::vector<Page> m_pages;

    // The section being set while its opening is open.
    std::optional<Slab> m_opening;
    qreal m_openingY = 0;
    qreal m_besideBottom = 0; // the foot of a picture beside the texts
    qreal m_besideWidth = 0;  // the width of the lines beside it
};

void setUpWriter(QPdfWriter& writer, const QPageSize& paper)
{
    writer.setResolution(int(Resolution));
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
}

// XMP metadata: Qt 6.4's writer has no setting for the document's language,
// only a packet of its own in place of the one it would write.
QByteArray xmpMetadata(const QString& title, const QString& creator, const QString& language)
{
    const QString meta = QStringLiteral("adobe:ns:meta/");
    const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString xmp = QStringLiteral("http://ns.adobe.com/xap/1.0/");
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.setAutoFormatting(true);
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"%1\" id=\"W5M0MpCehiHzreSzNTczkc9d\"").arg(QChar(0xfeff)));
    xml.writeNamespace(meta, QStringLiteral("x"));
    xml.writeNamespace(rdf, QStringLiteral("rdf"));
    xml.writeNamespace(dc, QStringLiteral("dc"));
    xml.writeNamespace(xmp, QStringLiteral("xmp"));
    xml.writeStartElement(meta, QStringLiteral("xmpmeta"));
    xml.writeStartElement(rdf, QStringLiteral("RDF"));
    xml.writeStartElement(rdf, QStringLiteral("Description"));
    xml.writeAttribute(rdf, QStringLiteral("about"), QString());
    xml.writeTextElement(dc, QStringLiteral("format"), QStringLiteral("application/pdf"));
    const auto writeList = [&](const QString& property, const QString& kind, const QString& value, bool inDefault) {
        xml.writeStartElement(dc, property);
        xml.writeStartElement(rdf, kind);
        xml.writeStartElement(rdf, QStringLiteral("li"));
        if (inDefault)
            xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
        xml.writeCharacters(value);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    };
    writeList(QStringLiteral("title"), QStringLiteral("Alt"), title, true);
    writeList(QStringLiteral("language"), QStringLiteral("Bag"), language, false);
    xml.writeTextElement(xmp, QStringLiteral("CreatorTool"), creator);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return packet.trimmed(); // nothing may come before the packet's header
}

} // namespace

ReadingPdf::ReadingPdf(const Reading& reading, const QPageSize& paper)
    : m_reading(reading)
    , m_paper(paper)
{
}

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
    const QString title = Texts::tr("Quillora reading for %1").arg(QString::fromStdString(m_reading.input.Name));
    const QString creator = QStringLiteral("%1 %2").arg(Look::programTitle(), QCoreApplication::applicationVersion());
    writer.setTitle(title);
    writer.setCreator(creator);
    // The texts are in the language the windows speak.
    // As BCP 47 tags them: "en", "pt-BR".
    writer.setDocumentXmpMetadata(
        xmpMetadata(title, creator, QString(Language::current()).replace(QLatin1Char('_'), QLatin1Char('-'))));

    const ReadingLayout layout(m_reading, writer);
    QPainter painter(&writer);
    for (int page = 0; page < layout.pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        layout.paintPage(painter, page);
    }
}

QPageSize ReadingPdf::paperFor(const std::optional<QPageSize>& printerPage, QLocale::MeasurementSystem measurement)
{
    static constexpr std::array NorthAmerican = {QPageSize::Letter, QPageSize::Legal, QPageSize::Executive,
                                                 QPageSize::Tabloid, QPageSize::Ledger};
    const bool letter = printerPage && printerPage->isValid()
                            ? std::ranges::count(NorthAmerican, printerPage->id()) > 0
                            : measurement == QLocale::ImperialUSSystem;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageSize ReadingPdf::defaultPaper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return paperFor(printer.isNull() ? std::nullopt : std::optional(printer.defaultPageSize()),
                    QLocale().measurementSystem());
}

namespace modHelp {

std::optional<QString> WriteReadingPdf(const QString& path, const Reading& reading)
{
    const ReadingPdf pdf(reading, ReadingPdf::defaultPaper());
    return WriteInOnePiece(path, [&pdf](QIODevice& file) { pdf.write(file); });
}

} // namespace modHelp
