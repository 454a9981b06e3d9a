#include "ReadingFile.h"

namespace modHelp {

std::optional<SavedReading> AskForSavedReading(QWidget*)
{
    return std::nullopt;
}

} // namespace modHelp
