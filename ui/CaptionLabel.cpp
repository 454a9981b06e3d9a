#include "ui/CaptionLabel.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <algorithm>

#include "ui/TextFit.h"

CaptionLabel::CaptionLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

CaptionLabel::CaptionLabel(const QString& objectName, const QString& caption, QWidget* parent)
    : CaptionLabel(parent)
{
    setObjectName(objectName);
    setCaption(caption);
}

// What laying out captions has worked out, kept by each text, font and box:
// the same captions come back in every new window. One owner, so that a
// language chosen can let the last one's go.
struct CaptionLabel::LayoutCache {
    QHash<LayoutKey, QSize> sizes;       // a caption's size at its font
    QHash<LayoutKey, qreal> fittedSizes; // the point size a caption fits its box at
    QHash<LayoutKey, int> widestWords;   // a caption's widest word
    QHash<LayoutKey, QSize> hints;       // a caption's size hint
    QHash<LayoutKey, int> heights;       // a caption's height at a width
};

CaptionLabel::LayoutCache& CaptionLabel::layoutCache()
{
    // Kept until the process ends, never destroyed after the application object.
    static auto* const cache = new LayoutCache;
    return *cache;
}

void CaptionLabel::clearLayoutCache()
{
    layoutCache() = {};
}

void CaptionLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(shownText(caption));
    applySizing();
}

void CaptionLabel::setSizing(Sizing sizing)
{
    returnToDesign();
    m_sizing = sizing;
    if (sizing == Sizing::FitFontToBox) {
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    keepDesign();
    applySizing();
}

void CaptionLabel::setPlace(const CaptionPlace& place)
{
    returnToDesign();
    m_room = QRect();
    move(place.box.topLeft());
    if (place.box.width() == 0)
        setSizing(Sizing::ToText);
    else
        resize(place.box.size());
    m_room = place.room;
    keepDesign();
    applySizing();
}

// The label as designed, which every fit starts from.
void CaptionLabel::keepDesign()
{
    m_designBox = geometry();
    m_designWordWrap = wordWrap();
    m_designAlignment = alignment();
    m_designPointSize = font().pointSizeF();
}

// Undoes what fitting may have done: a stepped-down font, and the wrapping,
// alignment and box taken in the room.
void CaptionLabel::returnToDesign()
{
    const bool fitted = m_sizing == Sizing::FitFontToBox || !m_room.isNull();
    if (!fitted || m_designPointSize == 0)
        return;
    const QScopedValueRollback fitting(m_fittingIntoRoom, true);
    QFont designFont = font();
    designFont.setPointSizeF(m_designPointSize);
    setFont(designFont);
    if (m_room.isNull())
        return;
    setWordWrap(m_designWordWrap);
    setAlignment(m_designAlignment);
    setGeometry(m_designBox);
}

void CaptionLabel::holdSizing(bool held)
{
    m_sizingHeld = held;
    if (!held && m_sizingPending)
        applySizing();
}

void CaptionLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (m_sizing == Sizing::FitFontToBox && !m_fittingIntoRoom)
        applySizing();
}

void CaptionLabel::applySizing()
{
    m_sizingPending = m_sizingHeld && (m_sizing != Sizing::Fixed || !m_room.isNull());
    if (m_sizingPending)
        return;
    if (!m_room.isNull()) {
        fitIntoRoom();
        return;
    }
    switch (m_sizing) {
    case Sizing::Fixed:
        break;
    case Sizing::ToText:
        sizeToText();
        break;
    case Sizing::FitFontToBox:
        fitFontToBox();
        break;
    }
}

CaptionLabel::LayoutKey CaptionLabel::layoutKey(const QFont& font, QSize box) const
{
    const QMargins contents = contentsMargins();
    return {text(),
            font,
            {box.width(), box.height(), int(alignment()), logicalDpiY(), frameWidth(), margin(), indent(),
             int(wordWrap()), contents.left(), contents.top(), contents.right(), contents.bottom()}};
}

void CaptionLabel::sizeToText()
{
    // Measuring a caption lays it out, and the same captions in the same
    // fonts come back with every new window: measure each once.
    QHash<LayoutKey, QSize>& sizes = layoutCache().sizes;
    const LayoutKey key = layoutKey(font(), QSize());
    if (const auto known = sizes.constFind(key); known != sizes.constEnd()) {
        resize(*known);
        return;
    }
    adjustSize();
    sizes.insert(key, size());
}

