#include "ui/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmapCache>
#include <QWidget>

#include "ui/Accessibility.h"
#include "ui/FocusMarkingStyle.h"
#include "ui/ProgramIconEngine.h"

namespace Look {

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Look)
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
    // One for the program, read from the sizes drawn ahead at build time as
    // they are asked for: loading it again for each new window cost more than
    // anything else in setting a window up. Kept until the process ends,
    // never destroyed after the application object.
    static const QIcon* const icon = new QIcon(new ProgramIconEngine);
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
