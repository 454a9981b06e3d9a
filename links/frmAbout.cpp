#include "frmAbout.h"

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
}

void ShowAboutBox()
{
    frmAbout about;
    about.exec();
}
