#include "UpdateReminder.h"

namespace modHelp {

void ShowUpdateReminder(const QDate&)
{
}

} // namespace modHelp
