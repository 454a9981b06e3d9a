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
};

// Asks for a reading file and reads it. Nothing when the person cancels or the
// file is refused (after saying so).
std::optional<SavedReading> AskForSavedReading(QWidget* parent);

} // namespace modHelp
