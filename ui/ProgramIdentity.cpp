#include "ui/ProgramIdentity.h"

#include <QGuiApplication>

#include "QuilloraIdentity.h"

void ApplyProgramIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral(QUILLORA_ORGANIZATION));
    QCoreApplication::setApplicationName(QStringLiteral(QUILLORA_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORA_APP_ID));
}
