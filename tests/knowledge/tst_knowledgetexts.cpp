// The built-in long texts: their lengths, openings, paragraphs and the famous
// people listed for each sign.
#include <QtTest>

#include <optional>

#include "knowledge/Presentation.h"

using namespace modAstroTarot;

namespace {

constexpr std::string_view kParagraphBreak = "\r\n";

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Lengths of the paragraphs of a text joined by CR LF.
QList<int> paragraphLengths(std::string_view text)
{
    QList<int> lengths;
    for (;;) {
        const auto cut = text.find(kParagraphBreak);
        lengths.append(int(text.substr(0, cut).size()));
        if (cut == std::string_view::npos)
            return lengths;
        text.remove_prefix(cut + kParagraphBreak.size());
    }
}

bool isPlainAscii(std::string_view text)
{
    for (unsigned char c : text) {
        if (c > 126 || (c < 32 && c != '\r' && c != '\n'))
            return false;
    }
    return true;
}

std::vector<std::string_view> splitNames(std::string_view list)
{
    std::vector<std::string_view> names;
    for (;;) {
        const auto cut = list.find(", ");
        names.push_back(list.substr(0, cut));
        if (cut == std::string_view::npos)
            return names;
        list.remove_prefix(cut + 2);
    }
}

// Birthdays of the famous people in today's (Gregorian) calendar, as (month,
// day), so that each can be checked against the sign's date range. Someone born
// where the Julian calendar was still in use also carries the date as recorded
// then; the test converts it and checks it against the Gregorian one.
struct CalendarDate {
    int year;
    int month;
    int day;
};

struct Birthday {
    std::string_view name;
    int month;
    int day;
    std::optional<CalendarDate> julian = std::nullopt;
};

const std::vector<Birthday> kBirthdays = {
    // Aries, 21 March to 20 April
    {"Francisco de Goya", 3, 30},
    {"Charlie Chaplin", 4, 16},
    {"Vincent van Gogh", 3, 30},
    {"Thomas Jefferson", 4, 13, CalendarDate{1743, 4, 2}},
    {"Aretha Franklin", 3, 25},
    // Taurus, 21 April to 20 May
    {"Sigmund Freud", 5, 6},
    {"Audrey Hepburn", 5, 4},
    {"Salvador Dalí", 5, 11},
    {"Johannes Brahms", 5, 7},
    {"Harper Lee", 4, 28},
    // Gemini, 21 May to 20 June
    {"Marilyn Monroe", 6, 1},
    {"John F. Kennedy", 5, 29},
    {"Igor Stravinsky", 6, 17, CalendarDate{1882, 6, 5}},
    {"Ralph Waldo Emerson", 5, 25},
    {"Frank Lloyd Wright", 6, 8},
    // Cancer, 21 June to 20 July
    {"Nelson Mandela", 7, 18},
    {"Nikola Tesla", 7, 10, CalendarDate{1856, 6, 28}},
    {"Frida Kahlo", 7, 6},
    {"Helen Keller", 6, 27},
    {"George Orwell", 6, 25},
    // Leo, 21 July to 21 August
    {"Napoleon Bonaparte", 8, 15},
    {"Barack Obama", 8, 4},
    {"Neil Armstrong", 8, 5},
    {"Coco Chanel", 8, 19},
    {"Carl Jung", 7, 26},
    {"Roger Federer", 8, 8},
    // Virgo, 22 August to 22 September
    {"Mother Teresa", 8, 26},
    {"Michael Jackson", 8, 29},
    {"Agatha Christie", 9, 15},
    {"Ingrid Bergman", 8, 29},
    {"Leo Tolstoy", 9, 9, CalendarDate{1828, 8, 28}},
    // Libra, 23 September to 22 October
    {"Mahatma Gandhi", 10, 2},
    {"Oscar Wilde", 10, 16},
    {"John Lennon", 10, 9},
    {"Eleanor Roosevelt", 10, 11},
    {"Serena Williams", 9, 26},
    // Scorpio, 23 October to 22 November
    {"Marie Curie", 11, 7},
    {"Pablo Picasso", 10, 25},
    {"Bill Gates", 10, 28},
    {"Claude Monet", 11, 14},
    {"Robert Louis Stevenson", 11, 13},
    // Sagittarius, 23 November to 20 December
    {"Winston Churchill", 11, 30},
    {"Walt Disney", 12, 5},
    {"Mark Twain", 11, 30},
    {"Jane Austen", 12, 16},
    {"Frank Sinatra", 12, 12},
    {"Emily Dickinson", 12, 10},
    {"Steven Spielberg", 12, 18},
    // Capricorn, 21 December to 19 January
    {"Isaac Newton", 1, 4, CalendarDate{1642, 12, 25}},
    {"Martin Luther King Jr.", 1, 15},
    {"Elvis Presley", 1, 8},
    {"Muhammad Ali", 1, 17},
    {"Louis Pasteur", 12, 27},
    {"Stephen Hawking", 1, 8},
    {"David Bowie", 1, 8},
    // Aquarius, 20 January to 19 February
    {"Wolfgang Amadeus Mozart", 1, 27},
    {"Abraham Lincoln", 2, 12},
    {"Charles Darwin", 2, 12},
    {"Charles Dickens", 2, 7},
    {"Bob Marley", 2, 6},
    // Pisces, 20 February to 20 March
    {"Albert Einstein", 3, 14},
    {"Michelangelo", 3, 15, CalendarDate{1475, 3, 6}},
    {"Alexander Graham Bell", 3, 3},
    {"Ruth Bader Ginsburg", 3, 15},
    {"Elizabeth Taylor", 2, 27},
};

// Day number of a Julian-calendar date, counted like the Julian day number.
int julianDayOfJulianDate(const CalendarDate& date)
{
    const int a = (14 - date.month) / 12;
    const int y = date.year + 4800 - a;
    const int m = date.month + 12 * a - 3;
    return date.day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}

// The Gregorian date of a Julian day number.
CalendarDate gregorianDateOf(int julianDay)
{
    const int a = julianDay + 32044;
    const int b = (4 * a + 3) / 146097;
    const int c = a - 146097 * b / 4;
    const int d = (4 * c + 3) / 1461;
    const int e = c - 1461 * d / 4;
    const int m = (5 * e + 2) / 153;
    return {100 * b + d - 4800 + m / 10, m + 3 - 12 * (m / 10), e - (153 * m + 2) / 5 + 1};
}

// Each sign's range as (month, day) pairs, first and last day inclusive.
struct SignRange {
    std::string_view sign;
    int fromMonth, fromDay, toMonth, toDay;
};

constexpr std::array<SignRange, 12> kRanges = {{
    {"Aries", 3, 21, 4, 20},
    {"Taurus", 4, 21, 5, 20},
    {"Gemini", 5, 21, 6, 20},
    {"Cancer", 6, 21, 7, 20},
    {"Leo", 7, 21, 8, 21},
    {"Virgo", 8, 22, 9, 22},
    {"Libra", 9, 23, 10, 22},
    {"Scorpio", 10, 23, 11, 22},
    {"Sagittarius", 11, 23, 12, 20},
    {"Capricorn", 12, 21, 1, 19},
    {"Aquarius", 1, 20, 2, 19},
    {"Pisces", 2, 20, 3, 20},
}};

bool inRange(const SignRange& range, int month, int day)
{
    const int date = month * 100 + day;
    const int from = range.fromMonth * 100 + range.fromDay;
    const int to = range.toMonth * 100 + range.toDay;
    return from <= to ? (date >= from && date <= to) : (date >= from || date <= to);
}

// One long text of a reading, named by where it comes from.
struct ReadingText {
    QString source;
    QString text;
};

// Every long text a reader of one sign sees together: the sign's two trait
// paragraphs, all its cards (the card set with both arcana holds the cards of
// the other two choices), its element and suit, and its ruling planet. This is
// the only place that knows how a reading finds its cards and rows.
QList<ReadingText> signReading(std::size_t sign)
{
    const SignProfile profile = LoadSignProfile(ZodiacSign[sign]);
    const SignCards cards = SelectSignCards(ZodiacSign[sign], MajorAndMinor);

    QList<ReadingText> texts{{"positive traits", qs(profile.PositiveTraits)},
                             {"negative traits", qs(profile.NegativeTraits)}};
    for (std::size_t i = 0; i + 1 < cards.MajorCardRows.size(); ++i) {
        const MajorCard& card = MajorArcanaTable[std::size_t(cards.MajorCardRows[i])];
        texts.append({qs(card.Name), qs(card.Description)});
    }
    for (std::size_t i = 0; i + 1 < cards.MinorCardRows.size(); ++i) {
        const MinorCard& card = MinorArcanaTable[std::size_t(cards.MinorCardRows[i])];
        texts.append({qs(card.Name), qs(card.Description)});
    }
    if (const auto row = ElementRow(profile.Element)) {
        texts.append({"element", qs(ElementTable[*row].ElementDescription)});
        texts.append({qs(ElementTable[*row].Suit), qs(ElementTable[*row].SuitDescription)});
    }
    if (const auto row = PlanetRow(profile.RulingPlanet))
        texts.append({qs(PlanetTable[*row].Planet), qs(PlanetTable[*row].Description)});
    return texts;
}

// The sentences of a text, each lower-cased and reduced to its words.
QList<QStringList> sentenceWords(const QString& text)
{
    static const QRegularExpression sentenceEnd(R"((?<=[.!?;])\s+|\r\n)");
    static const QRegularExpression nonWord(R"([^a-z0-9'-]+)");
    QList<QStringList> sentences;
    for (const QString& sentence : text.split(sentenceEnd, Qt::SkipEmptyParts))
        sentences.append(sentence.toLower().split(nonWord, Qt::SkipEmptyParts));
    return sentences;
}

} // namespace