void CaptionLabel::fitFontToBox()
{
    QFont fitted = font();
    fitted.setPointSizeF(m_designPointSize);
    // Everything the fit depends on. Each step down lays the whole text out
    // again, and the same texts come back in the same boxes with every new
    // window and every reading of a sign shown before: fit each once.
    QHash<LayoutKey, qreal>& fittedSizes = layoutCache().fittedSizes;
    const LayoutKey key = layoutKey(fitted, size());
    if (const auto known = fittedSizes.constFind(key); known != fittedSizes.constEnd()) {
        fitted.setPointSizeF(*known);
        setFont(fitted);
        return;
    }
    // Long texts read better a little smaller than cut off at the box's end.
    fitted = TextFit::steppedDown(fitted, [this](const QFont& font) {
        setFont(font);
        return wrappedTextFits();
    });
    fittedSizes.insert(key, fitted.pointSizeF());
}

// The design first, then, only when the caption does not fit it, the room.
void CaptionLabel::fitIntoRoom()
{
    const QScopedValueRollback fitting(m_fittingIntoRoom, true);
    returnToDesign();
    switch (m_sizing) {
    case Sizing::Fixed:
        break;
    case Sizing::ToText:
        sizeToText();
        break;
    case Sizing::FitFontToBox:
        fitFontToBox();
        break;
    }
    if (fitsItsBox())
        return;
    returnToDesign();
    if (!m_designWordWrap) {
        setWordWrap(false);
        const QSize oneLine = measuredSizeHint();
        if (oneLine.width() <= m_room.width() && oneLine.height() <= m_room.height()) {
            setGeometry(oneLineInRoom(oneLine));
            return;
        }
    }
    // Wrapped lines start at the room's top, level with the row beside them.
    setWordWrap(true);
    setAlignment((m_designAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    setGeometry(m_room);
    fitFontToBox();
}

// A wrapped text fits when its lines do and its widest word does: a word
// cannot wrap, so a longer one is cut at the label's edge.
bool CaptionLabel::wrappedTextFits() const
{
    return heightForWidth(width()) <= height() && widestWord() <= contentsRect().width();
}

// Measured once for each text and font, as the sizes below are.
int CaptionLabel::widestWord() const
{
    QHash<LayoutKey, int>& widths = layoutCache().widestWords;
    const LayoutKey key = layoutKey(font(), QSize());
    if (const auto known = widths.constFind(key); known != widths.constEnd())
        return *known;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString& word : text().split(space, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    widths.insert(key, widest);
    return widest;
}

bool CaptionLabel::fitsItsBox() const
{
    if (!m_room.contains(geometry()))
        return false;
    if (wordWrap())
        return measuredHeightForWidth(width()) <= height() && widestWord() <= contentsRect().width();
    const QSize needed = measuredSizeHint();
    return needed.width() <= width() && needed.height() <= height();
}

// Measuring a caption lays it out, and every new window checks the same
// captions in the same fonts against the same boxes: measure each once.
QSize CaptionLabel::measuredSizeHint() const
{
    QHash<LayoutKey, QSize>& hints = layoutCache().hints;
    const LayoutKey key = layoutKey(font(), QSize());
    auto known = hints.constFind(key);
    if (known == hints.constEnd())
        known = hints.insert(key, sizeHint());
    return *known;
}

int CaptionLabel::measuredHeightForWidth(int width) const
{
    QHash<LayoutKey, int>& heights = layoutCache().heights;
    const LayoutKey key = layoutKey(font(), QSize(width, 0));
    auto known = heights.constFind(key);
    if (known == heights.constEnd())
        known = heights.insert(key, heightForWidth(width));
    return *known;
}

// A box of `size` where the design box was, as far into the room as it must
// go: a centred caption grows both ways, a right-aligned one leftwards, any
// other rightwards.
QRect CaptionLabel::oneLineInRoom(QSize size) const
{
    QRect box(m_designBox.topLeft(), size);
    if (alignment() & Qt::AlignHCenter)
        box.moveCenter(QPoint(m_designBox.center().x(), box.center().y()));
    else if (alignment() & Qt::AlignRight)
        box.moveRight(m_designBox.right());
    box.moveLeft(std::clamp(box.left(), m_room.left(), m_room.right() + 1 - box.width()));
    box.moveTop(std::clamp(box.top(), m_room.top(), m_room.bottom() + 1 - box.height()));
    return box;
}

QString CaptionLabel::shownText(const QString& caption)
{
    // "&&" shows one "&"; a lone "&" only marks a mnemonic and is not shown.
    // Most captions have neither that nor a line break and are shown as they
    // are, sharing their text rather than copying it a character at a time.
    if (!caption.contains(QLatin1Char('&')) && !caption.contains(QLatin1Char('\r')))
        return caption;
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                shown += c;
                ++i;
            }
            continue;
        }
        if (c == QLatin1Char('\r') && i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('\n'))
            continue;
        shown += c;
    }
    return shown;
}
