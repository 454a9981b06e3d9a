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

void CaptionLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (m_sizing == Sizing::FitFontToBox)
        applySizing();
}

void CaptionLabel::applySizing()
{
    switch (m_sizing) {
    case Sizing::Fixed:
        break;
    case Sizing::ToText:
        adjustSize();
        break;
    case Sizing::FitFontToBox: {
        // Long texts read better a little smaller than cut off at the box's end.
        constexpr qreal smallestPointSize = 6.5;
        QFont fitted = font();
        fitted.setPointSizeF(m_designPointSize);
        setFont(fitted);
        while (heightForWidth(width()) > height() && fitted.pointSizeF() > smallestPointSize) {
            fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
            setFont(fitted);
        }
        break;
    }
    }
}

QString CaptionLabel::shownText(const QString& caption)
{
    // "&&" shows one "&"; a lone "&" only marks a mnemonic and is not shown.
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