class KnowledgeTextsTest : public QObject {
    Q_OBJECT

private slots:
    void longText_data();
    void longText();
    void famousPersonalities_data();
    void famousPersonalities();
    void julianBirthdays_data();
    void julianBirthdays();
    void readingRepeatsNoSentence_data();
    void readingRepeatsNoSentence();
    void spelling_data();
    void spelling();
};

void KnowledgeTextsTest::longText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("paragraphs");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QStringList>("earlyWords");

    struct Traits {
        int positive;
        const char* positiveOpening;
        int negative;
        const char* negativeOpening;
    };
    const std::array<Traits, 12> traits = {{
        {727, "You may be pioneers in your fields", 604, "You may be arrogant and domineering."},
        {755, "You are patient and enduring in nature.", 405, "You are very stubborn and inflexible."},
        {745, "You are very adjusting in nature", 526, "You are inconsistent in your performance."},
        {866, "You are very sensitive in nature", 572, "You are very moody"},
        {999, "You are leaders and have a magnetic personality.", 646, "You have a violent temper."},
        {513, "You are very modest by nature.", 331, "Your need for neatness"},
        {717, "You are highly diplomatic individuals.", 366, "You cannot take make decisions"},
        {702, "You are intense and strong willed people", 506, "Your bluntness may hurt a lot of people."},
        {874, "You are a happy go lucky lot", 378, "You may be too outspoken"},
        {732, "You are people with a traditional frame of mind.", 549, "You are very rigid in nature"},
        {754, "You are magnetic in nature", 655, "You do not make friends very easily"},
        {681, "You are very adjusting, friendly and good- natured people.", 415, "You want people to sympathize"},
    }};
    for (std::size_t i = 0; i < ZodiacSign.size(); ++i) {
        const SignProfile profile = LoadSignProfile(ZodiacSign[i]);
        const QByteArray sign(ZodiacSign[i].data(), qsizetype(ZodiacSign[i].size()));
        QTest::newRow(sign + " positive") << qs(profile.PositiveTraits) << QList<int>{traits[i].positive}
                                          << traits[i].positiveOpening << QStringList();
        QTest::newRow(sign + " negative") << qs(profile.NegativeTraits) << QList<int>{traits[i].negative}
                                          << traits[i].negativeOpening << QStringList();
    }

    // A card's description opens with its name (with or without "The") and
    // names early on the word upright and, for a trump, its Hebrew letter.
    const std::array<std::pair<int, const char*>, 16> major = {{
        {650, "Heh (Window)"},
        {581, "Vav (Nail)"},
        {647, "Zain (Sword)"},
        {604, "Cheth (Fence)"},
        {754, "Qoph (Back of head)"},
        {621, "Teth (serpent)"},
        {698, "Resh (Head)"},
        {555, "Yod (Hand)"},
        {709, "Lamed (Ox Goad)"},
        {830, "Daleth (Door)"},
        {705, "Nun (Fish)"},
        {678, "Samekh (Prop hand)"},
        {592, "Ayin (Eye)"},
        {624, "Tzaddi (Fish hook)"},
        {854, "Gimel (Camel)"},
        {675, "Mem (Water)"},
    }};
    for (std::size_t row = 0; row < major.size(); ++row) {
        const MajorCard& card = MajorArcanaTable[row];
        QTest::newRow(qPrintable("Major " + qs(card.Name)))
            << qs(card.Description) << QList<int>{major[row].first} << qs(card.Name)
            << QStringList{"upright", major[row].second};
    }

    const std::array<int, 12> minor = {614, 596, 552, 613, 508, 557, 597, 597, 549, 608, 765, 557};
    for (std::size_t row = 0; row < minor.size(); ++row) {
        const MinorCard& card = MinorArcanaTable[row];
        QTest::newRow(qPrintable("Minor " + qs(card.Name)))
            << qs(card.Description) << QList<int>{minor[row]} << qs(card.Name) << QStringList{"upright"};
    }

    const std::array<int, 4> elementLengths = {463, 365, 278, 420};
    const std::array<QList<int>, 4> suitLengths = {{{525, 432}, {569}, {569, 607}, {617, 425}}};
    for (std::size_t row = 0; row < ElementTable.size(); ++row) {
        const ElementSuit& element = ElementTable[row];
        QTest::newRow(qPrintable("Element " + qs(element.Element)))
            << qs(element.ElementDescription) << QList<int>{elementLengths[row]} << QString()
            << QStringList{qs(element.Suit)};
        QTest::newRow(qPrintable("Suit " + qs(element.Suit)))
            << qs(element.SuitDescription) << suitLengths[row] << QString() << QStringList();
    }

    const std::array<QList<int>, 7> planetLengths = {{{935}, {871, 131}, {776}, {707}, {896}, {612}, {811, 272}}};
    for (std::size_t row = 0; row < PlanetTable.size(); ++row) {
        QTest::newRow(qPrintable("Planet " + qs(PlanetTable[row].Planet)))
            << qs(PlanetTable[row].Description) << planetLengths[row] << QString() << QStringList();
    }
}

