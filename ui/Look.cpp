#include "ui/Look.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QScreen>
#include <QWidget>

#include "assets/PictureRaster.h"
#include "ui/Accessibility.h"
#include "ui/ScreenFit.h"

namespace Look {

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Look)
};

// The style marks the focused button, list, text box or tab with a thin
// highlight that hardly shows on the program's orange; a dark frame inside
// the control's light face shows wherever it stands. On a dark desktop
// scheme the faces are dark, and the face's own text colour shows instead.
class FocusMarkingStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit)
            markFocus(option, painter, QPalette::Base);
        // Drawn only around what has the focus: a tab's caption, say.
        if (element == PE_FrameFocusRect)
            drawMark(option->rect.adjusted(-2, -2, 1, 1), painter, 1, markColor(option->palette, QPalette::Button));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton)
            markFocus(option, painter, QPalette::Button);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox)
            markFocus(option, painter, QPalette::Button);
    }

    // Every menu bar asks for its overflow button's icon as it is made, and
    // the underlying style reads that icon's image files each time. Asked
    // without an option, an icon depends only on the layout direction and the
    // icon theme: each is made once for those.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(icon, option, widget);
        const IconKey key{icon, QGuiApplication::layoutDirection(), QIcon::themeName()};
        auto made = m_icons.constFind(key);
        if (made == m_icons.constEnd())
            made = m_icons.insert(key, QProxyStyle::standardIcon(icon, option, widget));
        return *made;
    }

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

    static QColor markColor(const QPalette& palette, QPalette::ColorRole face)
    {
        if (palette.color(face).lightness() >= 128)
            return FocusMark;
        return palette.color(face == QPalette::Base ? QPalette::Text : QPalette::ButtonText);
    }

    static void markFocus(const QStyleOption* option, QPainter* painter, QPalette::ColorRole face)
    {
        if (option->state & State_HasFocus)
            drawMark(option->rect.adjusted(2, 2, -3, -3), painter, 2, markColor(option->palette, face));
    }

    static void drawMark(const QRect& box, QPainter* painter, int width, const QColor& color)
    {
        painter->save();
        QPen pen(color, width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box);
        painter->restore();
    }
};

} // namespace

QFont verdana(double pointSize, int style)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(pointSize);
    font.setBold(style & Bold);
    font.setUnderline(style & Underlined);
    return font;
}

QFont dialogFont()
{
    // Set every attribute, so that nothing is inherited from a bold parent.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setPointSizeF(font.pointSizeF());
    font.setFamily(font.family());
    return font;
}

void installLook()
{
    if (!QFontDatabase::families().contains(QStringLiteral("Verdana")))
        QFont::insertSubstitutions(QStringLiteral("Verdana"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans")});
    // The style keeps its drawings of buttons and lists keyed by palette, and
    // every window here is built anew with palettes of its own: what it kept
    // of those would not be drawn again, while its bookkeeping grew with each
    // reading. A small cache, the oldest entries leaving first, still keeps
    // what is keyed by its file, such as the style's own images, which every
    // new window read again without one.
    QPixmapCache::setCacheLimit(256); // kB
    if (!dynamic_cast<FocusMarkingStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusMarkingStyle);
    // Message boxes without an owner window, such as the one a second copy
    // shows, take the application's icon.
    QApplication::setWindowIcon(programIcon());
}

const QIcon& programIcon()
{
    // Made once from the sizes drawn ahead at build time: loading it again for
    // each new window cost more than anything else in setting a window up.
    // Kept until the process ends, never destroyed after the application object.
    static const QIcon* const icon = [] {
        auto* drawn = new QIcon;
        for (int size : PictureManifest::IconSizes)
            drawn->addPixmap(QPixmap::fromImage(PictureRaster::readDrawnAhead(PictureRaster::iconPath(size))));
        return drawn;
    }();
    return *icon;
}

void setUpWindow(QWidget* window, const QString& objectName, int widthTwips, int heightTwips)
{
    Accessibility::install();
    window->setObjectName(objectName);
    window->setWindowTitle(windowTitle());
    window->setWindowIcon(programIcon());
    window->setFont(verdana(8.25));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    const QSize client(twips(widthTwips), twips(heightTwips));
    // A main window's client area lies below its menu bar.
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        main->centralWidget()->setFixedSize(client);
        main->layout()->setSizeConstraint(QLayout::SetFixedSize);
        // The menu bar lies on the orange too; the desktop's menu text, pale
        // on a dark scheme, would hardly show on it.
        QPalette menuBar = main->menuBar()->palette();
        menuBar.setColor(QPalette::ButtonText, Black);
        main->menuBar()->setPalette(menuBar);
    } else {
        window->setFixedSize(client);
    }
}

void showCentred(QWidget* window)
{
    window->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Moved before FitToScreen makes the native window: the window system
        // then places the frame, not the client area, at this point.
        window->move(area.center() - window->rect().center());
        FitToScreen(window, area);
    }
    window->show();
}

int execFitted(QDialog* dialog)
{
    if (const QScreen* screen = dialog->screen())
        FitToScreen(dialog, screen->availableGeometry());
    return dialog->exec();
}

void paintAsButtonFace(QWidget* band)
{
    // Qt derives the text, frame shades and all from the one face colour.
    band->setPalette(QPalette(ButtonFace));
    band->setAutoFillBackground(true);
}

void paintAsPaper(QWidget* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, White);
    palette.setColor(QPalette::Text, Black);
    box->setPalette(palette);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QColor textColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

QString programTitle()
{
    return QCoreApplication::applicationName();
}

QString windowTitle()
{
    //: The main windows' and the about box's title: the program's name and its version.
    return Texts::tr("%1 v%2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
}

} // namespace Look
