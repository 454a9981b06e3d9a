/*
 * Checks the update reminder against a fixed day, 1 March 2024. Each row stores a last-reminder
 * date or leaves it absent, answers any message box with a given button, then calls
 * modHelp::ShowUpdateReminder. It then compares the boxes shown, the date stored afterwards and
 * the pages opened. The rows sit on the boundary: at 14 days before or after, nothing is asked. At
 * 15 days or more the person is asked, today is stored whatever the answer, and Yes also opens the
 * download page. A first start stores today without asking, and an unreadable date is left as it
 * is with no question.
 */
#include <QMessageBox>
#include <QSettings>
#include <QtTest>

#include "ui/OpenWebPage.h"
#include "app/UpdateReminder.h"
#include "support/MessageAnswers.h"
#include "support/UrlRecorder.h"

class UpdateReminderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void reminder_data();
    void reminder();
};

namespace {

const QString Key = QStringLiteral("LastReminderDate");
// A fixed day keeps every row independent of the date the test runs on.
const QDate Today(2024, 3, 1);

QString isoDaysFromToday(int days)
{
    return Today.addDays(days).toString(Qt::ISODate);
}

} // namespace

void UpdateReminderTest::init()
{
    // Runs before every row, so a date stored by one row never reaches the next.
    QSettings().remove(Key);
}

void UpdateReminderTest::reminder_data()
{
    // A null string skips the setValue call in the test, so the key stays absent; an empty string
    // would instead be stored.
    QTest::addColumn<QString>("stored"); // null: nothing stored yet
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<bool>("opensDownloadPage");

    const QString today = Today.toString(Qt::ISODate);
    QTest::newRow("first start") << QString() << QMessageBox::Yes << false << today << false;
    QTest::newRow("14 days ago") << isoDaysFromToday(-14) << QMessageBox::Yes << false << isoDaysFromToday(-14)
                                 << false;
    QTest::newRow("14 days ahead") << isoDaysFromToday(14) << QMessageBox::Yes << false << isoDaysFromToday(14)
                                   << false;
    QTest::newRow("15 days ago, yes") << isoDaysFromToday(-15) << QMessageBox::Yes << true << today << true;
    QTest::newRow("15 days ago, no") << isoDaysFromToday(-15) << QMessageBox::No << true << today << false;
    QTest::newRow("15 days ahead, yes") << isoDaysFromToday(15) << QMessageBox::Yes << true << today << true;
    QTest::newRow("15 days ahead, no") << isoDaysFromToday(15) << QMessageBox::No << true << today << false;
    QTest::newRow("a year ago, no") << isoDaysFromToday(-365) << QMessageBox::No << true << today << false;
    QTest::newRow("unreadable date") << QStringLiteral("1st of March") << QMessageBox::Yes << false
                                     << QStringLiteral("1st of March") << false;
}

void UpdateReminderTest::reminder()
{
    QFETCH(QString, stored);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asks);
    QFETCH(QString, storedAfter);
    QFETCH(bool, opensDownloadPage);

    if (!stored.isNull())
        QSettings().setValue(Key, stored);
    // Both recorders exist before the reminder runs, so its message box and any page it opens are
    // caught.
    UrlRecorder pages;
    MessageAnswers person(answer);

    modHelp::ShowUpdateReminder(Today);

    // At most one box may appear, and only in rows that expect a question.
    QCOMPARE(person.messages.size(), asks ? 1 : 0);
    for (const SeenMessage& box : person.messages) {
        QCOMPARE(box.title, QStringLiteral("Quillora"));
        QCOMPARE(box.text,
                 QStringLiteral("There maybe an update to this software available\n"
                                "Do you want to check for an update?"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    QCOMPARE(QSettings().value(Key).toString(), storedAfter);
    const QList<QUrl> expectedPages
        = opensDownloadPage ? QList{pageUrl(QStringLiteral("download-web-page"))} : QList<QUrl>{};
    QCOMPARE(pages.urls, expectedPages);
}

QTEST_MAIN(UpdateReminderTest)
#include "tst_updatereminder.moc"