void KnowledgeTextsTest::longText()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, paragraphs);
    QFETCH(QString, opening);
    QFETCH(QStringList, earlyWords);

    const QByteArray bytes = text.toUtf8();
    QVERIFY2(isPlainAscii({bytes.constData(), size_t(bytes.size())}), "texts are plain ASCII");
    QCOMPARE(paragraphLengths({bytes.constData(), size_t(bytes.size())}), paragraphs);
    QVERIFY2(!text.contains(QLatin1Char('&')), "long texts hold no ampersand");
    QVERIFY2(!text.contains(QLatin1String("  ")), "no double spaces");
    QVERIFY2(text.startsWith(opening) || text.startsWith("The " + opening), qPrintable(text.left(80)));
    // "Early" is the first sentence or so: the opening words of the text.
    const QString start = text.left(160);
    for (const QString& word : earlyWords)
        QVERIFY2(start.contains(word), qPrintable(word + " missing from: " + start));
}

void KnowledgeTextsTest::famousPersonalities_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");

    const std::array<std::pair<int, int>, 12> expected = {{
        {5, 87},
        {5, 73},
        {5, 89},
        {5, 70},
        {6, 87},
        {5, 76},
        {5, 76},
        {5, 76},
        {7, 105},
        {7, 110},
        {5, 85},
        {5, 91},
    }};
    for (std::size_t i = 0; i < ZodiacSign.size(); ++i)
        QTest::newRow(ZodiacSign[i].data()) << int(i) << expected[i].first << expected[i].second;
}

