// The sun sign from the day and the month name, and the check of a date of
// birth.
#include <QtTest>

#include "knowledge/Presentation.h"

using namespace modAstroTarot;
Q_DECLARE_METATYPE(DateCheck)

class SunSignTest : public QObject {
    Q_OBJECT

private slots:
    void boundaries_data();
    void boundaries();
    void unknownMonthGivesNoSign_data();
    void unknownMonthGivesNoSign();
    void dateCheck_data();
    void dateCheck();
};

void SunSignTest::boundaries_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("sign");

    const struct {
        int day;
        const char* month;
        const char* sign;
    } rows[] = {
        // Both sides of every month's threshold.
        {19, "January", "Capricorn"},
        {20, "January", "Aquarius"},
        {19, "February", "Aquarius"},
        {20, "February", "Pisces"},
        {20, "March", "Pisces"},
        {21, "March", "Aries"},
        {20, "April", "Aries"},
        {21, "April", "Taurus"},
        {20, "May", "Taurus"},
        {21, "May", "Gemini"},
        {20, "June", "Gemini"},
        {21, "June", "Cancer"},
        {20, "July", "Cancer"},
        {21, "July", "Leo"},
        {21, "August", "Leo"},
        {22, "August", "Virgo"},
        {22, "September", "Virgo"},
        {23, "September", "Libra"},
        {22, "October", "Libra"},
        {23, "October", "Scorpio"},
        {22, "November", "Scorpio"},
        {23, "November", "Sagittarius"},
        {20, "December", "Sagittarius"},
        {21, "December", "Capricorn"},
        // Inner days and the year's ends.
        {1, "January", "Capricorn"},
        {31, "December", "Capricorn"},
        {29, "February", "Pisces"},
        {5, "March", "Pisces"},
        {15, "August", "Leo"},
        {1, "June", "Gemini"},
        // Days the month never has still give a sign; the input window refuses them.
        {31, "February", "Pisces"},
        {0, "April", "Aries"},
    };
    for (const auto& row : rows) {
        QTest::addRow("%d %s", row.day, row.month) << row.day << row.month << row.sign;
    }
}

void SunSignTest::boundaries()
{
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(QString, sign);

    const std::optional<std::string_view> found = GetSunSign(std::int16_t(day), month.toStdString());
    QVERIFY(found);
    QCOMPARE(QString::fromLatin1(found->data(), qsizetype(found->size())), sign);

    // The reading of that day carries the sign and the sign's cards.
    const Reading reading = ComposeReading({1990, month.toStdString(), std::int16_t(day), MajorAndMinor});
    QCOMPARE(QString::fromStdString(reading.SunSign), sign);
    QCOMPARE(reading.cards.MinorCardRows.size(), 2u);
    QCOMPARE(std::string_view(ZodiacSign[reading.cards.MinorCardRows[0]]), reading.SunSign);
}

void SunSignTest::unknownMonthGivesNoSign_data()
{
    QTest::addColumn<QString>("month");
    QTest::newRow("lower case") << "march";
    QTest::newRow("leading space") << " January";
    QTest::newRow("empty") << "";
    QTest::newRow("abbreviated") << "Aug";
}

// Months are compared exactly: any other name gives no sign, and a reading
// without a sign has no profile and no cards.
void SunSignTest::unknownMonthGivesNoSign()
{
    QFETCH(QString, month);
    QCOMPARE(GetSunSign(15, month.toStdString()), std::nullopt);

    const Reading reading = ComposeReading({1990, month.toStdString(), 15, MajorAndMinor});
    QVERIFY(reading.SunSign.empty());
    QVERIFY(reading.profile.Element.empty());
    QVERIFY(reading.cards.MajorCardRows.empty());
    QVERIFY(reading.cards.MinorCardRows.empty());
    QCOMPARE(reading.elementRow, std::nullopt);
    QCOMPARE(reading.planetRow, std::nullopt);
}

void SunSignTest::dateCheck_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month"); // 0 is January
    QTest::addColumn<int>("year");
    QTest::addColumn<DateCheck>("check");

    const struct {
        int day, month, year;
        DateCheck check;
    } rows[] = {
        // February: leap years every fourth year, but not every hundredth
        // unless every 400th.
        {28, 1, 1999, DateCheck::Valid},
        {29, 1, 1999, DateCheck::BeyondFebruary},
        {29, 1, 1996, DateCheck::Valid},
        {30, 1, 1996, DateCheck::BeyondFebruary},
        {29, 1, 1900, DateCheck::BeyondFebruary},
        {29, 1, 2000, DateCheck::Valid},
        {31, 1, 2000, DateCheck::BeyondFebruary},
        // The four thirty-day months, and their neighbours with 31 days.
        {31, 3, 1990, DateCheck::ThirtyFirstOfShort},
        {31, 5, 1990, DateCheck::ThirtyFirstOfShort},
        {31, 8, 1990, DateCheck::ThirtyFirstOfShort},
        {31, 10, 1990, DateCheck::ThirtyFirstOfShort},
        {30, 3, 1990, DateCheck::Valid},
        {31, 2, 1990, DateCheck::Valid},
        {31, 6, 1990, DateCheck::Valid},
        {31, 11, 2050, DateCheck::Valid},
        {1, 0, 1900, DateCheck::Valid},
    };
    for (const auto& row : rows)
        QTest::addRow("%d/%d/%d", row.day, row.month + 1, row.year) << row.day << row.month << row.year << row.check;
}

void SunSignTest::dateCheck()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(DateCheck, check);
    QCOMPARE(CheckBirthDate(day, month, year), check);
}

QTEST_APPLESS_MAIN(SunSignTest)
#include "tst_sunsign.moc"
