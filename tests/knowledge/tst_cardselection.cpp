// The cards of a reading: which rows each sign and card set select, and the
// tables they come from.
#include <QtTest>

#include "knowledge/modAstroTarot.h"

using namespace modAstroTarot;
using Rows = std::vector<std::int16_t>;
Q_DECLARE_METATYPE(Rows)

class CardSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void selection_data();
    void selection();
    void unknownSignOrChoiceSelectsNothing_data();
    void unknownSignOrChoiceSelectsNothing();
    void everyCardBelongsToExactlyOneSign();
    void shortFields();
    void elementAndPlanetRows_data();
    void elementAndPlanetRows();
    void lookupsAreExact();
};

void CardSelectionTest::selection_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Rows>("major");
    QTest::addColumn<Rows>("minor");

    // A deck the card set does not ask for has no rows at all.
    const Rows none;
    const struct {
        const char* sign;
        Rows major;
        std::int16_t minor;
    } signs[] = {
        {"Aries", {0, 0}, 0},        {"Taurus", {1, 0}, 1},     {"Gemini", {2, 0}, 2},     {"Cancer", {3, 4, 0}, 3},
        {"Leo", {5, 6, 0}, 4},       {"Virgo", {7, 0}, 5},      {"Libra", {8, 9, 0}, 6},   {"Scorpio", {10, 0}, 7},
        {"Sagittarius", {11, 0}, 8}, {"Capricorn", {12, 0}, 9}, {"Aquarius", {13, 0}, 10}, {"Pisces", {14, 15, 0}, 11},
    };
    for (const auto& s : signs) {
        const Rows minor{s.minor, 0};
        QTest::addRow("%s major only", s.sign) << s.sign << 0 << s.major << none;
        QTest::addRow("%s minor only", s.sign) << s.sign << 1 << none << minor;
        QTest::addRow("%s both", s.sign) << s.sign << 2 << s.major << minor;
    }
}

void CardSelectionTest::selection()
{
    QFETCH(QString, sign);
    QFETCH(int, choice);
    QFETCH(Rows, major);
    QFETCH(Rows, minor);

    const SignCards cards = SelectSignCards(sign.toStdString(), std::int16_t(choice));
    QCOMPARE(cards.MajorCardRows, major);
    QCOMPARE(cards.MinorCardRows, minor);
}

void CardSelectionTest::unknownSignOrChoiceSelectsNothing_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("choice");
    QTest::newRow("lower case") << "aries" << 2;
    QTest::newRow("trailing space") << "Leo " << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("no sign") << "Ophiuchus" << 2;
    QTest::newRow("choice 3") << "Aries" << 3;
    QTest::newRow("choice -1") << "Aries" << -1;
}

void CardSelectionTest::unknownSignOrChoiceSelectsNothing()
{
    QFETCH(QString, sign);
    QFETCH(int, choice);
    const SignCards cards = SelectSignCards(sign.toStdString(), std::int16_t(choice));
    QVERIFY(cards.MajorCardRows.empty());
    QVERIFY(cards.MinorCardRows.empty());
}

void CardSelectionTest::everyCardBelongsToExactlyOneSign()
{
    std::array<int, 16> majorUses{};
    std::array<int, 12> minorUses{};
    for (std::string_view sign : ZodiacSign) {
        const SignCards cards = SelectSignCards(sign, MajorAndMinor);
        for (std::size_t i = 0; i + 1 < cards.MajorCardRows.size(); ++i)
            ++majorUses.at(cards.MajorCardRows[i]);
        ++minorUses.at(cards.MinorCardRows[0]);
    }
    for (int uses : majorUses)
        QCOMPARE(uses, 1);
    for (int uses : minorUses)
        QCOMPARE(uses, 1);
}

// The short fields, exactly as stored; a shown "&" is stored as "&&".
void CardSelectionTest::shortFields()
{
    const char* majorNames[]
        = {"Emperor", "Hierophant", "Lovers",     "Chariot", "Moon", "Strength",       "Sun",       "Hermit", "Justice",
           "Empress", "Death",      "Temperance", "Devil",   "Star", "High Priestess", "Hanged Man"};
    QCOMPARE(MajorArcanaTable.size(), 16u);
    for (std::size_t row = 0; row < 16; ++row)
        QCOMPARE(MajorArcanaTable[row].Name, std::string_view(majorNames[row]));
    QCOMPARE(MajorArcanaTable[0].Keywords,
             std::string_view("Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason"));
    QCOMPARE(MajorArcanaTable[8].Keywords,
             std::string_view("Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause && Effect"));
    QCOMPARE(MajorArcanaTable[15].Keywords,
             std::string_view("Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation"));

    const char* minorNames[] = {"King of Wands",   "King of Pentacles",   "Knight of Swords", "Queen of Cups",
                                "Queen of Wands",  "Knight of Pentacles", "Queen of Swords",  "King of Cups",
                                "Knight of Wands", "Queen of Pentacles",  "King of Swords",   "Knight of Cups"};
    QCOMPARE(MinorArcanaTable.size(), 12u);
    for (std::size_t row = 0; row < 12; ++row)
        QCOMPARE(MinorArcanaTable[row].Name, std::string_view(minorNames[row]));
    QCOMPARE(MinorArcanaTable[10].Keywords,
             std::string_view("Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable"));

    const struct {
        const char *element, *suit, *keywords, *direction, *season;
    } elements[] = {
        {"Fire", "Suit of Wands", "Inspiration, Creativity", "South", "Spring and Summer"},
        {"Earth", "Suit of Pentacles", "Knowledge, Ability", "North", "Winter"},
        {"Air", "Suit of Swords", "Courage, Strength, Truth, Justice", "East", "Autumn"},
        {"Water", "Suit of Cups", "Creativity, Love, Emotional, Sensitive", "West", "Summer"},
    };
    QCOMPARE(ElementTable.size(), 4u);
    for (std::size_t row = 0; row < 4; ++row) {
        QCOMPARE(ElementTable[row].Element, std::string_view(elements[row].element));
        QCOMPARE(ElementTable[row].Suit, std::string_view(elements[row].suit));
        QCOMPARE(ElementTable[row].SuitKeywords, std::string_view(elements[row].keywords));
        QCOMPARE(ElementTable[row].Direction, std::string_view(elements[row].direction));
        QCOMPARE(ElementTable[row].Season, std::string_view(elements[row].season));
    }

    QCOMPARE(PlanetTable.size(), 7u);
    for (std::size_t row = 0; row < 7; ++row)
        QCOMPARE(PlanetTable[row].Planet, Planet[row]);
    QCOMPARE(PlanetTable[0].CardKeywords,
             std::string_view("Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration"));
    QCOMPARE(
        PlanetTable[1].CardKeywords,
        std::string_view("Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation"));
    QCOMPARE(PlanetTable[3].CardKeywords,
             std::string_view("Vision, Luck, Change, Karma, Destiny, Opportunity, Choices"));
    QCOMPARE(PlanetTable[4].CardKeywords,
             std::string_view("Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities"));
    // Sun, Venus and Moon carry the keywords of the trump in their picture.
    QCOMPARE(PlanetTable[2].CardKeywords, MajorArcanaTable[6].Keywords);
    QCOMPARE(PlanetTable[5].CardKeywords, MajorArcanaTable[9].Keywords);
    QCOMPARE(PlanetTable[6].CardKeywords, MajorArcanaTable[4].Keywords);
}

