#include "ReadingFile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <utility>

#include "Scrambler.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "modAstroTarot.h"

namespace modHelp {

namespace {

// A reading file is a few dozen bytes; more is never looked at.
constexpr qint64 ReadLimit = 4096;
constexpr int LineCount = 4;

QByteArray scrambledLine(const QString& value)
{
    return QByteArray::fromStdString(ScrambleText(value.toLatin1().toStdString())) + "\r\n";
}

QString unscrambledLine(const QByteArray& line)
{
    return QString::fromLatin1(QByteArray::fromStdString(UnscrambleText(line.toStdString())));
}

// A FIFO opened for reading would wait for a writer: only regular files are opened.
QByteArray readHead(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(ReadLimit);
}

QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size() && lines.size() < LineCount; ++i) {
        if (bytes[i] != '\r') {
            line += bytes[i];
            continue;
        }
        lines.append(std::exchange(line, {}));
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    if (lines.size() < LineCount && !line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace

SavedReading CurrentReading()
{
    using namespace modAstroTarot;
    return {QString::number(BirthYear), QString::fromStdString(BirthMonth), QString::number(BirthDay),
            QString::number(CardSetChoice)};
}

bool WriteReadingFile(const QString& path, const SavedReading& reading)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& value : {reading.year, reading.month, reading.day, reading.cardSet})
        file.write(scrambledLine(value));
    // commit() would not notice a write that fails in its own final flush
    // (a full disk) and put the cut-off file in place of the old one.
    return file.flush() && file.commit();
}

SavedReading ReadReadingFile(const QString& path)
{
    QStringList values;
    for (const QByteArray& line : splitLines(readHead(path)))
        values.append(unscrambledLine(line));
    return {values.value(0), values.value(1), values.value(2), values.value(3)};
}

void SaveReadingAs(QWidget* parent)
{
    QFileDialog dialog(parent, Look::programTitle());
    dialog.setObjectName(QStringLiteral("CD"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QObject::tr("Rich Text Format (*.atr)"));
    dialog.setDefaultSuffix(QStringLiteral("atr"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!WriteReadingFile(dialog.selectedFiles().value(0), CurrentReading()))
        Messages::refuse(parent, QObject::tr("The reading could not be saved."));
}

std::optional<SavedReading> AskForSavedReading(QWidget* parent)
{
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