void KnowledgeTextsTest::famousPersonalities()
{
    QFETCH(int, sign);
    QFETCH(int, count);
    QFETCH(int, length);

    // Counted in characters: a name keeps its accents (Salvador Dalí).
    const std::string_view list = LoadSignProfile(ZodiacSign[sign]).FamousPersonalities;
    QCOMPARE(int(qs(list).size()), length);
    const auto names = splitNames(list);
    QCOMPARE(int(names.size()), count);

    const SignRange& range = kRanges[sign];
    for (std::string_view name : names) {
        const auto birthday
            = std::find_if(kBirthdays.begin(), kBirthdays.end(), [&](const Birthday& b) { return b.name == name; });
        QVERIFY2(birthday != kBirthdays.end(), qPrintable("no birthday listed for " + qs(name)));
        QVERIFY2(inRange(range, birthday->month, birthday->day),
                 qPrintable(qs(name) + " is not born under " + qs(range.sign)));
    }
}

// A birthday recorded in the Julian calendar is listed by its Gregorian date;
// the two must be the same day.
void KnowledgeTextsTest::julianBirthdays_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < kBirthdays.size(); ++i) {
        if (kBirthdays[i].julian)
            QTest::newRow(kBirthdays[i].name.data()) << int(i);
    }
}

void KnowledgeTextsTest::julianBirthdays()
{
    QFETCH(int, index);
    const Birthday& birthday = kBirthdays[std::size_t(index)];
    const CalendarDate gregorian = gregorianDateOf(julianDayOfJulianDate(*birthday.julian));
    QCOMPARE(gregorian.month, birthday.month);
    QCOMPARE(gregorian.day, birthday.day);
}

