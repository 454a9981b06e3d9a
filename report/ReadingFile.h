// The reading file: four scrambled lines holding year, month, day and card set.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "knowledge/Presentation.h"
#include "storage/ReadingFileFormat.h"

class QIODevice;
class QWidget;

namespace modHelp {

// A request as the file stores it.
SavedReading SavedReadingOf(const modAstroTarot::ReadingInput& input);

// Writes a file in one piece: a file already there stays as it was unless
// the new one is complete. Nothing when it was written, else the system's
// reason ("No space left on device").
std::optional<QString> WriteInOnePiece(const QString& path, const std::function<void(QIODevice&)>& write);

// Writes the reading file in one piece, as WriteInOnePiece says.
std::optional<QString> WriteReadingFile(const QString& path, const SavedReading& reading);

// Reads at most the first few kilobytes of the file. Anything that is not a
// readable regular file reads as four empty values.
SavedReading ReadReadingFile(const QString& path);

// What the Save dialog offers, in its order: the reading file, or the reading
// itself as a PDF document.
enum class SaveType { ReadingFile, Pdf };

// Asks where to save the reading and as which type, `chosen` chosen as the
// dialog opens, and saves it; says so, with the reason, only when the reading
// could not be saved.
void SaveReadingAs(QWidget* parent, const modAstroTarot::Reading& reading, SaveType chosen = SaveType::ReadingFile);

// Asks for a reading file and reads it. Nothing when the person cancels or the
// file is refused (after saying so).
std::optional<SavedReading> AskForSavedReading(QWidget* parent);

// Reads a reading file given from outside the program, on its command line or
// dropped on it, as a chosen one is read. No dialog has made sure that it is
// there, so a file that cannot be opened is refused too, with the system's
// reason. Nothing when the file is refused (after saying so).
std::optional<SavedReading> ReadGivenReadingFile(QWidget* parent, const QString& path);

} // namespace modHelp
