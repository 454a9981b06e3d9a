// Paging through a reading's cards: positions, ends and the 16-bit position,
// and the whole sequence at once.
#include <QtTest>

#include "knowledge/Presentation.h"

using namespace modAstroTarot;

namespace {

QString name(const std::optional<CardFace>& card)
{
    return card ? QString::fromLatin1(card->Name) : QStringLiteral("<none>");
}

// A reading of the sign, born on the first of the month that the sign holds
// on its first day.
Reading readingOf(const char* sign, int cardSet)
{
    for (std::string_view month : MonthName) {
        if (GetSunSign(1, month) == sign)
            return ComposeReading({1990, std::string(month), 1, std::int16_t(cardSet)});
    }
    return {};
}

} // namespace

class CardNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void sequence_data();
    void sequence();
    void positionStopsAtTheEndsOfItsRange();
    void minorOnlyNeverMoves();
    void dateOfBirthText();
};

void CardNavigationTest::sequence_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("cardSet");
    QTest::addColumn<QStringList>("cards");
    QTest::newRow("Cancer major") << "Cancer" << 0 << QStringList{"Chariot", "Moon"};
    QTest::newRow("Cancer minor") << "Cancer" << 1 << QStringList{"Queen of Cups"};
    QTest::newRow("Cancer both") << "Cancer" << 2 << QStringList{"Chariot", "Moon", "Queen of Cups"};
    QTest::newRow("Aries both") << "Aries" << 2 << QStringList{"Emperor", "King of Wands"};
    QTest::newRow("Aries major") << "Aries" << 0 << QStringList{"Emperor"};
}

void CardNavigationTest::sequence()
{
    QFETCH(QString, sign);
    QFETCH(int, cardSet);
    QFETCH(QStringList, cards);

    const Reading reading = readingOf(sign.toLatin1().constData(), cardSet);
    QCOMPARE(QString::fromStdString(reading.SunSign), sign);
    for (int position = 0; position < cards.size(); ++position)
        QCOMPARE(name(CardAtPosition(reading, position)), cards[position]);
    QCOMPARE(name(CardAtPosition(reading, int(cards.size()))), "<none>");
    QCOMPARE(name(CardAtPosition(reading, -1)), "<none>");
    QCOMPARE(HasSeveralCards(reading), cards.size() > 1);
    // The whole sequence at once, as the reading's PDF shows it.
    QStringList all;
    for (const CardFace& card : ReadingCards(reading))
        all.append(name(card));
    QCOMPARE(all, cards);
}

void CardNavigationTest::positionStopsAtTheEndsOfItsRange()
{
    const Reading leo = readingOf("Leo", 2);
    std::int16_t position = std::numeric_limits<std::int16_t>::min();
    QCOMPARE(PreviousCard(leo, position), CardStep::ReachedFirst);
    QCOMPARE(position, std::numeric_limits<std::int16_t>::min());
    // The next Next goes to the second card, however far below the start.
    QCOMPARE(NextCard(leo, position), CardStep::Moved);
    QCOMPARE(position, 1);

    position = std::numeric_limits<std::int16_t>::max();
    QCOMPARE(NextCard(leo, position), CardStep::ReachedLast);
    QCOMPARE(position, std::numeric_limits<std::int16_t>::max() - 1);
}

void CardNavigationTest::minorOnlyNeverMoves()
{
    const Reading virgo = readingOf("Virgo", 1);
    std::int16_t position = 0;
    QCOMPARE(NextCard(virgo, position), CardStep::Unchanged);
    QCOMPARE(PreviousCard(virgo, position), CardStep::Unchanged);
    QCOMPARE(name(CardAtPosition(virgo, 0)), "Knight of Pentacles");
}

void CardNavigationTest::dateOfBirthText()
{
    QCOMPARE(DateOfBirthText({1990, "March", 5, MajorOnly}).utf8(), std::string("March 5, 1990"));
    QCOMPARE(DateOfBirthText({2050, "December", 31, MajorOnly}).utf8(), std::string("December 31, 2050"));
}

QTEST_APPLESS_MAIN(CardNavigationTest)
#include "tst_cardnavigation.moc"
