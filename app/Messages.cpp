#include "Messages.h"

#include <QMessageBox>

#include "Look.h"

namespace Messages {

namespace {

void show(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, Look::programTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void refuse(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Critical, text);
}

void notify(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Information, text);
}

} // namespace Messages
