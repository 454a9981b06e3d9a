#include "knowledge/modAstroTarot.h"

#include <span>

namespace modAstroTarot {

namespace {

// The cards of each sign, in zodiac order: its one or two Major Arcana rows and
// its Minor Arcana court card.
struct SignCardRows {
    std::vector<std::int16_t> majorRows;
    std::int16_t minorRow;
};

// Built on first use, so that a reading composed while the program's globals
// are being set up finds the table ready.
const std::array<SignCardRows, 12>& signCards()
{
    static const std::array<SignCardRows, 12> cards = {{
        {{0}, 0},       // Aries: Emperor, King of Wands
        {{1}, 1},       // Taurus: Hierophant, King of Pentacles
        {{2}, 2},       // Gemini: Lovers, Knight of Swords
        {{3, 4}, 3},    // Cancer: Chariot, Moon, Queen of Cups
        {{5, 6}, 4},    // Leo: Strength, Sun, Queen of Wands
        {{7}, 5},       // Virgo: Hermit, Knight of Pentacles
        {{8, 9}, 6},    // Libra: Justice, Empress, Queen of Swords
        {{10}, 7},      // Scorpio: Death, King of Cups
        {{11}, 8},      // Sagittarius: Temperance, Knight of Wands
        {{12}, 9},      // Capricorn: Devil, Queen of Pentacles
        {{13}, 10},     // Aquarius: Star, King of Swords
        {{14, 15}, 11}, // Pisces: High Priestess, Hanged Man, Knight of Cups
    }};
    return cards;
}

// The trailing 0 entry makes the highest index equal the number of cards.
std::vector<std::int16_t> withTrailingZero(std::vector<std::int16_t> rows)
{
    rows.push_back(0);
    return rows;
}

template<typename Row>
std::optional<int> findRow(std::span<const Row> table, std::string_view Row::*field, std::string_view name)
{
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (table[row].*field == name)
            return static_cast<int>(row);
    }
    return std::nullopt;
}

} // namespace

SignCards SelectSignCards(std::string_view sign, std::int16_t cardSetChoice)
{
    SignCards selected;
    for (std::size_t i = 0; i < ZodiacSign.size(); ++i) {
        if (ZodiacSign[i] != sign)
            continue;
        const SignCardRows& cards = signCards()[i];
        if (cardSetChoice == MajorOnly || cardSetChoice == MajorAndMinor)
            selected.MajorCardRows = withTrailingZero(cards.majorRows);
        if (cardSetChoice == MinorOnly || cardSetChoice == MajorAndMinor)
            selected.MinorCardRows = withTrailingZero({cards.minorRow});
    }
    return selected;
}

std::optional<int> ElementRow(std::string_view element)
{
    return findRow<ElementSuit>(ElementTable, &ElementSuit::Element, element);
}

std::optional<int> PlanetRow(std::string_view planet)
{
    return findRow<PlanetCard>(PlanetTable, &PlanetCard::Planet, planet);
}

} // namespace modAstroTarot
