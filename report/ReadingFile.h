// The reading file: four scrambled lines holding year, month, day and card set.
#pragma once

#include <QString>
#include <optional>

#include "ReadingFileFormat.h"

class QWidget;

namespace modHelp {

// The reading the program works on now, as the file stores it.
SavedReading CurrentReading();

// Writes the file in one piece: a file already there stays as it was unless
// the new one is complete. False when the file could not be written.
bool WriteReadingFile(const QString& path, const SavedReading& reading);

// Reads at most the first few kilobytes of the file. Anything that is not a
// readable regular file reads as four empty values.
SavedReading ReadReadingFile(const QString& path);

// Asks where to save the current reading and saves it; says so only when the
// reading could not be saved.
void SaveReadingAs(QWidget* parent);

// Asks for a reading file and reads it. Nothing when the person cancels or the
// file is refused (after saying so).
std::optional<SavedReading> AskForSavedReading(QWidget* parent);

} // namespace modHelp
