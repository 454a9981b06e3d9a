// The four elements with their tarot suits, and the seven ruling planets with
// the keywords of the tarot card each one is tied to. A two-paragraph text joins
// its paragraphs with CR LF.
#include "knowledge/modAstroTarot.h"

namespace modAstroTarot::data {

const std::array<ElementSuit, 4> Elements = {{
    {.Element = "Fire",
     .Suit = "Suit of Wands",
     .SuitKeywords = "Inspiration, Creativity",
     .Direction = "South",
     .Season = "Spring and Summer",
     .ElementDescription =
         "The Suit of Wands represents the element of Fire, the most active and outgoing of the "
         "four elements. Fire is warmth, light and movement; it stands for the spark of life, "
         "for will, ambition and the urge to create something new. People with a strong Fire "
         "element are enthusiastic, courageous and full of energy, and they like to take the "
         "lead. At its best Fire inspires and warms others, but left unchecked it can burn out "
         "quickly or turn into impatience and anger.",
     .SuitDescription =
         "The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards "
         "of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like "
         "every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four "
         "court cards, the Page, Knight, Queen and King. In older decks the suit goes by many "
         "names, among them Rods, Staves, Staffs, Batons and Sceptres, and in the ordinary pack "
         "of playing cards it became the suit of Clubs. Its cards speak of energy, ambition, "
         "enterprise and growth."
         "\r\n"
         "On the cards the wand is shown as a rough wooden club or staff, often freshly cut "
         "from a living tree, with small green leaves still sprouting from it. It is a simple "
         "tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, "
         "while the living shoots show that its power keeps on growing. The wand thus stands "
         "for the creative force of Fire, for new ideas and for the drive that turns a bare "
         "plan into action."},
    {.Element = "Earth",
     .Suit = "Suit of Pentacles",
     .SuitKeywords = "Knowledge, Ability",
     .Direction = "North",
     .Season = "Winter",
     .ElementDescription =
         "The Suit of Pentacles represents the element of Earth, the most solid and stable of "
         "the four elements. Earth stands for the material world: the body, work, money, "
         "property and the fruits of patient effort. People with a strong Earth element are "
         "practical, reliable and sensible, and they build slowly. Too much Earth can make a "
         "person obstinate and overly cautious.",
     .SuitDescription =
         "The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with "
         "the element of Earth. In older decks it is also called Coins, Disks or Deniers, and "
         "in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows "
         "a golden coin marked with a five-pointed star, a symbol of the material world and of "
         "the human hand at work upon it. The cards of this suit deal with money, trade, "
         "property, health and the home, and with the skills and knowledge that bring steady "
         "reward. They ask us to be patient and to value what we have built."},
    {.Element = "Air",
     .Suit = "Suit of Swords",
     .SuitKeywords = "Courage, Strength, Truth, Justice",
     .Direction = "East",
     .Season = "Autumn",
     .ElementDescription =
         "The Suit of Swords represents the element of Air, the element of the mind. Air stands "
         "for thought, reason, speech and the search for truth and fairness. People with a "
         "strong Air element are quick, curious and clear in their thoughts, though at times "
         "they seem cool and detached.",
     .SuitDescription =
         "The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the "
         "element of Air. In some decks and traditions it is also known as Blades or Epees, and "
         "in the ordinary pack of playing cards it became the suit of Spades, a name that comes "
         "from the Spanish word espada. Each card shows one or more swords, upright or crossed. "
         "Its fourteen cards run from Ace to Ten and then to the Page, Knight, Queen and King. "
         "The suit deals with the mind, with thought, words and decisions, and with the "
         "courage, strength, truth and justice that a clear mind can bring."
         "\r\n"
         "The sword is a weapon, and so this suit is above all about struggle. Its cards show "
         "conflict, quarrels, worry and grief, but also the strength to face them. The sword "
         "cuts through confusion and falsehood, and it can clear a path through every obstacle "
         "that stands in the way. Many of the cards in this suit look harsh or even "
         "frightening, yet their message is seldom one of simple defeat: they remind us that "
         "difficulties are part of life and that they can be overcome with honesty, a sharp "
         "mind and a strong will. The sword is double-edged, and it may wound the one who "
         "carries it as easily as it protects."},
    {.Element = "Water",
     .Suit = "Suit of Cups",
     .SuitKeywords = "Creativity, Love, Emotional, Sensitive",
     .Direction = "West",
     .Season = "Summer",
     .ElementDescription =
         "The Suit of Cups represents the element of Water, the element of feeling and of the "
         "inner life. Water stands for emotion, love, intuition and imagination, and like water "
         "it flows, adapts and reflects what is around it. People with a strong Water element "
         "are sensitive, caring and deeply intuitive, and they understand others without words. "
         "Yet Water can be moody, and too much of it may drown a person in their feelings.",
     .SuitDescription =
         "The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the "
         "element of Water. In older decks it is also called Chalices, Goblets, Grails or "
         "Vessels, and in the ordinary pack of playing cards it became the suit of Hearts, a "
         "fitting name for the suit of feeling. Its fourteen cards run from the Ace to the Ten "
         "and then to the four court cards. The suit speaks of love, friendship, family and "
         "relationships, of emotions, dreams and creativity, and of the gentle, sensitive side "
         "of our nature. Its cards often show joy and happy gatherings, but also longing, "
         "regrets and the wish for something more."
         "\r\n"
         "The Ace of Cups is the root of the whole suit. It shows a single cup held up by a "
         "hand that reaches out of a cloud, with five streams of water pouring over its rim and "
         "a white dove descending towards it. It stands for the beginning of love, for an "
         "overflowing heart and for new emotional and spiritual joy. When it appears in a "
         "reading it may announce a new relationship, a birth, or a time of happiness and deep "
         "contentment."},
}};

// The Sun, Venus and Moon rows carry the keywords of the Major Arcana card of
// the same picture.
const std::array<PlanetCard, 7> Planets = {{
    {.Planet = "Saturn",
     .CardKeywords = "Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration",
     .Description =
         "Saturn is the sixth planet from the Sun and the most distant of the planets that can "
         "be seen with the naked eye, and so in traditional astrology it marks the outer "
         "boundary of the known world. It takes about twenty-nine and a half years to travel "
         "once through the zodiac, and its slow, steady course has made it the planet of time, "
         "duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, "
         "Aquarius as well. People ruled by Saturn are serious, responsible and patient. They "
         "respect rules and traditions, they work very hard and they do not expect anything to "
         "be given to them for free. They often mature early and grow more relaxed with age, "
         "and the success they reach late in life is solid and lasting. Saturn teaches through "
         "hardship and delay, and its lessons can seem harsh, but it rewards those who "
         "persevere. At its worst its influence may make a person cold, rigid, pessimistic or "
         "too afraid of failure."},
    {.Planet = "Mars",
     .CardKeywords = "Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation",
     .Description =
         "Mars, the red planet, is named after the Roman god of war, and in astrology it is the "
         "planet of energy, action, courage and desire. It shows how a person asserts "
         "themselves, how they fight for what they want and how they deal with anger. Mars "
         "rules Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its "
         "day is Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of "
         "war. People ruled by Mars are bold, energetic and competitive. They love a challenge, "
         "they act quickly and they are not afraid to take risks or to stand up for themselves "
         "and for others. They make natural pioneers, soldiers, athletes and leaders, and their "
         "drive can carry a whole group forward. Their passion is strong in love and work. On "
         "the other hand, Mars can make a person impatient, rash and quarrelsome, quick to lose "
         "their temper and slow to forgive."
         "\r\n"
         "When Mars is well placed, its fire gives strength and daring; when badly placed, it "
         "brings conflict, accidents and sudden upheaval."},
    {.Planet = "Sun",
     .CardKeywords = "Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness",
     .Description =
         "The Sun is the center of our solar system and the source of all light and life on "
         "Earth. Strictly speaking it is a star and not a planet, but astrology counts it among "
         "the planets, and it is the most important of them all, for the sign the Sun occupies "
         "at birth is the sun sign that most people know as their star sign. The Sun stands for "
         "the self, the will, vitality and the wish to shine. It rules Leo. People ruled by the "
         "Sun are warm, generous, proud and full of life. They have natural dignity and "
         "self-confidence, they like to be at the center of attention and they are often born "
         "leaders who inspire others with their optimism. They need to be admired and "
         "appreciated. At their worst they can be vain, arrogant or domineering, and they find "
         "it hard to accept criticism."},
    {.Planet = "Jupiter",
     .CardKeywords = "Vision, Luck, Change, Karma, Destiny, Opportunity, Choices",
     .Description =
         "Jupiter is the largest planet of the solar system and is named after the king of the "
         "Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom "
         "and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. "
         "People ruled by Jupiter are cheerful, optimistic and generous, with a broad mind and "
         "a large heart. They love to travel, to learn and to explore new ideas, and they are "
         "often drawn to philosophy, religion, law or teaching. Good fortune seems to follow "
         "them, and they share it freely with others. Their faith in life helps them to seize "
         "opportunities. Their faults come from excess: they may promise too much, spend too "
         "freely or be careless with details."},
    {.Planet = "Mercury",
     .CardKeywords = "Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities",
     .Description =
         "Mercury is the smallest planet and the one closest to the Sun, and it moves faster "
         "through the sky than any other planet. It is named after the messenger of the Roman "
         "gods, and in astrology it rules the mind, speech, writing, learning, trade and "
         "travel. Mercury rules two signs, Gemini and Virgo. People ruled by Mercury are "
         "quick-witted, curious and clever. They love to talk, to read and to exchange ideas, "
         "and they learn new skills with great ease. They are adaptable and versatile, and they "
         "often do well as writers, teachers, traders, speakers or in any work that calls for a "
         "sharp mind and good communication. Under Gemini this energy is lively and sociable; "
         "under Virgo it becomes careful, precise and practical. Mercury gives a natural gift "
         "for linking people and ideas, but its restless nature can make a person nervous, "
         "inconsistent and quickly bored, and at worst cunning or dishonest."},
    {.Planet = "Venus",
     .CardKeywords = "Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature",
     .Description =
         "Venus is the brightest planet in the night sky and is named after the Roman goddess "
         "of love and beauty. In astrology it is the planet of love, harmony, pleasure, art and "
         "the things we value. It rules two signs, Taurus and Libra. People ruled by Venus are "
         "charming, gentle and affectionate. They have a fine sense of beauty and style, they "
         "love comfort and good company, and they are often gifted in the arts, music and "
         "design. They seek peace and balance and make natural diplomats. Their faults are a "
         "tendency to laziness and self-indulgence, and a wish to please that can make them "
         "vain or dependent on others."},
    {.Planet = "Moon",
     .CardKeywords = "Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition",
     .Description =
         "The Moon is the Earth's only natural satellite and the closest of all the heavenly "
         "bodies, and after the Sun it is the second great light of the sky. It has no light of "
         "its own but reflects that of the Sun, and its changing phases have always been linked "
         "with the tides, with fertility and with the rhythms of life. In astrology the Moon "
         "stands for the emotions, the instincts, memory, the home and the mother. It rules "
         "Cancer. People ruled by the Moon are sensitive, caring and imaginative. They are "
         "deeply attached to their families and their homes, they have a strong memory and a "
         "rich inner life, and they often sense what others feel without a word being said. "
         "Their moods change as the Moon changes, and they can be easily hurt, withdrawn or too "
         "attached to the past. They make loyal and devoted partners."
         "\r\n"
         "While the Sun shows who we want to be, the Moon shows what we need in order to feel "
         "safe and at peace. Its sign at birth reveals how a person reacts to the world, how "
         "they care for others and how they wish to be cared for in return. A strong Moon gives "
         "warmth and empathy."},
}};

} // namespace modAstroTarot::data