// A reading shows the sign page, its cards, its suit and its planet together;
// no sentence of some length may come back anywhere in it.
void KnowledgeTextsTest::readingRepeatsNoSentence_data()
{
    QTest::addColumn<int>("sign");
    for (std::size_t i = 0; i < ZodiacSign.size(); ++i)
        QTest::newRow(ZodiacSign[i].data()) << int(i);
}

void KnowledgeTextsTest::readingRepeatsNoSentence()
{
    QFETCH(int, sign);
    constexpr qsizetype kMinWords = 8;

    const QList<ReadingText> texts = signReading(std::size_t(sign));
    QVERIFY(texts.size() >= 6);
    QHash<QString, QString> seenIn;
    for (const ReadingText& text : texts) {
        for (const QStringList& words : sentenceWords(text.text)) {
            if (words.size() < kMinWords)
                continue;
            const QString key = words.join(QLatin1Char(' '));
            if (seenIn.contains(key))
                QFAIL(qPrintable("\"" + key + "\" in " + text.source + " repeats " + seenIn.value(key)));
            seenIn.insert(key, text.source);
        }
    }
}

// One spelling throughout: US forms, and compound adjectives hyphenated.
void KnowledgeTextsTest::spelling_data()
{
    QTest::addColumn<QString>("form");
    for (const char* form :
         {"judgement", "pretence", "towards", "colour", "sceptre", "wellbeing", "open minded", "half finished",
          "high strung", "big hearted", "well organized", "self control", "one sided", "hot tempered", "good hearted",
          "forward looking", "self pity", "health conscious", "well chosen"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

void KnowledgeTextsTest::spelling()
{
    QFETCH(QString, form);

    QList<ReadingText> texts;
    for (std::size_t sign = 0; sign < ZodiacSign.size(); ++sign)
        texts.append(signReading(sign));
    for (const ReadingText& text : texts) {
        QVERIFY2(!text.text.contains(form, Qt::CaseInsensitive), qPrintable(text.source + " writes \"" + form + "\""));
    }
}

QTEST_APPLESS_MAIN(KnowledgeTextsTest)
#include "tst_knowledgetexts.moc"
