// The astrology-and-tarot knowledge of Quillora: the sun-sign rule, the twelve
// sign profiles, the tarot tables, the cards of one reading and how the reading
// is presented. Plain standard C++, so that every rule is testable without a
// window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace modAstroTarot {

// ---- Names --------------------------------------------------------------------

inline constexpr std::array<std::string_view, 12> ZodiacSign = {
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

inline constexpr std::array<std::string_view, 4> Element = {"Fire", "Earth", "Air", "Water"};

inline constexpr std::array<std::string_view, 7> Planet = {
    "Saturn", "Mars", "Sun", "Jupiter", "Mercury", "Venus", "Moon"};

inline constexpr std::array<std::string_view, 12> MonthName = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};

// ---- The reading asked for --------------------------------------------------------

// The one request the program works on. The person's name is checked by the
// input window but deliberately kept nowhere.
inline std::int16_t BirthYear = 0;
inline std::string BirthMonth;
inline std::int16_t BirthDay = 0;
inline std::int16_t CardSetChoice = 0; // 0 Major Arcana only, 1 Minor Arcana only, 2 both
inline std::string SunSign;            // empty until the first reading

// Sets SunSign from the day and the exact month name (an unknown month keeps the
// previous sign), selects that sign's cards and returns the sign.
std::string GetSunSign(const std::int16_t& day, const std::string& month);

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

// The profile of the sign loaded last; every field empty before the first load.
inline SignProfile CurrentSignProfile;

// Loads the profile of an exactly named sign; any other name changes nothing.
void LoadSignProfile(std::string_view sign);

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
    std::string_view CardKeywords;
    std::string_view Description;
};

// Empty until LoadTarotTables() runs; the same built-in rows from then on.
inline std::span<const MajorCard> MajorArcanaTable;
inline std::span<const MinorCard> MinorArcanaTable;
inline std::span<const ElementSuit> ElementTable;
inline std::span<const PlanetCard> PlanetTable;

void LoadTarotTables();

// The card rows of the current reading. The highest index of each array is its
// number of cards; the entry at that index is a trailing 0 and no card.
inline std::vector<std::int16_t> MajorCardRows;
inline std::vector<std::int16_t> MinorCardRows;

// Fills the card rows of an exactly named sign for CardSetChoice. An array the
// choice does not ask for keeps what an earlier reading left in it.
void SelectSignCards(std::string_view sign);

// The first row of ElementTable / PlanetTable with exactly this name.
std::optional<int> ElementRow(std::string_view element);
std::optional<int> PlanetRow(std::string_view planet);

} // namespace modAstroTarot
