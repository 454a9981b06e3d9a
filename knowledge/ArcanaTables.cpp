// The Major Arcana cards of the zodiac and the twelve court cards of the Minor
// Arcana, one for each sign. Texts meant for a label write a shown ampersand
// as "&&".
#include "knowledge/ShownText.h"
#include "knowledge/modAstroTarot.h"

namespace modAstroTarot::data {

// Holds sixteen entries, and each fills Name, Description and Keywords in that order, as C++20
// designated initializers require: they must follow the order in which the members are declared.
// The count is fixed by the array type. A seventeenth entry would not compile, while a missing one
// would leave the trailing elements value-initialized with empty texts and no error. Entries carry
// no key of their own, so any code that reaches a card by its index depends on this order.
// Keywords is a single string with its terms separated by commas, not a list of separate strings.
const std::array<MajorCard, 16> MajorArcana = {{
    {.Name = SHOWN_TEXT("Emperor"),
     .Description = SHOWN_TEXT("The Emperor upright is tied to the Hebrew letter Heh (Window), and it shows you "
                               "looking out over your world with a commanding gaze. You build on solid foundations and "
                               "you like to know the ground beneath you will hold. Others often see in you a father "
                               "figure, someone who sets the rules, keeps order and takes responsibility when things "
                               "get tough. Your authority comes from discipline and reason, not from passing moods, "
                               "and you are confident enough to make firm decisions and stand by them. You value "
                               "structure, clear plans and control over your affairs. At your best you protect those "
                               "in your care and give them a stable home in which they can grow."),
     .Keywords = SHOWN_TEXT("Solid Foundation, Father- figure, Authority, Confident, Discipline, Control, Reason")},
    {.Name = SHOWN_TEXT("Hierophant"),
     .Description = SHOWN_TEXT("The Hierophant appears upright under the Hebrew letter Vav (Nail), the peg that joins "
                               "heaven to earth, and it speaks of the ties that hold you to your community. You "
                               "respect tradition, established institutions and the wisdom handed down by those who "
                               "came before you. Society, government and religion are not empty words to you, for you "
                               "find meaning in shared beliefs and rituals. You learn well from a good teacher and you "
                               "often become one yourself, passing on what you know with great patience. Your "
                               "spiritual life matters to you, and you seek guidance within a trusted framework."),
     .Keywords = SHOWN_TEXT("Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual")},
    {.Name = SHOWN_TEXT("Lovers"),
     .Description = SHOWN_TEXT("The Lovers upright carry the Hebrew letter Zain (Sword), the blade that divides and so "
                               "makes choice possible, and they show you at a moment of alignment between heart and "
                               "mind. You are drawn to deep bonds and to unions that touch every part of you, from "
                               "passion and sexuality to shared values. Relationships are central to your life, and "
                               "you learn about yourself through the people you love. The card asks you to choose with "
                               "honesty and to commit fully once you have chosen. Love for you is never a game but a "
                               "path of growth. Once your inner desires agree with your outer actions, a rare harmony "
                               "follows, and the people closest to you feel it too."),
     .Keywords = SHOWN_TEXT("Alignment, Bonds, Passion, Unions, Relationships, Sexuality, Harmony")},
    {.Name = SHOWN_TEXT("Chariot"),
     .Description = SHOWN_TEXT("The Chariot upright is linked to the Hebrew letter Cheth (Fence), the enclosure that "
                               "guards and directs, and it tells of victory won through will and control. You are "
                               "driven forward by a strong sense of purpose, and you can be assertive, even "
                               "aggressive, when something stands in your way. Life for you is a journey to be "
                               "mastered, not merely endured. Like the charioteer who steers two opposing beasts, you "
                               "hold conflicting forces together through discipline. Movement suits you, and you "
                               "rarely stay still for long. Keep your goal clearly in sight, trust your strength, and "
                               "you will reach it in the end."),
     .Keywords = SHOWN_TEXT("Victory, Control, Aggressive, Journey, Assertion, Discipline, Movement")},
    {.Name = SHOWN_TEXT("Moon"),
     .Description = SHOWN_TEXT("The Moon upright belongs to the Hebrew letter Qoph (Back of head), the seat of what "
                               "lies behind conscious thought, and it leads you into the world of dream and shadow. "
                               "Your subconscious mind is rich and active, and it speaks to you through images, "
                               "symbols and vivid dreams. You have a powerful imagination, yet you can also be "
                               "troubled by fears that have no clear source. Things are not always what they seem "
                               "under this pale light, and illusions may cloud your judgment for a while. You are "
                               "asked to trust your intuition and to move slowly and carefully through uncertain "
                               "ground. Mystery attracts you, and you are not afraid to explore hidden feelings. "
                               "Follow the path between the dog and the wolf, and the way through the night will "
                               "slowly become clear."),
     .Keywords = SHOWN_TEXT("Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition")},
    {.Name = SHOWN_TEXT("Strength"),
     .Description = SHOWN_TEXT("Strength upright is bound to the Hebrew letter Teth (serpent), the coiled force of "
                               "life, and it shows you taming the lion with a gentle hand, never with brute force. "
                               "Your courage is quiet but deep, and your strength rests on determination and patience. "
                               "You know how to master your own impulses, and this self-control earns you the respect "
                               "of others. Compassion is one of your greatest gifts, for you understand weakness "
                               "without judging it. You meet hardship with calm acceptance and a steady heart, knowing "
                               "that each trial will pass. When others lose their nerve, your soft but firm presence "
                               "helps them to find their own."),
     .Keywords = SHOWN_TEXT("Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance")},
    {.Name = SHOWN_TEXT("Sun"),
     .Description = SHOWN_TEXT("The Sun upright shines through the Hebrew letter Resh (Head), the seat of clear "
                               "awareness, and it fills your life with warmth and light. You radiate confidence, and "
                               "your optimism is catching, so that even a gray day feels brighter in your company. "
                               "This is a card of illumination, where doubts fade and the truth stands plain to see. "
                               "You are likely to enjoy attainment and recognition for your efforts, and success comes "
                               "to you in a natural and joyful way. Like the child riding the white horse on this "
                               "card, you never lose your delight in fun and simple pleasures. Your energy renews "
                               "itself like the rising sun each morning. There is greatness in you, and it grows the "
                               "more freely you let it shine."),
     .Keywords = SHOWN_TEXT("Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness")},
    {.Name = SHOWN_TEXT("Hermit"),
     .Description = SHOWN_TEXT("The Hermit upright stands under the Hebrew letter Yod (Hand), the smallest letter, "
                               "from whose stroke every other letter is formed, and it shows you holding up a lantern "
                               "on a lonely path. You are drawn to contemplation and introspection, and you often need "
                               "secluded time to hear your own thoughts. Searching for truth and meaning matters more "
                               "to you than comfort or company. The light you find within becomes guidance for others, "
                               "and you may serve as a wise teacher. Step back at times, look within and trust the "
                               "quiet illumination that comes in stillness."),
     .Keywords = SHOWN_TEXT("Guidance, Teaching, Contemplation, Secluded, Illumination, Searching, Introspection")},
    {.Name = SHOWN_TEXT("Justice"),
     .Description = SHOWN_TEXT("Justice upright is tied to the Hebrew letter Lamed (Ox Goad), the staff that keeps the "
                               "ox on its straight furrow, and it holds up the scales of balance in your life. Like "
                               "the figure on the card, with scales in one hand and a sword in the other, you join "
                               "clear judgment to a resolute will. You weigh every decision with care, looking at the "
                               "facts before you act. This card reminds you that cause and effect rule all things, and "
                               "that what you give out will sooner or later return to you. Your aspirations are best "
                               "reached through honesty and integrity. You value truth and the law, and you expect "
                               "others to keep their word as you keep yours. Contracts, lawsuits and fair settlements "
                               "are favored under this card."),
     .Keywords = SHOWN_TEXT("Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause && Effect")},
    {.Name = SHOWN_TEXT("Empress"),
     .Description = SHOWN_TEXT("The Empress upright opens through the Hebrew letter Daleth (Door), the gate through "
                               "which life enters the world, and it surrounds you with fertility and abundance. You "
                               "are a natural creator, and ideas, projects and relationships flourish under your care. "
                               "This card speaks of birth in every sense, whether of a child, a work of art or a new "
                               "chapter in your life. You are deeply connected to nature and to the slow rhythms of "
                               "the seasons, and you find peace in gardens and open skies. Your femininity, whether "
                               "you are a woman or a man, shows itself in warmth, grace, sensuality and nurturing "
                               "strength. Success comes to you through patience and care, never through force. The "
                               "sign of Venus, her planet, is carved on the heart-shaped shield at her side, a "
                               "reminder that love is the root of all she makes, and of all that you make too."),
     .Keywords = SHOWN_TEXT("Fertility, Creativity, Birth, Abundance, Success, Feminity, Nature")},
    {.Name = SHOWN_TEXT("Death"),
     .Description = SHOWN_TEXT("Death upright is linked to the Hebrew letter Nun (Fish), the creature that swims in "
                               "the deep waters of change, and it tells of an ending that makes room for rebirth. This "
                               "card seldom points to a physical death; it speaks of a complete change in the shape of "
                               "your life. Something old must close so that something new can begin. You may resist at "
                               "first, yet transformation is part of your nature, and you sense when a chapter is "
                               "over. Every ending in your life cycle brings renewal and new possibilities. You "
                               "understand that nothing stays the same forever, and this knowledge gives you depth and "
                               "courage. The sun rising between two towers on the card shows that every night of loss "
                               "is followed by a new day."),
     .Keywords = SHOWN_TEXT("Rebirth, Transformation, Ending, Complete Change, Renewal, Transformations, Life Cycle")},
    {.Name = SHOWN_TEXT("Temperance"),
     .Description = SHOWN_TEXT("Temperance upright rests on the Hebrew letter Samekh (Prop hand), the support that "
                               "holds things steady, and it shows an angel pouring water between two cups. You seek "
                               "balance in all things and know how to blend opposing forces into something whole. "
                               "Flexibility and patience are your strengths, and you rarely swing to extremes. This "
                               "card warns you to guard against addiction and excess, for moderation is the key to "
                               "your well-being. You value equality and fairness in your dealings with others. "
                               "Conservation of your energy and resources helps you thrive in the long run. The path "
                               "winds from the pool toward a crown of light, and so the middle way leads somewhere "
                               "worth reaching."),
     .Keywords = SHOWN_TEXT("Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation")},
    {.Name = SHOWN_TEXT("Devil"),
     .Description
     = SHOWN_TEXT("The Devil upright carries the Hebrew letter Ayin (Eye), the eye that sees only the "
                  "surface of things, and it shows two figures chained to his dark throne. This card "
                  "speaks of materialism, jealousy and the pull of desires that can become addiction. "
                  "Your sexuality is strong and may rule you if you are careless. At times you may feel "
                  "despair or hopelessness, as if you were trapped in bondage. Yet the chains are loose, "
                  "and you are freer than you think. The Devil wears the horns of the goat, the animal of "
                  "your sign, as a reminder that ambition and appetite bind only as long as you let them."),
     .Keywords = SHOWN_TEXT("Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality")},
    {.Name = SHOWN_TEXT("Star"),
     .Description
     = SHOWN_TEXT("The Star upright shines under the Hebrew letter Tzaddi (Fish hook), which draws up what "
                  "lies hidden in the depths, and it brings you hope after a time of trouble. You have a "
                  "deep faith in life and an optimism that helps you heal. This card promises good "
                  "health, renewal and success in your aspirations. Your spirituality is gentle and "
                  "sincere, and you feel guided by something greater than yourself. Like the woman "
                  "pouring water under the night sky, you give freely of your gifts, and your calm "
                  "presence soothes those who feel lost. Seven smaller stars surround the great one above "
                  "her, each a hope that may still come true."),
     .Keywords = SHOWN_TEXT("Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality")},
    {.Name = SHOWN_TEXT("High Priestess"),
     .Description = SHOWN_TEXT("The High Priestess upright is tied to the Hebrew letter Gimel (Camel), the beast that "
                               "crosses the desert carrying what it needs within, and it shows you sitting at the "
                               "threshold of hidden knowledge. Your intuition is strong, and you often know things "
                               "without being able to explain how. Mystery surrounds you; others may find you hard to "
                               "fathom. You pay close attention to your dreams, as they bring you messages from the "
                               "deeper layers of your mind. You can keep secrets well, both your own and those "
                               "entrusted to you. Your spirituality is quiet and inward; like the scroll half-hidden "
                               "in her lap, your learning runs deeper than you let others see. Hidden forces are at "
                               "work, so be still and listen. Answers tend to come to you in quiet moments, often just "
                               "before you fall asleep. Sitting between the dark pillar and the light one, you learn "
                               "to hold both."),
     .Keywords = SHOWN_TEXT("Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces")},
    {.Name = SHOWN_TEXT("Hanged Man"),
     .Description = SHOWN_TEXT("The Hanged Man upright belongs to the Hebrew letter Mem (Water), the element of "
                               "surrender and reflection, and its figure hangs calmly upside down from a living tree. "
                               "This card speaks of delays and of times when holding back is wiser than pushing "
                               "forward. You may be asked to make sacrifices for a greater cause, and your devotion to "
                               "it is deep. At times you may even feel like a martyr, giving more than you receive. "
                               "Yet this reversal of your usual view brings new insight and a fresh look at old "
                               "problems. By letting go of control you undergo a kind of initiation into a higher "
                               "understanding. The pause you accept now will bring you wisdom that could have come no "
                               "other way."),
     .Keywords = SHOWN_TEXT("Delays, Devotion, Sacrifices, Martyrdom, Reversal, Holding Back, Initiation")},
}};

// The twelve court cards cycle through the suits in the order Wands, Pentacles, Swords, Cups, so
// index mod 4 gives the suit. For example, index 6 gives 6 mod 4 = 2, which is Swords, and entry 6
// is the Queen of Swords. Each suit appears three times, once each as King, Queen and Knight, and
// no Page is listed. The ranks do not follow a fixed pattern, so the rank cannot be worked out
// from the index. The fields are set in the same order as in MajorArcana and obey the same rule on
// how many entries the array can hold.
const std::array<MinorCard, 12> MinorArcana = {{
    {.Name = SHOWN_TEXT("King of Wands"),
     .Description = SHOWN_TEXT("The King of Wands upright sits on a throne carved with lions and salamanders, a bold "
                               "and natural leader full of vision and fire. You have the spirit of an entrepreneur and "
                               "you love turning ideas into real, living projects. Your inspiration lights up everyone "
                               "around you. You are mature enough to temper your passion with strong wisdom, and you "
                               "rarely act without a clear sense of direction. Honor matters deeply to you, and you "
                               "keep your promises. The salamander biting its own tail on his robe shows that a "
                               "well-tended fire renews itself. Use your power to encourage others, and together you "
                               "achieve great things."),
     .Keywords = SHOWN_TEXT("Entrepreneur, Inspiration, Boldness, Leadership, Mature, Honor, Strong Wisdom")},
    {.Name = SHOWN_TEXT("King of Pentacles"),
     .Description = SHOWN_TEXT("The King of Pentacles upright sits among grapes and flowers, a mature and patient "
                               "figure who has built lasting security through steady effort, just as you have done. "
                               "You are enterprising and practical, and you know how to make a business thrive. Others "
                               "see you as loyal and reliable, and they come to you when money or property is at "
                               "stake. Your influence rests on results, not on words. Wealth does not make you idle; "
                               "the castle behind him on the card was built stone by stone, and you know the worth of "
                               "every one. Shared with those around you, your success makes you a pillar of your "
                               "community."),
     .Keywords = SHOWN_TEXT("Mature, Patient, Security, Loyal, Influence, Reliable, Enterprising")},
    {.Name = SHOWN_TEXT("Knight of Swords"),
     .Description = SHOWN_TEXT("The Knight of Swords upright rides into the wind at full gallop, sword raised, and he "
                               "mirrors your speed and sharp intelligence. You are direct, logical and authoritative, "
                               "you say exactly what you think, and you love a good argument. Yet this card also "
                               "carries a warning, for your impulsive actions can lead to disputes and bad blood. The "
                               "torn clouds and bent trees behind him show the storm that haste can raise. You may "
                               "seem aggressive when you only mean to be honest. Learn to pause before you strike, and "
                               "your courage becomes a true force for good."),
     .Keywords = SHOWN_TEXT("Impulsive Actions, Disputes, Warning, Direct, Logical, Authoritative, Aggressive")},
    {.Name = SHOWN_TEXT("Queen of Cups"),
     .Description = SHOWN_TEXT("The Queen of Cups upright is a mature woman of the heart, and she stands for you or "
                               "for the feminine wisdom you carry within. You are loving, gentle and deeply intuitive, "
                               "and your hunches about people are seldom wrong. Your spiritual life is rich, and some "
                               "might call your gifts those of a psychic. You offer real emotional security to the "
                               "people you love. You feel things deeply, yet you are not ruled by your own moods. Your "
                               "compassion is sincere and your kindness quiet. She gazes at a closed and richly worked "
                               "cup, the only covered cup in the whole deck, which holds what the unconscious has not "
                               "yet revealed."),
     .Keywords
     = SHOWN_TEXT("Mature Woman, Feminine Wisdom, Spiritual, Loving, Intuitive, Emotional Security, Psychics")},
    {.Name = SHOWN_TEXT("Queen of Wands"),
     .Description = SHOWN_TEXT("The Queen of Wands upright holds a sunflower and a blooming wand, with a black cat at "
                               "her feet, and she stands for your energetic, passionate and charming side. You are "
                               "adventurous and you gladly welcome new experiences with warmth and courage. Your "
                               "creativity flows freely, and you inspire those around you. You are mature and "
                               "confident, and you know your own worth. You take care of many things at once, and with "
                               "grace. Follow your passions boldly, and you light a fire that other people can hardly "
                               "resist."),
     .Keywords = SHOWN_TEXT("Adventurous, Energetic, Passionate, Inspiration, Mature, Creativity, Charming")},
    {.Name = SHOWN_TEXT("Knight of Pentacles"),
     .Description = SHOWN_TEXT("The Knight of Pentacles upright sits on a heavy horse that stands quite still, and he "
                               "describes you as a stable and thorough worker who sees every task through. You are "
                               "efficient, reliable and patient, and you prefer a steady pace to hasty leaps. Others "
                               "trust you because you keep your promises and finish what you start. You are confident "
                               "in your abilities, yet you remain cautious and carefully weigh every risk. Your "
                               "potential is great, and you unfold it slowly and surely over the years. When you "
                               "persist, you turn small steps into lasting achievements."),
     .Keywords = SHOWN_TEXT("Stable, Thorough, Efficient, Potential, Reliable, Confident, Cautious")},
    {.Name = SHOWN_TEXT("Queen of Swords"),
     .Description
     = SHOWN_TEXT("The Queen of Swords upright sits high among the clouds with her sword held straight, "
                  "and she reflects a mature and experienced person with a sharp and perceptive mind. You "
                  "are bold and witty, and you see through pretense easily. Your intellect is your "
                  "greatest strength, and you use it to cut through confusion and find the truth. You "
                  "have known sorrow, and it has made you wise, not bitter. Yet you must beware of "
                  "intellectual manipulations, both your own and those of others, and of the mental chaos "
                  "that comes from thinking too much. Her raised hand welcomes everyone who speaks plainly "
                  "to her."),
     .Keywords = SHOWN_TEXT("Mature, Intellectual Manipulations, Bold, Experienced, Mental Chaos, Perceptive, Witty")},
    {.Name = SHOWN_TEXT("King of Cups"),
     .Description = SHOWN_TEXT("The King of Cups upright sits calmly on a throne that floats on a rough sea, a mature "
                               "and balanced figure who has mastered the waters of feeling. You are empathetic and "
                               "sensitive, yet you remain calm when emotions run high around you. Your wisdom comes "
                               "from long and varied experience, and others often turn to you for advice and comfort. "
                               "You are diplomatic by nature, and you know how to bring peace to the most difficult "
                               "situations. Your honorable feelings guide your choices. You lead with kindness, not "
                               "force. With heart and head in balance, you become a steady anchor for everyone around "
                               "you."),
     .Keywords = SHOWN_TEXT("Wisdom, Empathetic, Diplomatic, Sensitive, Mature, Honorable Feelings, Loyal")},
    {.Name = SHOWN_TEXT("Knight of Wands"),
     .Description = SHOWN_TEXT("The Knight of Wands upright sits boldly on a rearing horse, and he stands for the "
                               "passionate and adventurous spirit in you, always eager for the next challenge. Your "
                               "energy seems endless, and you rush toward new horizons with great enthusiasm. You may "
                               "be impulsive, restless or hot-tempered, and you find it hard to wait. Yet your "
                               "flexible intuition helps you adapt quickly when plans change. You inspire others with "
                               "your courage and your love of action. When you learn to channel your fire wisely, you "
                               "can achieve remarkable things in a short time."),
     .Keywords = SHOWN_TEXT("Impulsive, Adventurous, Restless, Passionate, Hot Tempered, Energy, Flexible Intuition")},
    {.Name = SHOWN_TEXT("Queen of Pentacles"),
     .Description = SHOWN_TEXT("The Queen of Pentacles upright sits in a flowering garden with a gold coin in her lap, "
                               "and she speaks of a mature, practical and good-hearted nature like yours. You value "
                               "material security, and you work hard to build a safe and welcoming home. You are "
                               "resourceful and can make much from little. Others see you as reliable and trustworthy, "
                               "someone to count on in times of need. You balance work and family with grace, and you "
                               "enjoy the simple pleasures of nature and good food shared with friends. Your care is "
                               "practical, seldom sentimental. Nurture yourself as well as others, and your life "
                               "becomes abundant."),
     .Keywords = SHOWN_TEXT("Mature, Material Security, Practical, Reliable, Resourceful, Good Hearted, Trustworthy")},
    {.Name = SHOWN_TEXT("King of Swords"),
     .Description = SHOWN_TEXT("The King of Swords upright sits in judgment, a mature and commanding figure whose "
                               "power, like yours, lies in the mind. You have real mental strength, and you can think "
                               "clearly even under heavy pressure. You are analytical and intellectual, and you base "
                               "your decisions on logic and evidence, not feelings. People respect your judgment "
                               "because you are fair and honorable in your dealings. You would sooner hear a hard "
                               "truth than a kind lie, and you speak it plainly yourself. Your authority rests on "
                               "knowledge and clear principles, and you might serve as a judge, advisor or expert. At "
                               "times your standards may seem severe, yet your intentions are just. Combine your sharp "
                               "intellect with compassion, and you become a wise leader whom others trust to do what "
                               "is right."),
     .Keywords = SHOWN_TEXT("Mature, Mental strength, Power, Analytical, Intellectual, Fair, Honorable")},
    {.Name = SHOWN_TEXT("Knight of Cups"),
     .Description = SHOWN_TEXT("The Knight of Cups upright rides slowly, holding out a cup as if it were a gift, and "
                               "he speaks of the romantic and refined spirit in you that follows the heart. This card "
                               "often brings an offer of love, an invitation or a new emotional beginning. You are "
                               "kind and charming, and you approach others with grace and sincerity. Your ideas are "
                               "sometimes fanciful, and you may dream more than you act. You can also be "
                               "temperamental, and when hurt, you may turn aggressive. When you balance your ideals "
                               "with reality, your gentle nature brings joy to those you love."),
     .Keywords = SHOWN_TEXT("Offer of Love, Kindness, Temperamental, Aggressive, Fanciful, Refined, Romantic")},
}};

} // namespace modAstroTarot::data
