#include "report/ReadingFile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/FocusReturn.h"
#include "ui/Look.h"
#include "ui/Messages.h"

namespace modHelp {

namespace {

// A FIFO opened for reading would wait for a writer: only regular files are opened.
QByteArray readHead(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(ReadingFileReadLimit);
}

} // namespace

SavedReading SavedReadingOf(const modAstroTarot::ReadingInput& input)
{
    return {QString::number(input.BirthYear), QString::fromStdString(input.BirthMonth),
            QString::number(input.BirthDay), QString::number(input.CardSetChoice)};
}

std::optional<QString> WriteReadingFile(const QString& path, const SavedReading& reading)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(ReadingFileBytes(reading));
    // commit() would not notice a write that fails in its own final flush
    // (a full disk) and put the cut-off file in place of the old one.
    if (!file.flush() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

SavedReading ReadReadingFile(const QString& path)
{
    return ReadingFromBytes(readHead(path));
}

void SaveReadingAs(QWidget* parent, const SavedReading& reading)
{
    const FocusReturn focusReturn(parent);
    QFileDialog dialog(parent, Look::programTitle());
    dialog.setObjectName(QStringLiteral("CD"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QObject::tr("Rich Text Format (*.atr)"));
    dialog.setDefaultSuffix(QStringLiteral("atr"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const auto failure = WriteReadingFile(dialog.selectedFiles().value(0), reading))
        Messages::refuse(parent, QObject::tr("The reading could not be saved."), *failure);
}

std::optional<SavedReading> AskForSavedReading(QWidget* parent)
{
    const FocusReturn focusReturn(parent);
    QFileDialog dialog(parent, QObject::tr("Select the source file"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QObject::tr("Astrology Tarot (*.atr)"));
    dialog.setDefaultSuffix(QStringLiteral("atr"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
    if (!path.endsWith(QLatin1String("atr"), Qt::CaseSensitive)) {
        Messages::refuse(parent, QObject::tr("Please Check The File."));
        return std::nullopt;
    }
    return ReadReadingFile(path);
}

} // namespace modHelp
