// The bytes of a reading file: four scrambled lines holding year, month, day
// and card set. Only QtCore, so the format can be checked on its own.
#pragma once

#include <QByteArray>
#include <QString>

#include "QuilloraIdentity.h"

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

// The reading files' suffix, without its dot, and their pattern in a file
// dialog's list of types ("*.atr").
inline const QString ReadingFileSuffix = QStringLiteral(QUILLORA_READING_SUFFIX);
inline const QString ReadingFilePattern = QStringLiteral("*." QUILLORA_READING_SUFFIX);

// True for a name Open takes for a reading file: one that ends in the
// suffix's three letters. Windows, whose file types (and so the Open
// dialog's filter and the files handed over by the desktop) match names in
// any case, takes "JUNE.ATR" too; Linux only the lower case.
bool HasReadingFileName(const QString& path);

// A reading file is a few dozen bytes; more is never looked at.
constexpr qint64 ReadingFileReadLimit = 4096;

// The file's bytes: each value scrambled, each line ended by CR LF.
QByteArray ReadingFileBytes(const SavedReading& reading);

// The values in the first bytes of a file. Only CR ends a line (an LF right
// after it is skipped), so a file with LF-only line ends reads as one line; we
// never write such a file.
SavedReading ReadingFromBytes(const QByteArray& bytes);

} // namespace modHelp
