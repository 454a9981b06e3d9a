#include "storage/ReadingFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace modHelp {

namespace {

// This file's texts, as translators see them: with the reading file's
// dialogs, which show them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReadingFile)
};

} // namespace

std::optional<QString> WriteInOnePiece(const QString& path, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    write(file);
    // commit() would not notice a write that fails in its own final flush
    // (a full disk) and put the cut-off file in place of the old one.
    if (!file.flush() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> WriteReadingFile(const QString& path, const SavedReading& reading)
{
    return WriteInOnePiece(path, [&reading](QIODevice& file) { file.write(ReadingFileBytes(reading)); });
}

SavedReading ReadReading(QIODevice& device)
{
    return ReadingFromBytes(device.read(ReadingFileReadLimit));
}

// A FIFO opened for reading would wait for a writer: only regular files are opened.
SavedReading ReadReadingFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadReading(file);
}

QString WhyUnreadable(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return Texts::tr("It is not a file.");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

} // namespace modHelp
