// The astrology-and-tarot knowledge of Quillora: the sun-sign rule, the twelve
// sign profiles, the tarot tables and the cards of a sign. Plain standard C++
// with one piece of shared state, the translator the program hands over
// (ShownText.h), which only the shown texts go through: every sign, card and
// row depends on its arguments alone, so every rule is testable without a
// window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/ShownText.h"

namespace modAstroTarot {

// ---- Names --------------------------------------------------------------------

inline constexpr std::array<std::string_view, 12> ZodiacSign
    = {SHOWN_TEXT("Aries"),       SHOWN_TEXT("Taurus"),    SHOWN_TEXT("Gemini"),   SHOWN_TEXT("Cancer"),
       SHOWN_TEXT("Leo"),         SHOWN_TEXT("Virgo"),     SHOWN_TEXT("Libra"),    SHOWN_TEXT("Scorpio"),
       SHOWN_TEXT("Sagittarius"), SHOWN_TEXT("Capricorn"), SHOWN_TEXT("Aquarius"), SHOWN_TEXT("Pisces")};

inline constexpr std::array<std::string_view, 4> Element = {"Fire", "Earth", "Air", "Water"};

inline constexpr std::array<std::string_view, 7> Planet
    = {"Saturn", "Mars", "Sun", "Jupiter", "Mercury", "Venus", "Moon"};

// The months as a reading file stores them and the knowledge compares them:
// in English, whatever language the windows show them in.
inline constexpr std::array<std::string_view, 12> MonthName = {
    //: A month as the month list shows it, on its own; lower case where the
    //: language writes months so.
    SHOWN_TEXT("January"),   SHOWN_TEXT("February"), SHOWN_TEXT("March"),    SHOWN_TEXT("April"),
    SHOWN_TEXT("May"),       SHOWN_TEXT("June"),     SHOWN_TEXT("July"),     SHOWN_TEXT("August"),
    SHOWN_TEXT("September"), SHOWN_TEXT("October"),  SHOWN_TEXT("November"), SHOWN_TEXT("December")};

// ---- Sun sign ---------------------------------------------------------------------

// The sign of a day of an exactly named month; nothing for any other month
// name. Days the month never has still give a sign: the date check is
// CheckBirthDate's.
std::optional<std::string_view> GetSunSign(std::int16_t day, std::string_view month);

// ---- Sign profiles ------------------------------------------------------------------

struct SignProfile {
    std::string_view Element;
    std::string_view RulingPlanet;
    std::string_view PositiveTraits;
    std::string_view NegativeTraits;
    std::string_view LuckyNumber;
    std::string_view LuckyColor;
    std::string_view LuckyDay;
    std::string_view Compatibility;
    std::string_view FamousPersonalities;
    std::string_view BirthStone;
    std::string_view Quality;
};

// The profile of an exactly named sign; every field empty for any other name.
SignProfile LoadSignProfile(std::string_view sign);

// ---- Tarot tables -----------------------------------------------------------------------

struct MajorCard {
    std::string_view Name;
    std::string_view Description;
    std::string_view Keywords;
};

struct MinorCard {
    std::string_view Name;
    std::string_view Description;
    std::string_view Keywords;
};

struct ElementSuit {
    std::string_view Element;
    std::string_view Suit;
    std::string_view SuitKeywords;
    std::string_view Direction;
    std::string_view Season;
    std::string_view ElementDescription;
    std::string_view SuitDescription;
};

struct PlanetCard {
    std::string_view Planet;
    std::string_view Card; // the Major Arcana card of the planet page's picture
    std::string_view CardKeywords;
    std::string_view Description;
};

namespace data {
extern const std::array<MajorCard, 16> MajorArcana;
extern const std::array<MinorCard, 12> MinorArcana;
extern const std::array<ElementSuit, 4> Elements;
extern const std::array<PlanetCard, 7> Planets;
} // namespace data

// The built-in tables, in row order, ready from the program's start.
inline const std::array<MajorCard, 16>& MajorArcanaTable = data::MajorArcana;
inline const std::array<MinorCard, 12>& MinorArcanaTable = data::MinorArcana;
inline const std::array<ElementSuit, 4>& ElementTable = data::Elements;
inline const std::array<PlanetCard, 7>& PlanetTable = data::Planets;

// The first row of ElementTable / PlanetTable with exactly this name.
std::optional<int> ElementRow(std::string_view element);
std::optional<int> PlanetRow(std::string_view planet);

// ---- The cards of a sign ----------------------------------------------------------------

// Which cards a reading may draw on.
enum CardSet : std::int16_t { MajorOnly = 0, MinorOnly = 1, MajorAndMinor = 2 };

// The card rows of a reading. The highest index of each array is its number
// of cards; the entry at that index is a trailing 0 and no card. An array the
// card set does not ask for stays empty.
struct SignCards {
    std::vector<std::int16_t> MajorCardRows;
    std::vector<std::int16_t> MinorCardRows;
};

// The cards of an exactly named sign for a card-set choice; no cards for any
// other sign or choice.
SignCards SelectSignCards(std::string_view sign, std::int16_t cardSetChoice);

// ---- The date of birth ------------------------------------------------------------------

// Gregorian: every fourth year, but not every hundredth, unless every 400th.
bool IsLeapYear(int year);

enum class DateCheck {
    Valid,
    BeyondFebruary,    // more days than February has that year
    ThirtyFirstOfShort // the 31st of April, June, September or November
};

// Checks a day (1-based) of a month (0-based, January is 0) of a year.
DateCheck CheckBirthDate(int day, int monthIndex, int year);

} // namespace modAstroTarot
