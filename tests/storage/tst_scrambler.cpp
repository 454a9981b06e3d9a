// The scrambling of the reading file's lines.
#include <QtTest>

#include "knowledge/modAstroTarot.h"
#include "storage/Scrambler.h"

using namespace modHelp;

class ScramblerTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void codesLeavingTheRangeAreLeftOut_data();
    void codesLeavingTheRangeAreLeftOut();
};

void ScramblerTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("text");

    for (std::string_view month : modAstroTarot::MonthName)
        QTest::newRow(month.data()) << QByteArray(month.data(), month.size());
    for (char digit = '0'; digit <= '9'; ++digit)
        QTest::addRow("digit %c", digit) << QByteArray(1, digit);
    for (const char* year : {"1900", "1990", "2000", "2099"})
        QTest::addRow("year %s", year) << QByteArray(year);
    QTest::newRow("empty") << QByteArray();
}

void ScramblerTest::roundTrip()
{
    QFETCH(QByteArray, text);

    const std::string scrambled = ScrambleText(text.toStdString());
    QCOMPARE(scrambled.size(), size_t(text.size()));
    if (!text.isEmpty())
        QVERIFY(scrambled != text.toStdString());
    QCOMPARE(QByteArray::fromStdString(UnscrambleText(scrambled)), text);
}

void ScramblerTest::codesLeavingTheRangeAreLeftOut_data()
{
    QTest::addColumn<bool>("scramble");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("scramble: digits move by the shift") << true << QByteArray("059") << QByteArray("AFJ");
    QTest::newRow("scramble: 238 is the last code kept") << true << QByteArray("\xEE") << QByteArray("\xFF");
    QTest::newRow("scramble: 239 and above are left out") << true
                                                          << QByteArray("a\xEF\xFF"
                                                                        "b")
                                                          << QByteArray("rs");
    QTest::newRow("unscramble: 17 is the first code kept") << false << QByteArray("\x11") << QByteArray(1, '\0');
    QTest::newRow("unscramble: below 17 is left out") << false << QByteArray("A\x10\r\n\0B", 6) << QByteArray("01");
}

void ScramblerTest::codesLeavingTheRangeAreLeftOut()
{
    QFETCH(bool, scramble);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    const std::string result = scramble ? ScrambleText(text.toStdString()) : UnscrambleText(text.toStdString());
    QCOMPARE(QByteArray::fromStdString(result), expected);
}

QTEST_APPLESS_MAIN(ScramblerTest)
#include "tst_scrambler.moc"