void CardSelectionTest::elementAndPlanetRows_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("elementRow");
    QTest::addColumn<int>("planetRow");
    QTest::addColumn<QStringList>("profile"); // the short fields, as stored

    const struct {
        const char* sign;
        int element, planet;
        QStringList
            fields; // Element, RulingPlanet, LuckyNumber, LuckyColor, LuckyDay, Compatibility, BirthStone, Quality
    } rows[] = {
        {"Aries", 0, 1, {"Fire", "Mars", "9", "Red", "Tuesday", "Leo && Sagittarius", "Diamond", "Cardinal"}},
        {"Taurus", 1, 5, {"Earth", "Venus", "6", "Green", "Friday", "Capricorn && Virgo", "Emerald", "Fixed"}},
        {"Gemini", 2, 4, {"Air", "Mercury", "5", "Yellow", "Wednesday", "Aquarius && Libra", "Agate", "Mutable"}},
        {"Cancer", 3, 6, {"Water", "Moon", "2", "Silver", "Monday", "Pisces && Scorpio", "Pearl", "Cardinal"}},
        {"Leo", 0, 2, {"Fire", "Sun", "8 && 9", "Gold", "Sunday", "Aries && Sagittarius", "Ruby", "Fixed"}},
        {"Virgo",
         1,
         4,
         {"Earth", "Mercury", "3 && 5", "Blue", "Wednesday", "Capricorn && Taurus", "Sapphire", "Mutable"}},
        {"Libra", 2, 5, {"Air", "Venus", "6 && 9", "Blue", "Friday", "Aquarius and Gemini", "Opal", "Cardinal"}},
        {"Scorpio",
         3,
         1,
         {"Water", "Mars", "2 && 4", "Burgundy and Black", "Tuesday", "Cancer && Pisces", "Topaz", "Fixed"}},
        {"Sagittarius",
         0,
         3,
         {"Fire", "Jupiter", "5 && 7", "Purple", "Thursday", "Aries && Leo", "Turquoise", "Mutable"}},
        {"Capricorn", 1, 0, {"Earth", "Saturn", "8, 2", "Brown", "Saturday", "Taurus && Virgo", "Garnet", "Cardinal"}},
        {"Aquarius", 2, 0, {"Air", "Saturn", "1, 7", "Violet", "Wednesday", "Taurus && Virgo", "Amethyst", "Fixed"}},
        {"Pisces",
         3,
         3,
         {"Water", "Jupiter", "2, 6", "Sea green", "Friday", "Taurus && Virgo", "Aquamarine", "Mutable"}},
    };
    for (const auto& row : rows)
        QTest::newRow(row.sign) << row.sign << row.element << row.planet << row.fields;
}

void CardSelectionTest::elementAndPlanetRows()
{
    QFETCH(QString, sign);
    QFETCH(int, elementRow);
    QFETCH(int, planetRow);
    QFETCH(QStringList, profile);

    const SignProfile p = LoadSignProfile(sign.toStdString());
    const std::string_view fields[] = {p.Element,  p.RulingPlanet,  p.LuckyNumber, p.LuckyColor,
                                       p.LuckyDay, p.Compatibility, p.BirthStone,  p.Quality};
    for (int i = 0; i < profile.size(); ++i)
        QCOMPARE(QString::fromUtf8(fields[i].data(), qsizetype(fields[i].size())), profile[i]);
    QCOMPARE(ElementRow(p.Element), std::optional<int>(elementRow));
    QCOMPARE(PlanetRow(p.RulingPlanet), std::optional<int>(planetRow));
}

// Names are compared exactly: any other name finds nothing.
void CardSelectionTest::lookupsAreExact()
{
    QCOMPARE(ElementRow("fire"), std::nullopt);
    QCOMPARE(PlanetRow("Pluto"), std::nullopt);
    QVERIFY(LoadSignProfile("leo").LuckyNumber.empty());
    QCOMPARE(LoadSignProfile("Leo").LuckyNumber, std::string_view("8 && 9"));
}

QTEST_APPLESS_MAIN(CardSelectionTest)
#include "tst_cardselection.moc"
