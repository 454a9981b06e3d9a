// The twelve sign profiles, in zodiac order. Texts meant for a label write a
// shown ampersand as "&&".
#include "modAstroTarot.h"

namespace modAstroTarot {

namespace {

constexpr std::array<SignProfile, 12> kProfiles = {{
    // Aries
    {.Element = "Fire",
     .RulingPlanet = "Mars",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "9",
     .LuckyColor = "Red",
     .LuckyDay = "Tuesday",
     .Compatibility = "Leo && Sagittarius",
     .FamousPersonalities = "TODO",
     .BirthStone = "Diamond",
     .Quality = "Cardinal"},
    // Taurus
    {.Element = "Earth",
     .RulingPlanet = "Venus",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "6",
     .LuckyColor = "Green",
     .LuckyDay = "Friday",
     .Compatibility = "Capricorn && Virgo",
     .FamousPersonalities = "TODO",
     .BirthStone = "Emerald",
     .Quality = "Fixed"},
    // Gemini
    {.Element = "Air",
     .RulingPlanet = "Mercury",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "5",
     .LuckyColor = "Yellow",
     .LuckyDay = "Wednesday",
     .Compatibility = "Aquarius && Libra",
     .FamousPersonalities = "TODO",
     .BirthStone = "Agate",
     .Quality = "Mutable"},
    // Cancer
    {.Element = "Water",
     .RulingPlanet = "Moon",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "2",
     .LuckyColor = "Silver",
     .LuckyDay = "Monday",
     .Compatibility = "Pisces && Scorpio",
     .FamousPersonalities = "TODO",
     .BirthStone = "Pearl",
     .Quality = "Cardinal"},
    // Leo
    {.Element = "Fire",
     .RulingPlanet = "Sun",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "8 && 9",
     .LuckyColor = "Gold",
     .LuckyDay = "Sunday",
     .Compatibility = "Aries && Sagittarius",
     .FamousPersonalities = "TODO",
     .BirthStone = "Ruby",
     .Quality = "Fixed"},
    // Virgo
    {.Element = "Earth",
     .RulingPlanet = "Mercury",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "3 && 5",
     .LuckyColor = "Blue",
     .LuckyDay = "Wednesday",
     .Compatibility = "Capricorn && Taurus",
     .FamousPersonalities = "TODO",
     .BirthStone = "Sapphire",
     .Quality = "Mutable"},
    // Libra
    {.Element = "Air",
     .RulingPlanet = "Venus",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "6 && 9",
     .LuckyColor = "Blue",
     .LuckyDay = "Friday",
     .Compatibility = "Aquarius and Gemini",
     .FamousPersonalities = "TODO",
     .BirthStone = "Opal",
     .Quality = "Cardinal"},
    // Scorpio
    {.Element = "Water",
     .RulingPlanet = "Mars",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "2 && 4",
     .LuckyColor = "Burgundy and Black",
     .LuckyDay = "Tuesday",
     .Compatibility = "Cancer && Pisces",
     .FamousPersonalities = "TODO",
     .BirthStone = "Topaz",
     .Quality = "Fixed"},
    // Sagittarius
    {.Element = "Fire",
     .RulingPlanet = "Jupiter",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "5 && 7",
     .LuckyColor = "Purple",
     .LuckyDay = "Thursday",
     .Compatibility = "Aries && Leo",
     .FamousPersonalities = "TODO",
     .BirthStone = "Turquoise",
     .Quality = "Mutable"},
    // Capricorn
    {.Element = "Earth",
     .RulingPlanet = "Saturn",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "8, 2",
     .LuckyColor = "Brown",
     .LuckyDay = "Saturday",
     .Compatibility = "Taurus && Virgo",
     .FamousPersonalities = "TODO",
     .BirthStone = "Garnet",
     .Quality = "Cardinal"},
    // Aquarius
    {.Element = "Air",
     .RulingPlanet = "Saturn",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "1, 7",
     .LuckyColor = "Violet",
     .LuckyDay = "Wednesday",
     .Compatibility = "Taurus && Virgo",
     .FamousPersonalities = "TODO",
     .BirthStone = "Amethyst",
     .Quality = "Fixed"},
    // Pisces
    {.Element = "Water",
     .RulingPlanet = "Jupiter",
     .PositiveTraits = "TODO",
     .NegativeTraits = "TODO",
     .LuckyNumber = "2, 6",
     .LuckyColor = "Sea green",
     .LuckyDay = "Friday",
     .Compatibility = "Taurus && Virgo",
     .FamousPersonalities = "TODO",
     .BirthStone = "Aquamarine",
     .Quality = "Mutable"},
}};

} // namespace

void LoadSignProfile(std::string_view sign)
{
    for (std::size_t i = 0; i < ZodiacSign.size(); ++i) {
        if (ZodiacSign[i] == sign) {
            CurrentSignProfile = kProfiles[i];
            return;
        }
    }
}

} // namespace modAstroTarot
