// The four elements with their tarot suits, and the seven ruling planets with
// the keywords of the tarot card each one is tied to. A two-paragraph text joins
// its paragraphs with CR LF.
#include "TarotData.h"

namespace modAstroTarot::data {

const std::array<ElementSuit, 4> Elements = {{
    {.Element = "Fire",
     .Suit = "Suit of Wands",
     .SuitKeywords = "Inspiration, Creativity",
     .Direction = "South",
     .Season = "Spring and Summer",
     .ElementDescription = "TODO",
     .SuitDescription = "TODO"},
    {.Element = "Earth",
     .Suit = "Suit of Pentacles",
     .SuitKeywords = "Knowledge, Ability",
     .Direction = "North",
     .Season = "Winter",
     .ElementDescription = "TODO",
     .SuitDescription = "TODO"},
    {.Element = "Air",
     .Suit = "Suit of Swords",
     .SuitKeywords = "Courage, Strength, Truth, Justice",
     .Direction = "East",
     .Season = "Autumn",
     .ElementDescription = "TODO",
     .SuitDescription = "TODO"},
    {.Element = "Water",
     .Suit = "Suit of Cups",
     .SuitKeywords = "Creativity, Love, Emotional, Sensitive",
     .Direction = "West",
     .Season = "Summer",
     .ElementDescription = "TODO",
     .SuitDescription = "TODO"},
}};

// The Sun, Venus and Moon rows carry the keywords of the Major Arcana card of
// the same picture.
const std::array<PlanetCard, 7> Planets = {{
    {.Planet = "Saturn",
     .CardKeywords = "Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration",
     .Description = "TODO"},
    {.Planet = "Mars",
     .CardKeywords = "Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation",
     .Description = "TODO"},
    {.Planet = "Sun",
     .CardKeywords = "Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness",
     .Description = "TODO"},
    {.Planet = "Jupiter",
     .CardKeywords = "Vision, Luck, Change, Karma, Destiny, Opportunity, Choices",
     .Description = "TODO"},
    {.Planet = "Mercury",
     .CardKeywords = "Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities",
     .Description = "TODO"},
    {.Planet = "Venus",
     .CardKeywords = "Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature",
     .Description = "TODO"},
    {.Planet = "Moon",
     .CardKeywords = "Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition",
     .Description = "TODO"},
}};

} // namespace modAstroTarot::data
