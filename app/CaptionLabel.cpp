#include "CaptionLabel.h"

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
