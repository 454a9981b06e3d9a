#include "ui/Messages.h"

#include <QMessageBox>

#include "ui/FocusReturn.h"
#include "ui/Look.h"

namespace Messages {

namespace {

void show(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& reason = {})
{
    const FocusReturn focusReturn(parent);
    QMessageBox box(icon, Look::programTitle(), text, QMessageBox::Ok, parent);
    box.setInformativeText(reason);
    box.exec();
}

} // namespace

void refuse(QWidget* parent, const QString& text, const QString& reason)
{
    show(parent, QMessageBox::Critical, text, reason);
}

void notify(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Information, text);
}

} // namespace Messages
