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
    const int room = button->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
        - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    button->setFont(steppedDown(button->font(), [button, &caption, room](const QFont& font) {
        button->setFont(font);
        return button->fontMetrics().horizontalAdvance(caption) <= room;
    }));
}

} // namespace TextFit
