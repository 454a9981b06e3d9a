#include "knowledge/Presentation.h"

#include <algorithm>
#include <limits>

namespace modAstroTarot {

namespace {

int highestIndex(const std::vector<std::int16_t>& rows)
{
    return rows.empty() ? 0 : int(rows.size()) - 1;
}

// Position changes that would leave the 16-bit range are skipped.
void stepPosition(std::int16_t& position, int delta)
{
    const int moved = position + delta;
    if (moved >= std::numeric_limits<std::int16_t>::min() && moved <= std::numeric_limits<std::int16_t>::max())
        position = std::int16_t(moved);
}

std::optional<CardFace> majorCard(int row)
{
    if (row < 0 || std::size_t(row) >= MajorArcanaTable.size())
        return std::nullopt;
    const MajorCard& card = MajorArcanaTable[row];
    return CardFace{Deck::Major, row, card.Name, card.Description, card.Keywords};
}

std::optional<CardFace> minorCard(int row)
{
    if (row < 0 || std::size_t(row) >= MinorArcanaTable.size())
        return std::nullopt;
    const MinorCard& card = MinorArcanaTable[row];
    return CardFace{Deck::Minor, row, card.Name, card.Description, card.Keywords};
}

// Kept out of the functions, whose std::string return type the translators'
// lupdate misreads as the caption's context.
//: A date of birth: %1 is the month's name as it stands in a date, %2 the day
//: and %3 the year, as in "March 5, 1990". Give the order and the words around
//: them your language writes a date in.
constexpr const char* DateOfBirthPattern = SHOWN_TEXT_IN("modAstroTarot::date", "%1 %2, %3");
//: The first day of a month, which some languages write apart ("1er mars 1990",
//: "1º de março de 1990"): %1 is the month's name as it stands in a date, %3
//: the year; the day, 1, is written in the pattern itself.
constexpr const char* FirstOfMonthPattern = SHOWN_TEXT_IN("modAstroTarot::date", "%1 1, %3");

// The months as they stand in a date, where some languages decline them
// ("5 marca 1990", "5 марта 1990 г.") unlike the month list's names.
//: A month's name as it stands in a date of birth, after the day (in the
//: genitive where your language declines it there).
constexpr std::array<const char*, 12> MonthsInADate = {
    SHOWN_TEXT_IN("modAstroTarot::date", "January"),   SHOWN_TEXT_IN("modAstroTarot::date", "February"),
    SHOWN_TEXT_IN("modAstroTarot::date", "March"),     SHOWN_TEXT_IN("modAstroTarot::date", "April"),
    SHOWN_TEXT_IN("modAstroTarot::date", "May"),       SHOWN_TEXT_IN("modAstroTarot::date", "June"),
    SHOWN_TEXT_IN("modAstroTarot::date", "July"),      SHOWN_TEXT_IN("modAstroTarot::date", "August"),
    SHOWN_TEXT_IN("modAstroTarot::date", "September"), SHOWN_TEXT_IN("modAstroTarot::date", "October"),
    SHOWN_TEXT_IN("modAstroTarot::date", "November"),  SHOWN_TEXT_IN("modAstroTarot::date", "December"),
};

//: The element page's heading: %1 is the element's name.
constexpr const char* ElementPattern = SHOWN_TEXT("Your Sun Sign Element is %1");
//: The element page's suit line: %1 is the suit's name.
constexpr const char* SuitPattern = SHOWN_TEXT("The Associated Tarot Suit is %1");
//: The planet page's heading: %1 is the planet's name.
constexpr const char* PlanetPattern = SHOWN_TEXT("The Ruling Planet of your Sun Sign is %1");
//: The planet card's keywords: %1 is the list of keywords.
constexpr const char* PlanetKeywordsPattern = SHOWN_TEXT("Keywords: %1");

} // namespace

Reading ComposeReading(const ReadingInput& input)
{
    Reading reading;
    reading.input = input;
    if (const auto sign = GetSunSign(input.BirthDay, input.BirthMonth))
        reading.SunSign = std::string(*sign);
    reading.profile = LoadSignProfile(reading.SunSign);
    reading.cards = SelectSignCards(reading.SunSign, input.CardSetChoice);
    reading.elementRow = ElementRow(reading.profile.Element);
    reading.planetRow = PlanetRow(reading.profile.RulingPlanet);
    return reading;
}

std::optional<std::string_view> CardTabCaption(std::int16_t cardSetChoice)
{
    if (cardSetChoice < 0 || std::size_t(cardSetChoice) >= CardTabCaptions.size())
        return std::nullopt;
    return CardTabCaptions[cardSetChoice];
}

ShownString DateOfBirthText(const ReadingInput& input)
{
    const auto month = std::ranges::find(MonthName, input.BirthMonth);
    // A month name that names no month is shown as it is.
    const ShownString monthInADate = month == MonthName.end()
        ? ShownString(input.BirthMonth)
        : ShownDateText(MonthsInADate[std::size_t(month - MonthName.begin())]);
    const char* pattern = input.BirthDay == 1 ? FirstOfMonthPattern : DateOfBirthPattern;
    return WithArguments(ShownDateText(pattern), {monthInADate, ShownString(std::to_string(input.BirthDay)),
                                                  ShownString(std::to_string(input.BirthYear))});
}

std::optional<ElementPage> ElementPageOf(const Reading& reading)
{
    if (!reading.elementRow)
        return std::nullopt;
    const ElementSuit& element = ElementTable[*reading.elementRow];
    return ElementPage{*reading.elementRow,
                       WithArguments(ShownText(ElementPattern), {ShownContent(element.Element)}),
                       WithArguments(ShownText(SuitPattern), {ShownContent(element.Suit)}),
                       ShownContent(element.SuitKeywords),
                       ShownContent(element.Direction),
                       ShownContent(element.Season),
                       ShownContent(element.ElementDescription),
                       ShownContent(element.SuitDescription)};
}

std::optional<PlanetPage> PlanetPageOf(const Reading& reading)
{
    if (!reading.planetRow)
        return std::nullopt;
    const PlanetCard& planet = PlanetTable[*reading.planetRow];
    return PlanetPage{*reading.planetRow,
                      WithArguments(ShownText(PlanetPattern), {ShownContent(planet.Planet)}),
                      WithArguments(ShownText(PlanetKeywordsPattern), {ShownContent(planet.CardKeywords)}),
                      ShownContent(planet.Description)};
}

int MajorCardCount(const Reading& reading)
{
    return highestIndex(reading.cards.MajorCardRows);
}

bool HasSeveralCards(const Reading& reading)
{
    const std::int16_t choice = reading.input.CardSetChoice;
    return choice == MajorAndMinor || (choice == MajorOnly && MajorCardCount(reading) >= 2);
}

std::optional<CardFace> CardAtPosition(const Reading& reading, int position)
{
    const std::vector<std::int16_t>& majorRows = reading.cards.MajorCardRows;
    const std::vector<std::int16_t>& minorRows = reading.cards.MinorCardRows;
    const int majors = MajorCardCount(reading);
    const bool onMajor = position >= 0 && position < majors;
    switch (reading.input.CardSetChoice) {
    case MajorOnly:
        return onMajor ? majorCard(majorRows[position]) : std::nullopt;
    case MinorOnly:
        return position == 0 && !minorRows.empty() ? minorCard(minorRows[0]) : std::nullopt;
    case MajorAndMinor:
        if (onMajor)
            return majorCard(majorRows[position]);
        if (position >= majors && position < majors + highestIndex(minorRows))
            return minorCard(minorRows[0]);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::vector<CardFace> ReadingCards(const Reading& reading)
{
    std::vector<CardFace> cards;
    while (const auto card = CardAtPosition(reading, int(cards.size())))
        cards.push_back(*card);
    return cards;
}

CardStep NextCard(const Reading& reading, std::int16_t& CardPosition)
{
    if (CardPosition < 0)
        CardPosition = 1;
    else
        stepPosition(CardPosition, +1);

    const int majors = MajorCardCount(reading);
    switch (reading.input.CardSetChoice) {
    case MajorOnly:
        if (CardPosition < majors)
            return CardStep::Moved;
        CardPosition = std::int16_t(majors - 1);
        return CardStep::ReachedLast;
    case MajorAndMinor:
        if (CardPosition < majors + highestIndex(reading.cards.MinorCardRows))
            return CardStep::Moved;
        stepPosition(CardPosition, -1);
        return CardStep::ReachedLast;
    default:
        return CardStep::Unchanged;
    }
}

CardStep PreviousCard(const Reading& reading, std::int16_t& CardPosition)
{
    stepPosition(CardPosition, -1);
    const std::int16_t choice = reading.input.CardSetChoice;
    if (choice != MajorOnly && choice != MajorAndMinor)
        return CardStep::Unchanged;
    return CardPosition < 0 ? CardStep::ReachedFirst : CardStep::Moved;
}

} // namespace modAstroTarot
