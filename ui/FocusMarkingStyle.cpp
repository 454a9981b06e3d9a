#include "ui/FocusMarkingStyle.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleOption>

#include "ui/Look.h"

namespace {

QColor markColor(const QPalette& palette, QPalette::ColorRole face)
{
    if (palette.color(face).lightness() >= 128)
        return Look::FocusMark;
    return palette.color(face == QPalette::Base ? QPalette::Text : QPalette::ButtonText);
}

void drawMark(const QRect& box, QPainter* painter, int width, const QColor& color)
{
    painter->save();
    QPen pen(color, width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);
    painter->restore();
}

void markFocus(const QStyleOption* option, QPainter* painter, QPalette::ColorRole face)
{
    if (option->state & QStyle::State_HasFocus)
        drawMark(option->rect.adjusted(2, 2, -3, -3), painter, 2, markColor(option->palette, face));
}

} // namespace

void FocusMarkingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit)
        markFocus(option, painter, QPalette::Base);
    // Drawn only around what has the focus: a tab's caption, say.
    if (element == PE_FrameFocusRect)
        drawMark(option->rect.adjusted(-2, -2, 1, 1), painter, 1, markColor(option->palette, QPalette::Button));
}

void FocusMarkingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton)
        markFocus(option, painter, QPalette::Button);
}

void FocusMarkingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                           const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox)
        markFocus(option, painter, QPalette::Button);
}

QIcon FocusMarkingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    const IconKey key{icon, QGuiApplication::layoutDirection(), QIcon::themeName()};
    auto made = m_icons.constFind(key);
    if (made == m_icons.constEnd())
        made = m_icons.insert(key, QProxyStyle::standardIcon(icon, option, widget));
    return *made;
}
