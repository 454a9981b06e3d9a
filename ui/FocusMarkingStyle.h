// The program's style: the desktop's own, with the focused control marked so
// that it shows on the program's orange. The desktop's style marks the
// focused button, list, text box or tab with a thin highlight that hardly
// shows there; a dark frame inside the control's light face shows wherever it
// stands. On a dark desktop scheme the faces are dark, and the face's own
// text colour shows instead.
#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QString>

class FocusMarkingStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

    // Every menu bar asks for its overflow button's icon as it is made, and
    // the underlying style reads that icon's image files each time. Asked
    // without an option, an icon depends only on the layout direction and the
    // icon theme: each is made once for those, and kept as long as the style.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

private:
    struct IconKey {
        StandardPixmap icon;
        Qt::LayoutDirection direction;
        QString theme;
        friend bool operator==(const IconKey&, const IconKey&) = default;
        friend size_t qHash(const IconKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, int(key.icon), int(key.direction), key.theme);
        }
    };
    mutable QHash<IconKey, QIcon> m_icons;
};
