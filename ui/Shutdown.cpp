#include "ui/Shutdown.h"

#include <QApplication>
#include <QWidget>

namespace modHelp {

namespace {

bool s_quitting = false;
std::function<void()> s_endProgram = [] { QCoreApplication::exit(0); };

} // namespace

void QuitApplication()
{
    if (s_quitting)
        return;
    s_quitting = true;
    // Hidden windows too: the report window stays loaded while unseen.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    s_endProgram();
}

bool IsQuitting()
{
    return s_quitting;
}

void SetProgramEnd(std::function<void()> endProgram)
{
    s_endProgram = std::move(endProgram);
}

void ResetShutdown()
{
    s_quitting = false;
}

} // namespace modHelp
