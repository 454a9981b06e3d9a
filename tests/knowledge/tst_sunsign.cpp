// The sun sign from the day and the month name.
#include <QtTest>

#include "knowledge/modAstroTarot.h"

using namespace modAstroTarot;

class SunSignTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        SunSign.clear();
        CardSetChoice = 2;
        MajorCardRows.clear();
        MinorCardRows.clear();
    }

    void boundaries_data();
    void boundaries();
    void unknownMonthKeepsSignAndStillSelects();
    void firstReadingWithUnknownMonthSelectsNothing();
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
        {19, "January", "Capricorn"},   {20, "January", "Aquarius"},
        {19, "February", "Aquarius"},   {20, "February", "Pisces"},
        {20, "March", "Pisces"},        {21, "March", "Aries"},
        {20, "April", "Aries"},         {21, "April", "Taurus"},
        {20, "May", "Taurus"},          {21, "May", "Gemini"},
        {20, "June", "Gemini"},         {21, "June", "Cancer"},
        {20, "July", "Cancer"},         {21, "July", "Leo"},
        {21, "August", "Leo"},          {22, "August", "Virgo"},
        {22, "September", "Virgo"},     {23, "September", "Libra"},
        {22, "October", "Libra"},       {23, "October", "Scorpio"},
        {22, "November", "Scorpio"},    {23, "November", "Sagittarius"},
        {20, "December", "Sagittarius"}, {21, "December", "Capricorn"},
        // Inner days and the year's ends.
        {1, "January", "Capricorn"},    {31, "December", "Capricorn"},
        {29, "February", "Pisces"},     {5, "March", "Pisces"},
        {15, "August", "Leo"},          {1, "June", "Gemini"},
        // Days the month never has still give a sign; the input window refuses them.
        {31, "February", "Pisces"},     {0, "April", "Aries"},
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

    const std::int16_t birthDay = std::int16_t(day);
    const std::string birthMonth = month.toStdString();
    QCOMPARE(QString::fromStdString(GetSunSign(birthDay, birthMonth)), sign);
    QCOMPARE(QString::fromStdString(SunSign), sign);
    // The sign's cards are chosen before the caller goes on.
    QCOMPARE(MinorCardRows.size(), 2u);
    QCOMPARE(std::string_view(ZodiacSign[MinorCardRows[0]]), SunSign);
}

void SunSignTest::unknownMonthKeepsSignAndStillSelects()
{
    const std::int16_t day = 15;
    GetSunSign(day, "August");
    QCOMPARE(SunSign, std::string("Leo"));

    // A new reading with a wrongly cased month keeps Leo and selects Leo's
    // cards for the new choice.
    CardSetChoice = 0;
    MajorCardRows.clear();
    QCOMPARE(GetSunSign(day, "march"), std::string("Leo"));
    QCOMPARE(SunSign, std::string("Leo"));
    QCOMPARE(MajorCardRows, (std::vector<std::int16_t>{5, 6, 0}));
}

void SunSignTest::firstReadingWithUnknownMonthSelectsNothing()
{
    const std::int16_t day = 1;
    QCOMPARE(GetSunSign(day, " January"), std::string());
    QVERIFY(MajorCardRows.empty());
    QVERIFY(MinorCardRows.empty());
}

QTEST_APPLESS_MAIN(SunSignTest)
#include "tst_sunsign.moc"
