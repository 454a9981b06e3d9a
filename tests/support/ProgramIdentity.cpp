// Names every test program as the program names itself, as soon as its
// application object exists: its windows then carry the program's titles and
// its settings lie where the program's do.
#include <QCoreApplication>

#include "ui/ProgramIdentity.h"

Q_COREAPP_STARTUP_FUNCTION(ApplyProgramIdentity)
