// Reading files on disk: read, written in one piece, and why one cannot be
// read. Qt Core only, like the format below it.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "storage/ReadingFileFormat.h"

class QIODevice;

namespace modHelp {

// Writes a file in one piece: a file already there stays as it was unless
// the new one is complete. Nothing when it was written, else the system's
// reason ("No space left on device").
std::optional<QString> WriteInOnePiece(const QString& path, const std::function<void(QIODevice&)>& write);

// Writes the reading file in one piece, as WriteInOnePiece says.
std::optional<QString> WriteReadingFile(const QString& path, const SavedReading& reading);

// Reads the reading in the first ReadingFileReadLimit bytes of an open device.
SavedReading ReadReading(QIODevice& device);

// Reads the reading file as ReadReading does. Anything that is not a
// readable regular file reads as four empty values.
SavedReading ReadReadingFile(const QString& path);

// Why the file cannot be read, in the system's words ("No such file or
// directory"); empty when it can. What is there but is no file is not opened:
// a FIFO would wait for a writer.
QString WhyUnreadable(const QString& path);

} // namespace modHelp
