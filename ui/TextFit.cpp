#include "ui/TextFit.h"

#include <QPushButton>
#include <QStyle>

namespace TextFit {

QFont steppedDown(QFont font, const std::function<bool(const QFont&)>& fits, qreal smallest)
{
    constexpr qreal step = 0.25;
    while (!fits(font) && font.pointSizeF() > smallest)
        font.setPointSizeF(font.pointSizeF() - step);
    return font;
}

void fitButtonToCaption(QPushButton* button)
{
    QString caption = button->text();
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const QStyle* style = button->style();
    const int margins = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
        + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const auto shortBy = [button, &caption, margins] {
        return button->fontMetrics().horizontalAdvance(caption) - (button->width() - margins);
    };
    button->setFont(steppedDown(button->font(), [button, &shortBy](const QFont& font) {
        button->setFont(font);
        return shortBy() <= 0;
    }));
    // Where even the smallest readable size is too wide (faces differ from
    // system to system), the button takes the room beside it, half on each
    // side.
    if (const int missing = shortBy(); missing > 0)
        button->setGeometry(button->geometry().adjusted(-(missing + 1) / 2, 0, missing / 2, 0));
}

} // namespace TextFit
