// The four elements with their tarot suits, and the seven ruling planets with
// the keywords of the tarot card each one is tied to. A two-paragraph text joins
// its paragraphs with CR LF.
#include "knowledge/ShownText.h"
#include "knowledge/modAstroTarot.h"

namespace modAstroTarot::data {

const std::array<ElementSuit, 4> Elements = {{
    {.Element = SHOWN_TEXT("Fire"),
     .Suit = SHOWN_TEXT("Suit of Wands"),
     .SuitKeywords = SHOWN_TEXT("Inspiration, Creativity"),
     .Direction = SHOWN_TEXT("South"),
     .Season = SHOWN_TEXT("Spring and Summer"),
     .ElementDescription
     = SHOWN_TEXT("The Suit of Wands represents the element of Fire, the most active and outgoing of the "
                  "four elements. Fire is warmth, light and movement; it stands for the spark of life, "
                  "for will, ambition and the urge to create something new. People with a strong Fire "
                  "element are enthusiastic, courageous and full of energy, and they like to take the "
                  "lead. At its best Fire inspires and warms others, but left unchecked it can burn out "
                  "quickly or turn into impatience and anger."),
     .SuitDescription
     = SHOWN_TEXT("The Suit of Wands is one of the four suits of the Minor Arcana, the fifty-six cards "
                  "of the tarot deck that sit beside the twenty-two trumps of the Major Arcana. Like "
                  "every suit it holds fourteen cards: the numbered cards from Ace to Ten and the four "
                  "court cards, the Page, Knight, Queen and King. In older decks the suit goes by many "
                  "names, among them Rods, Staves, Staffs, Batons and Scepters, and in the ordinary pack "
                  "of playing cards it became the suit of Clubs. Many Wands in a reading point to new "
                  "ventures and journeys."
                  "\r\n"
                  "On the cards the wand is shown as a rough wooden club or staff, often freshly cut "
                  "from a living tree, with small green leaves still sprouting from it. It is a simple "
                  "tool, yet it carries great meaning: it can be a walking stick, a weapon or a torch, "
                  "while the living shoots show that its power keeps on growing. The wand thus stands "
                  "for the creative force of Fire, for new ideas and for the drive that turns a bare "
                  "plan into action.")},
    {.Element = SHOWN_TEXT("Earth"),
     .Suit = SHOWN_TEXT("Suit of Pentacles"),
     .SuitKeywords = SHOWN_TEXT("Knowledge, Ability"),
     .Direction = SHOWN_TEXT("North"),
     .Season = SHOWN_TEXT("Winter"),
     .ElementDescription
     = SHOWN_TEXT("The Suit of Pentacles represents the element of Earth, the most solid and stable of "
                  "the four elements. Earth stands for the material world: the body, work, money, "
                  "property and the fruits of patient effort. People with a strong Earth element are "
                  "practical and trust what they can touch. Too much Earth makes a person heavy and "
                  "slow, like a field under winter frosts."),
     .SuitDescription
     = SHOWN_TEXT("The Suit of Pentacles is one of the four suits of the Minor Arcana and is linked with "
                  "the element of Earth. In older decks it is also called Coins, Disks or Deniers, and "
                  "in the ordinary pack of playing cards it became the suit of Diamonds. Each card shows "
                  "a golden coin marked with a five-pointed star, a symbol of the material world and of "
                  "the human hand at work upon it. The cards of this suit deal with money, trade, "
                  "property, health and the home, and with the skills and knowledge that bring steady "
                  "reward. The Ace, a coin held out of a cloud, promises a new start.")},
    {.Element = SHOWN_TEXT("Air"),
     .Suit = SHOWN_TEXT("Suit of Swords"),
     .SuitKeywords = SHOWN_TEXT("Courage, Strength, Truth, Justice"),
     .Direction = SHOWN_TEXT("East"),
     .Season = SHOWN_TEXT("Autumn"),
     .ElementDescription
     = SHOWN_TEXT("The Suit of Swords represents the element of Air, the element of the mind. Air stands "
                  "for thought, reason, speech and the quest for truth and fairness. People with a "
                  "strong Air element are quick, curious and clear in their thoughts, though they may "
                  "live too much in their heads."),
     .SuitDescription
     = SHOWN_TEXT("The Suit of Swords is one of the four suits of the Minor Arcana and belongs to the "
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
                  "carries it as easily as it protects.")},
    {.Element = SHOWN_TEXT("Water"),
     .Suit = SHOWN_TEXT("Suit of Cups"),
     .SuitKeywords = SHOWN_TEXT("Creativity, Love, Emotional, Sensitive"),
     .Direction = SHOWN_TEXT("West"),
     .Season = SHOWN_TEXT("Summer"),
     .ElementDescription
     = SHOWN_TEXT("The Suit of Cups represents the element of Water, the element of feeling and of the "
                  "inner life. Water stands for emotion, love, intuition and imagination, and like water "
                  "it flows, adapts and reflects what is around it. People with a strong Water element "
                  "are receptive and caring, and they recall how things felt, not what was said. Yet "
                  "still water can grow stale, and too much of it may drown a person in their feelings."),
     .SuitDescription
     = SHOWN_TEXT("The Suit of Cups is one of the four suits of the Minor Arcana and is ruled by the "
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
                  "a white dove descending toward it. It stands for the beginnings of love, for an "
                  "overflowing heart and for new emotional and spiritual joy. When it appears in a "
                  "reading it may announce a new relationship, a birth, or a time of happiness and deep "
                  "contentment.")},
}};

// The Sun, Venus and Moon rows carry the keywords of the Major Arcana card of
// the same picture.
const std::array<PlanetCard, 7> Planets = {{
    {.Planet = SHOWN_TEXT("Saturn"),
     .Card = SHOWN_TEXT("The World"),
     .CardKeywords = SHOWN_TEXT("Expansion, Outcomes, Reward, Awareness, Perfection, Accomplishment, Integration"),
     .Description = SHOWN_TEXT("Saturn is the sixth planet from the Sun and the most distant of the classical "
                               "planets that the ancients knew of, and so in traditional astrology it marks the outer "
                               "boundary of the known world. It takes about twenty-nine and a half years to travel "
                               "once through the zodiac, and its slow, steady course has made it the planet of time, "
                               "duty, discipline and limits. Saturn rules Capricorn and, in traditional astrology, "
                               "Aquarius as well. People ruled by Saturn take the long view: they accept that good "
                               "things take time, and they do not expect anything to be given to them for free. They "
                               "often mature early and grow more relaxed with age, and the success they reach late in "
                               "life is solid and lasting. When Saturn returns to the place it held at birth, around "
                               "the ages of twenty-nine and fifty-eight, life often calls for a reckoning and a new "
                               "level of maturity. Saturn teaches through hardship and delay, but it rewards those "
                               "who persevere.")},
    {.Planet = SHOWN_TEXT("Mars"),
     .Card = SHOWN_TEXT("The Tower"),
     .CardKeywords
     = SHOWN_TEXT("Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation"),
     .Description = SHOWN_TEXT("Mars, the red planet, is named after the Roman god of war, and in astrology it is the "
                               "planet of energy, action, courage and desire. It shows how a person asserts "
                               "themselves, how they fight for what they want and how they handle anger. Mars rules "
                               "Aries and, in traditional astrology, Scorpio as well. Its metal is iron, its day "
                               "Tuesday, and its glyph, a circle with an arrow, shows the shield and spear of war. "
                               "Its red color comes from rust in the dust of its surface, and its two moons are named "
                               "Phobos and Deimos, Fear and Dread, after the sons of the war god. People ruled by "
                               "Mars are bold, energetic and competitive, and they often excel as soldiers, surgeons "
                               "or athletes. In Aries the energy of Mars is open and fiery; in Scorpio it goes inward "
                               "and becomes stamina and willpower. Unused Mars energy turns into friction; sport or "
                               "hard physical work is its best outlet."
                               "\r\n"
                               "When Mars is well placed, its fire gives strength and daring; when badly placed, it "
                               "brings conflict, accidents and sudden upheaval.")},
    {.Planet = SHOWN_TEXT("Sun"),
     .Card = SHOWN_TEXT("The Sun"),
     .CardKeywords = SHOWN_TEXT("Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness"),
     .Description = SHOWN_TEXT("The Sun is the center of our solar system and the source of all light and life on "
                               "Earth. Strictly it is a star and not a planet, but astrology counts it among the "
                               "planets, and it is the most important one of all, for the sign the Sun occupies at "
                               "birth is the sun sign most people know as their star sign. The Sun stands for the "
                               "self, the will, vitality and the wish to shine. It rules Leo, and it is exalted in "
                               "Aries, the sign where its power is said to be greatest. It spends about a month in "
                               "each sign, its metal is gold and its day is Sunday. A strong Sun gives a person a "
                               "sense of purpose and a need to create something that bears their own name, from a "
                               "family to a business or a work of art. Its glyph, a circle with a dot at its center, "
                               "shows the spirit within the self.")},
    {.Planet = SHOWN_TEXT("Jupiter"),
     .Card = SHOWN_TEXT("Wheel of Fortune"),
     .CardKeywords = SHOWN_TEXT("Vision, Luck, Change, Karma, Destiny, Opportunity, Choices"),
     .Description = SHOWN_TEXT("Jupiter is the largest planet of the solar system and is named after the king of the "
                               "Roman gods. In astrology it is the great benefic, the planet of growth, luck, wisdom "
                               "and abundance. It rules Sagittarius and, in traditional astrology, Pisces as well. "
                               "Jupiter takes about twelve years to circle the zodiac, about a year in each sign, and "
                               "each return to its place at birth opens a new cycle of growth. Its day is Thursday "
                               "and its metal is tin. Those born under Jupiter look for meaning and like to see the "
                               "big picture; under Sagittarius this turns outward into travel and study, under Pisces "
                               "inward into faith. Its faults come from excess: too much food, too many plans and too "
                               "little sense of when to stop.")},
    {.Planet = SHOWN_TEXT("Mercury"),
     .Card = SHOWN_TEXT("The Magician"),
     .CardKeywords = SHOWN_TEXT("Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities"),
     .Description = SHOWN_TEXT("Mercury is the smallest planet and the one closest to the Sun, and no planet circles "
                               "the Sun faster: its year lasts only eighty-eight days. It is named after the "
                               "messenger of the Roman gods, and in astrology it rules the mind, speech, writing, "
                               "learning, trade and travel. Mercury rules two signs, Gemini and Virgo. Under Gemini "
                               "this energy is lively and sociable; under Virgo it becomes careful, precise and "
                               "practical. People ruled by Mercury are clever with their hands as well as with their "
                               "words, and they tend to keep a notebook, a list or a plan close at hand. About three "
                               "times a year Mercury seems to move backward through the sky; astrologers link these "
                               "retrograde weeks with delays, mix-ups and broken machines, and advise checking the "
                               "small print before signing anything. Its day is Wednesday, mercredi in French, and "
                               "its metal is quicksilver, the liquid metal that also bears its name.")},
    {.Planet = SHOWN_TEXT("Venus"),
     .Card = SHOWN_TEXT("The Empress"),
     .CardKeywords = SHOWN_TEXT("Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature"),
     .Description = SHOWN_TEXT("Venus is the brightest planet in the night sky and is named after the Roman goddess "
                               "of love and beauty. Because it shines just before sunrise or just after sunset, it "
                               "has long been called the morning star and the evening star. In astrology it is the "
                               "planet of love, harmony, pleasure, art and the things we value. It rules two signs, "
                               "Taurus and Libra: in Taurus it delights in the senses, in food, touch and the living "
                               "earth, and in Libra in partnership, manners and the art of living well together. Its "
                               "day is Friday, vendredi in French, its metal is copper, and it is exalted in Pisces, "
                               "the sign of the fishes.")},
    {.Planet = SHOWN_TEXT("Moon"),
     .Card = SHOWN_TEXT("The Moon"),
     .CardKeywords = SHOWN_TEXT("Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition"),
     .Description = SHOWN_TEXT("The Moon is the Earth's only natural satellite and the closest of the heavenly "
                               "bodies, and after the Sun it is the second great light of the sky. It has no light of "
                               "its own but reflects that of the Sun, and its changing phases have always been linked "
                               "with the tides, with fertility and with the rhythms of life. In astrology the Moon "
                               "stands for the emotions, the instincts, memory, the home and the mother. It rules "
                               "Cancer and is exalted in Taurus; its day is Monday, named after it, and its metal is "
                               "silver. Those with a strong Moon need a settled base, familiar faces and regular "
                               "habits, and they do their best work when they feel secure. Their lives tend to move "
                               "in cycles, and many notice that their energy ebbs and flows with the lunar month. Its "
                               "glyph is a crescent, the shape it shows after the new moon."
                               "\r\n"
                               "While the Sun shows who we want to be, the Moon shows what we need in order to feel "
                               "safe and at peace. Its sign at birth reveals how a person reacts to the world, how "
                               "they care for others and how they wish to be cared for in return. It crosses a sign "
                               "in about sixty hours.")},
}};

} // namespace modAstroTarot::data
