// The reading file: four scrambled lines holding year, month, day and card set.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace modHelp {

// The four values read back from a reading file, unscrambled; a line the file
// does not have reads as empty.
struct SavedReading {
    QString year;
    QString month;
    QString day;
    QString cardSet;
    friend bool operator==(const SavedReading&, const SavedReading&) = default;
};

// The reading the program works on now, as the file stores it.
SavedReading CurrentReading();

// Writes the file in one piece: a file already there stays as it was unless
// the new one is complete. False when the file could not be written.
bool WriteReadingFile(const QString& path, const SavedReading& reading);

// Reads at most the first few kilobytes of the file. Only CR ends a line (an LF
// right after it is skipped), so a file with LF-only line ends reads as one
// line; we never write such a file. Anything that is not a readable regular
// file reads as four empty values.
SavedReading ReadReadingFile(const QString& path);

// Asks where to save the current reading and saves it; says so only when the
// reading could not be saved.
void SaveReadingAs(QWidget* parent);

// Asks for a reading file and reads it. Nothing when the person cancels or the
// file is refused (after saying so).
std::optional<SavedReading> AskForSavedReading(QWidget* parent);

} // namespace modHelp
