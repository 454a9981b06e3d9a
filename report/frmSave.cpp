#include "frmSave.h"

frmSave::frmSave(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSave"));
}

void frmSave::LoadReport(const std::vector<modAstroTarot::ReportRun>&)
{
}
