// Paging through a reading's cards: positions, ends and the 16-bit position.
#include <QtTest>

#include "knowledge/Presentation.h"

using namespace modAstroTarot;

namespace {

QString name(const std::optional<CardFace>& card)
{
    return card ? QString::fromLatin1(card->Name) : QStringLiteral("<none>");
}

void startReading(const char* sign, int cardSet)
{
    LoadTarotTables();
    CardSetChoice = std::int16_t(cardSet);
    SelectSignCards(sign);
    CardPosition = 0;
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

    startReading(sign.toLatin1().constData(), cardSet);
    for (int position = 0; position < cards.size(); ++position)
        QCOMPARE(name(CardAtPosition(position)), cards[position]);
    QCOMPARE(name(CardAtPosition(int(cards.size()))), "<none>");
    QCOMPARE(name(CardAtPosition(-1)), "<none>");
}

void CardNavigationTest::positionStopsAtTheEndsOfItsRange()
{
    startReading("Leo", 2);
    CardPosition = std::numeric_limits<std::int16_t>::min();
    QCOMPARE(PreviousCard(), CardStep::ReachedFirst);
    QCOMPARE(CardPosition, std::numeric_limits<std::int16_t>::min());
    // The next Next goes to the second card, however far below the start.
    QCOMPARE(NextCard(), CardStep::Moved);
    QCOMPARE(CardPosition, 1);

    CardPosition = std::numeric_limits<std::int16_t>::max();
    QCOMPARE(NextCard(), CardStep::ReachedLast);
    QCOMPARE(CardPosition, std::numeric_limits<std::int16_t>::max() - 1);
}

void CardNavigationTest::minorOnlyNeverMoves()
{
    startReading("Virgo", 1);
    QCOMPARE(NextCard(), CardStep::Unchanged);
    QCOMPARE(PreviousCard(), CardStep::Unchanged);
    QCOMPARE(name(CardAtPosition(0)), "Knight of Pentacles");
}

void CardNavigationTest::dateOfBirthText()
{
    BirthMonth = "March";
    BirthDay = 5;
    BirthYear = 1990;
    QCOMPARE(DateOfBirthText(), std::string("March 5, 1990"));
    BirthMonth = "December";
    BirthDay = 31;
    BirthYear = 2050;
    QCOMPARE(DateOfBirthText(), std::string("December 31, 2050"));
}

QTEST_APPLESS_MAIN(CardNavigationTest)
#include "tst_cardnavigation.moc"
