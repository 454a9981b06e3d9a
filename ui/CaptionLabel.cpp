#include "ui/CaptionLabel.h"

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

void CaptionLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(shownText(caption));
    applySizing();
}

void CaptionLabel::setSizing(Sizing sizing)
{
    m_sizing = sizing;
    if (sizing == Sizing::FitFontToBox) {
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_designPointSize = font().pointSizeF();
    }
    applySizing();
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
    if (m_sizing == Sizing::FitFontToBox)
        applySizing();
}

void CaptionLabel::applySizing()
{
    m_sizingPending = m_sizingHeld && m_sizing != Sizing::Fixed;
    if (m_sizingPending)
        return;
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
    // fonts come back with every new window: measure each once a process.
    // Kept until the process ends, never destroyed after the application object.
    static auto* const sizes = new QHash<LayoutKey, QSize>;
    const LayoutKey key = layoutKey(font(), QSize());
    if (const auto known = sizes->constFind(key); known != sizes->constEnd()) {
        resize(*known);
        return;
    }
    adjustSize();
    sizes->insert(key, size());
}

void CaptionLabel::fitFontToBox()
{
    QFont fitted = font();
    fitted.setPointSizeF(m_designPointSize);
    // Everything the fit depends on. Each step down lays the whole text out
    // again, and the same texts come back in the same boxes with every new
    // window and every reading of a sign shown before: fit each once.
    static auto* const fittedSizes = new QHash<LayoutKey, qreal>;
    const LayoutKey key = layoutKey(fitted, size());
    if (const auto known = fittedSizes->constFind(key); known != fittedSizes->constEnd()) {
        fitted.setPointSizeF(*known);
        setFont(fitted);
        return;
    }
    // Long texts read better a little smaller than cut off at the box's end.
    constexpr qreal smallestPointSize = 6.5;
    setFont(fitted);
    while (heightForWidth(width()) > height() && fitted.pointSizeF() > smallestPointSize) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
        setFont(fitted);
    }
    fittedSizes->insert(key, fitted.pointSizeF());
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
