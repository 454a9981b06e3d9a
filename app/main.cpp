#include <QApplication>

#include "app/CommandLine.h"
#include "app/Startup.h"
#include "ui/Language.h"
#include "ui/Look.h"
#include "ui/ProgramIdentity.h"
#include "ui/Shutdown.h"

int main(int argc, char* argv[])
{
    ApplyProgramIdentity();
    // Before QApplication, which needs a display.
    if (const std::optional<int> status = AnswerWithoutWindows(argc, argv))
        return *status;

    QApplication app(argc, argv);
    const CommandLine commandLine = ReadCommandLine(QApplication::arguments());
    Language::install(Language::forRun(commandLine.language));
    // Hand-overs between the two main windows close one as the other opens;
    // only QuitApplication ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(modHelp::ProgramEnd::instance(), &modHelp::ProgramEnd::finished, &app,
                     [] { QApplication::exit(0); });
    Look::installLook();
    TranslateKnowledgeTexts();

    SingleInstance instance;
    if (!StartQuillora(instance, commandLine.readingFile))
        return 0;
    return app.exec();
}
