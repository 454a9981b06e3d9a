// The reading file's dialogs: Save, with the reading file or the PDF, and
// Open, with the messages that refuse a file. The file itself is read and
// written in storage/ReadingFile.h.
#pragma once

#include <optional>

#include "knowledge/Presentation.h"
#include "storage/ReadingFile.h"

class QWidget;

namespace modHelp {

// A request as the file stores it.
SavedReading SavedReadingOf(const modAstroTarot::ReadingInput& input);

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
