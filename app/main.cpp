#include <QApplication>

#include "app/Startup.h"
#include "ui/Look.h"
#include "ui/Shutdown.h"
#include "ui/Version.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillora"));
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORA_APP_ID));
    // Hand-overs between the two main windows close one as the other opens;
    // only QuitApplication ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(modHelp::ProgramEnd::instance(), &modHelp::ProgramEnd::finished, &app,
                     [] { QApplication::exit(0); });
    Look::installLook();

    SingleInstance instance;
    if (!StartQuillora(instance))
        return 0;
    return app.exec();
}
