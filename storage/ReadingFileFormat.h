// The bytes of a reading file: four scrambled lines holding year, month, day
// and card set. Only QtCore, so the format can be checked on its own.
#pragma once

#include <QByteArray>
#include <QString>

namespace modHelp {

// The four values of a reading file, unscrambled; a line the file does not
// have reads as empty.
struct SavedReading {
    QString year;
    QString month;
    QString day;
    QString cardSet;
    friend bool operator==(const SavedReading&, const SavedReading&) = default;
};

// A reading file is a few dozen bytes; more is never looked at.
constexpr qint64 ReadingFileReadLimit = 4096;

// The file's bytes: each value scrambled, each line ended by CR LF.
QByteArray ReadingFileBytes(const SavedReading& reading);

// The values in the first bytes of a file. Only CR ends a line (an LF right
// after it is skipped), so a file with LF-only line ends reads as one line; we
// never write such a file.
SavedReading ReadingFromBytes(const QByteArray& bytes);

} // namespace modHelp
