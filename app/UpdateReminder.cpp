#include "app/UpdateReminder.h"

#include <QCoreApplication>
#include <QSettings>

#include "ui/Messages.h"
#include "ui/OpenWebPage.h"

namespace modHelp {

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UpdateReminder)
};

const QString LastReminderKey = QStringLiteral("LastReminderDate");

// Within this many days of the last reminder, either way, nobody is asked.
constexpr qint64 QuietDays = 14;

void rememberReminder(const QDate& today)
{
    QSettings().setValue(LastReminderKey, today.toString(Qt::ISODate));
}

bool askToCheckForUpdate()
{
    //: The English keeps the slip "maybe" for "may be" as the program has
    //: always shown it; write it correctly: "There may be an update ...".
    return Messages::ask(nullptr,
                         Texts::tr("There maybe an update to this software available") + QLatin1Char('\n')
                             + Texts::tr("Do you want to check for an update?"));
}

} // namespace

void ShowUpdateReminder(const QDate& today)
{
    const QVariant stored = QSettings().value(LastReminderKey);
    if (!stored.isValid()) {
        // The first start only sets the clock going.
        rememberReminder(today);
        return;
    }
    // A date someone mangled by hand is left alone rather than guessed at.
    const QDate last = QDate::fromString(stored.toString(), Qt::ISODate);
    if (!last.isValid() || qAbs(today.daysTo(last)) <= QuietDays)
        return;

    const bool check = askToCheckForUpdate();
    rememberReminder(today);
    if (check)
        OpenWebPage(WebPage::Download);
}

} // namespace modHelp
