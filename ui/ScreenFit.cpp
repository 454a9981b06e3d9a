#include "ui/ScreenFit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const QString kScrollAreaName = QStringLiteral("scrClient");

// A Wayland client cannot place its own windows: the compositor does (sway
// centres a window on the screen, a dialog over its parent), and a position
// asked for is ignored at best. There the placing is left to the compositor.
bool compositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void moveFrameTo(QWidget* window, const QRect& frame)
{
    if (!compositorPlacesWindows())
        window->move(frame.topLeft());
}

// The window system's frame around the window, known once the native window
// exists. Some systems tell it only once the window is on screen: there it
// counts as none.
QMargins frameMargins(QWidget* window)
{
    window->winId();
    return window->windowHandle()->frameMargins();
}

// Clamps `needed` to `available`, with room for a scroll bar across each
// direction that overflows; the bar one direction takes can make the other
// overflow too.
QSize fittedSize(const QSize& needed, const QSize& available, const QSize& scrollBars)
{
    QSize size = needed;
    for (int pass = 0; pass < 2; ++pass) {
        const bool scrollsAcross = size.width() > available.width();
        const bool scrollsDown = size.height() > available.height();
        size = needed + QSize(scrollsDown ? scrollBars.width() : 0, scrollsAcross ? scrollBars.height() : 0);
    }
    return size.boundedTo(available);
}

QScrollArea* newScrollArea(QWidget* window)
{
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(kScrollAreaName);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab keeps going from control to control as designed; the area scrolls
    // to each control that takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

// A main window's controls lie on its central widget.
void scrollCentralWidget(QMainWindow* window, QScrollArea* scroll)
{
    // Moving the client into the area takes it out of the window's layout, so
    // that the area replaces it rather than deleting it.
    scroll->setWidget(window->centralWidget());
    window->setCentralWidget(scroll);
    window->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
}

// A dialog's controls lie on the dialog itself: they move onto a client of the
// dialog's size. They stay within the same window meanwhile, which keeps the
// tab order as it was.
void scrollDialogControls(QWidget* window, QScrollArea* scroll)
{
    auto* client = new QWidget(scroll);
    client->setFixedSize(window->size());
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != scroll && !control->isWindow())
            control->setParent(client);
    }
    scroll->setWidget(client);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(QMargins());
    layout->addWidget(scroll);
}

QScrollArea* putClientInScrollArea(QWidget* window)
{
    QScrollArea* scroll = newScrollArea(window);
    if (auto* main = qobject_cast<QMainWindow*>(window))
        scrollCentralWidget(main, scroll);
    else
        scrollDialogControls(window, scroll);
    return scroll;
}

QSize scrollBarExtents(const QScrollArea* scroll)
{
    return {scroll->verticalScrollBar()->sizeHint().width(), scroll->horizontalScrollBar()->sizeHint().height()};
}

void placeOnOpeningScreen(QWidget* window, const QWidget* opener)
{
    window->adjustSize();
    if (const QScreen* screen = OpeningScreen(opener)) {
        // Moved before FitToScreen makes the native window: the window system
        // then places the frame, not the client area, at this point.
        CentreOnScreen(window, screen);
        FitToScreen(window, screen->availableGeometry());
    }
}

} // namespace

QScreen* OpeningScreen(const QWidget* opener)
{
    return opener ? opener->screen() : QGuiApplication::primaryScreen();
}

void CentreOnScreen(QWidget* window, const QScreen* screen)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    moveFrameTo(window, frame);
}

void ShowCentred(QWidget* window, const QWidget* opener)
{
    placeOnOpeningScreen(window, opener);
    window->show();
}

int ExecCentred(QDialog* dialog, const QWidget* opener)
{
    placeOnOpeningScreen(dialog, opener);
    return dialog->exec();
}

void FitToScreen(QWidget* window, const QRect& area)
{
    // The report window is kept and shown again: it is fitted once.
    if (window->findChild<QScrollArea*>(kScrollAreaName, Qt::FindDirectChildrenOnly))
        return;
    const QMargins frame = frameMargins(window);
    const QSize needed = window->size().grownBy(frame);
    if (needed.width() <= area.width() && needed.height() <= area.height())
        return;
    const QScrollArea* scroll = putClientInScrollArea(window);
    window->setFixedSize(fittedSize(needed, area.size(), scrollBarExtents(scroll)).shrunkBy(frame));
    QRect placed = window->frameGeometry();
    placed.moveCenter(area.center());
    moveFrameTo(window, placed);
}
