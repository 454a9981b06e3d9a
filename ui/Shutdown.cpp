#include "ui/Shutdown.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QWidget>

namespace modHelp {

void QuitApplication()
{
    // A window closed by the shutdown must not start a second one.
    static bool closingWindows = false;
    if (closingWindows)
        return;
    {
        const QScopedValueRollback closing(closingWindows, true);
        // Hidden windows too: the report window stays loaded while unseen.
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
    }
    emit ProgramEnd::instance()->finished();
}

ProgramEnd* ProgramEnd::instance()
{
    // Kept past the application object, whose end it announces.
    static auto* end = new ProgramEnd;
    return end;
}

} // namespace modHelp
