// The start-up reminder that asks, at most every fifteen days, whether to look
// for an update.
#pragma once

#include <QDate>

namespace modHelp {

// `today` is the clock's date; tests hand in another.
void ShowUpdateReminder(const QDate& today = QDate::currentDate());

} // namespace modHelp
