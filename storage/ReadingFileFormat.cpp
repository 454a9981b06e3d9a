#include "storage/ReadingFileFormat.h"

#include <QList>
#include <utility>

#include "storage/Scrambler.h"

namespace modHelp {

bool HasReadingFileName(const QString& path)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    return path.endsWith(ReadingFileSuffix, sensitivity);
}

namespace {

constexpr int LineCount = 4;

QByteArray scrambledLine(const QString& value)
{
    return QByteArray::fromStdString(ScrambleText(value.toLatin1().toStdString())) + "\r\n";
}

QString unscrambledLine(const QByteArray& line)
{
    return QString::fromLatin1(QByteArray::fromStdString(UnscrambleText(line.toStdString())));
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

QByteArray ReadingFileBytes(const SavedReading& reading)
{
    QByteArray bytes;
    for (const QString& value : {reading.year, reading.month, reading.day, reading.cardSet})
        bytes += scrambledLine(value);
    return bytes;
}

SavedReading ReadingFromBytes(const QByteArray& bytes)
{
    QList<QString> values;
    for (const QByteArray& line : splitLines(bytes))
        values.append(unscrambledLine(line));
    return {values.value(0), values.value(1), values.value(2), values.value(3)};
}

} // namespace modHelp
