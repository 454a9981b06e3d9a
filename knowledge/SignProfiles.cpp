// The twelve sign profiles, in zodiac order. Texts meant for a label write a
// shown ampersand as "&&".
#include "knowledge/ShownText.h"
#include "knowledge/modAstroTarot.h"

namespace modAstroTarot {

// With the other tables, whose namespace names their translators' context.
namespace data {

constexpr std::array<SignProfile, 12> kProfiles = {{
    // Aries
    {.Element = SHOWN_TEXT("Fire"),
     .RulingPlanet = SHOWN_TEXT("Mars"),
     .PositiveTraits = SHOWN_TEXT("You may be pioneers in your fields, the first to try what others only talk "
                                  "about. Ruled by Mars and born at the start of the zodiac, you carry a "
                                  "natural drive to begin things, and you greet new challenges with courage "
                                  "and an open heart. You are energetic, enthusiastic and quick to act, and "
                                  "your confidence is infectious, so people gladly follow where you lead. You "
                                  "are honest and direct; what you think is what you say, and others always "
                                  "know where they stand with you. You love competition and rarely quit "
                                  "before the finish line. Your optimism helps you recover quickly from "
                                  "setbacks, and you seldom hold a grudge for long. Generous and warm, you "
                                  "will stand up for a friend or a cause you believe in without a second "
                                  "thought."),
     .NegativeTraits = SHOWN_TEXT("You may be arrogant and domineering. Being so sure of your own way, you "
                                  "can brush aside the ideas of others and expect everyone to keep pace. Your "
                                  "patience is thin, and when things move too slowly you may lose interest or "
                                  "push ahead alone. You act first and think later, which leads to rash "
                                  "decisions and needless risks. Your temper flares quickly, and although it "
                                  "cools just as fast, words spoken in the heat of the moment can wound those "
                                  "around you. You may start many projects and leave others to finish them. "
                                  "Learning to listen, to wait and to share the credit would make you an even "
                                  "stronger leader."),
     .LuckyNumber = "9",
     .LuckyColor = SHOWN_TEXT("Red"),
     .LuckyDay = SHOWN_TEXT("Tuesday"),
     .Compatibility = SHOWN_TEXT("Leo && Sagittarius"),
     .FamousPersonalities = SHOWN_TEXT("Francisco de Goya, Charlie Chaplin, Vincent van Gogh, "
                                       "Thomas Jefferson, Aretha Franklin"),
     .BirthStone = SHOWN_TEXT("Diamond"),
     .Quality = SHOWN_TEXT("Cardinal")},
    // Taurus
    {.Element = SHOWN_TEXT("Earth"),
     .RulingPlanet = SHOWN_TEXT("Venus"),
     .PositiveTraits = SHOWN_TEXT("You are patient and enduring in nature. Once you set yourself a goal, you "
                                  "work toward it steadily, and you are seldom discouraged by delays or "
                                  "obstacles. Ruled by Venus, you have a deep love of beauty, comfort and the "
                                  "good things of life: fine food, music, art and the quiet pleasures of "
                                  "nature. Your sign rules the throat, and many born under it have a clear "
                                  "voice for speech and song. You are reliable and practical, and friends and "
                                  "colleagues know that a promise from you will be kept. You are loyal and "
                                  "affectionate in love, and you offer your partner a calm and secure home. "
                                  "You handle money sensibly and build your wealth slowly and surely. Your "
                                  "steady manner has a soothing effect on others, and in a crisis you are the "
                                  "rock that everyone leans on."),
     .NegativeTraits = SHOWN_TEXT("You are very stubborn and inflexible. Once your mind is made up, no "
                                  "argument will move you, even when a change of course would serve you well. "
                                  "You dislike change and may cling to old habits long after they have "
                                  "stopped helping you. Your great love of comfort can slide into laziness or "
                                  "overindulgence, and your wish for security can make you possessive, both "
                                  "of your belongings and of the people you love."),
     .LuckyNumber = "6",
     .LuckyColor = SHOWN_TEXT("Green"),
     .LuckyDay = SHOWN_TEXT("Friday"),
     .Compatibility = SHOWN_TEXT("Capricorn && Virgo"),
     .FamousPersonalities = SHOWN_TEXT("Sigmund Freud, Audrey Hepburn, Salvador Dalí, Johannes Brahms, "
                                       "Harper Lee"),
     .BirthStone = SHOWN_TEXT("Emerald"),
     .Quality = SHOWN_TEXT("Fixed")},
    // Gemini
    {.Element = SHOWN_TEXT("Air"),
     .RulingPlanet = SHOWN_TEXT("Mercury"),
     .PositiveTraits = SHOWN_TEXT("You are very adjusting in nature and settle easily into new places, jobs "
                                  "and circles of friends. Ruled by Mercury, you have a quick, lively mind "
                                  "and a hunger for information, and you are curious about almost everything. "
                                  "You are a gifted talker and a witty companion, able to chat with anyone "
                                  "from a child to a professor. You learn fast, think on your feet and can "
                                  "juggle several tasks at once without losing your good humor. Your "
                                  "versatility makes you feel at home in writing, teaching, trade and the "
                                  "media, and in any varied work. You are youthful in spirit at every age, "
                                  "and your playful charm wins you many friends. You see both sides of a "
                                  "question, which makes you open-minded and fair, and you love to share "
                                  "ideas and bring people together."),
     .NegativeTraits = SHOWN_TEXT("You are inconsistent in your performance. You can throw yourself into a "
                                  "task with great energy one day and lose all interest in it the next, "
                                  "leaving many things half-finished. Your restless mind is easily bored, and "
                                  "you may flit from one plan, hobby or person to another. You can be nervous "
                                  "and high-strung, and your moods can change as quickly as the weather. At "
                                  "times you may be superficial, knowing a little about many things but not "
                                  "much about any one of them, and your quick tongue can slip into gossip or "
                                  "small untruths."),
     .LuckyNumber = "5",
     .LuckyColor = SHOWN_TEXT("Yellow"),
     .LuckyDay = SHOWN_TEXT("Wednesday"),
     .Compatibility = SHOWN_TEXT("Aquarius && Libra"),
     .FamousPersonalities = SHOWN_TEXT("Marilyn Monroe, John F. Kennedy, Igor Stravinsky, "
                                       "Ralph Waldo Emerson, Frank Lloyd Wright"),
     .BirthStone = SHOWN_TEXT("Agate"),
     .Quality = SHOWN_TEXT("Mutable")},
    // Cancer
    {.Element = SHOWN_TEXT("Water"),
     .RulingPlanet = SHOWN_TEXT("Moon"),
     .PositiveTraits = SHOWN_TEXT("You are very sensitive in nature and feel the moods of those around you as "
                                  "if they were your own. Ruled by the Moon, you have a deep emotional life "
                                  "and a strong intuition that rarely lets you down. Home and family mean "
                                  "everything to you, and you work tirelessly to make your home a warm and "
                                  "safe refuge. You are caring, protective and nurturing, and friends in "
                                  "trouble know they can always turn to you for comfort and wise advice. Your "
                                  "memory is excellent, and you treasure the past, old friends, family "
                                  "stories and keepsakes. You are loyal and devoted in love, and once you "
                                  "give your heart you give it completely. Like the crab of your sign, you "
                                  "have real tenacity; once you take hold of what counts, you never let it "
                                  "go. You are also shrewd with money and careful to save up for the future. "
                                  "Your imagination is rich, and your kindness makes people feel understood."),
     .NegativeTraits = SHOWN_TEXT("You are very moody, and your feelings rise and fall like the tides of the "
                                  "Moon that rules you. A small slight can hurt you deeply, and when you are "
                                  "hurt you tend to withdraw into your shell instead of saying what is wrong. "
                                  "You may be overly cautious and suspicious of new people, and you can hold "
                                  "on to old wounds for years. Your protective love can turn clingy or "
                                  "possessive, and you may smother those you care for. You sometimes use "
                                  "self-pity or sulking to get your way, and your constant worry about the "
                                  "future can keep you from taking chances that would help you grow."),
     .LuckyNumber = "2",
     .LuckyColor = SHOWN_TEXT("Silver"),
     .LuckyDay = SHOWN_TEXT("Monday"),
     .Compatibility = SHOWN_TEXT("Pisces && Scorpio"),
     .FamousPersonalities = SHOWN_TEXT("Nelson Mandela, Nikola Tesla, Frida Kahlo, Helen Keller, "
                                       "George Orwell"),
     .BirthStone = SHOWN_TEXT("Pearl"),
     .Quality = SHOWN_TEXT("Cardinal")},
    // Leo
    {.Element = SHOWN_TEXT("Fire"),
     .RulingPlanet = SHOWN_TEXT("Sun"),
     .PositiveTraits = SHOWN_TEXT("You are leaders and have a magnetic personality. Ruled by the Sun, you "
                                  "shine wherever you go, and people are drawn to your warmth, confidence and "
                                  "sense of fun. You are generous to a fault and love to give gifts, share "
                                  "your success and make others feel special. You have a flair for drama and "
                                  "a great creative gift, whether on the stage, in the arts or in the way you "
                                  "run a business. You are proud, dignified and honorable, and you hold "
                                  "yourself to high standards. Your courage is real; you face every "
                                  "difficulty head-on and shield the weak. You are loyal and big-hearted in "
                                  "love and friendship, and you expect the same loyalty in return. Your "
                                  "optimism and enthusiasm lift the spirits of everyone around you, and you "
                                  "have a rare ability to organize people and inspire them to do their best. "
                                  "You enjoy life to the fullest, love luxury and celebration, and know how "
                                  "to make any occasion memorable. When you believe in someone, you give them "
                                  "your full support and help them to believe in themselves too."),
     .NegativeTraits = SHOWN_TEXT("You have a violent temper. When your pride is hurt or your authority "
                                  "questioned, you can roar like the lion that stands for your sign. You love "
                                  "praise and attention, and without them you may sulk or feel unappreciated. "
                                  "You can be vain and boastful, and your need to be at the center of things "
                                  "may leave too little room for others. You are sometimes bossy and "
                                  "overbearing and find it hard to admit you are wrong. Your love of luxury "
                                  "can lead you to spend far more than you earn, and your taste for show can "
                                  "make you pompous or snobbish. Flattery works far too well on you, and you "
                                  "may trust people who praise you over those who tell you the truth."),
     .LuckyNumber = "8 && 9",
     .LuckyColor = SHOWN_TEXT("Gold"),
     .LuckyDay = SHOWN_TEXT("Sunday"),
     .Compatibility = SHOWN_TEXT("Aries && Sagittarius"),
     .FamousPersonalities = SHOWN_TEXT("Napoleon Bonaparte, Barack Obama, Neil Armstrong, Coco Chanel, "
                                       "Carl Jung, Roger Federer"),
     .BirthStone = SHOWN_TEXT("Ruby"),
     .Quality = SHOWN_TEXT("Fixed")},
    // Virgo
    {.Element = SHOWN_TEXT("Earth"),
     .RulingPlanet = SHOWN_TEXT("Mercury"),
     .PositiveTraits = SHOWN_TEXT("You are very modest by nature. You do not seek the limelight, yet your "
                                  "careful, steady work earns you quiet respect. Ruled by Mercury, you have a "
                                  "sharp, analytical mind and a keen eye for detail, and little escapes your "
                                  "notice. You are practical, hardworking and reliable, and you take pride in "
                                  "doing each job properly. You love to be useful and are happiest when "
                                  "helping others, often behind the scenes. You are tidy, well-organized and "
                                  "health-conscious, and your honest advice is always sensible and well-meant."),
     .NegativeTraits = SHOWN_TEXT("Your need for neatness and order can turn into fussiness, and you may be "
                                  "hard to live or work with. You are highly critical, of others and above "
                                  "all of yourself, and you spot flaws in anything. You worry a good deal, "
                                  "especially about your health, and you may struggle to relax. Your "
                                  "perfectionism can make you slow to finish tasks."),
     .LuckyNumber = "3 && 5",
     .LuckyColor = SHOWN_TEXT("Blue"),
     .LuckyDay = SHOWN_TEXT("Wednesday"),
     .Compatibility = SHOWN_TEXT("Capricorn && Taurus"),
     .FamousPersonalities = SHOWN_TEXT("Mother Teresa, Michael Jackson, Agatha Christie, Ingrid Bergman, "
                                       "Leo Tolstoy"),
     .BirthStone = SHOWN_TEXT("Sapphire"),
     .Quality = SHOWN_TEXT("Mutable")},
    // Libra
    {.Element = SHOWN_TEXT("Air"),
     .RulingPlanet = SHOWN_TEXT("Venus"),
     .PositiveTraits = SHOWN_TEXT("You are highly diplomatic individuals. You have a gift for seeing every "
                                  "side of an argument, and you can calm a quarrel with a few well-chosen "
                                  "words. Ruled by Venus, you love harmony, beauty and elegance, and you have "
                                  "highly refined taste in art, music and dress. You are charming, gracious "
                                  "and easy to get along with, and you make friends wherever you go. A strong "
                                  "sense of justice guides you, and you cannot bear to see anyone treated "
                                  "unfairly. You are at your best in partnership, and you give much thought "
                                  "and care to your relationships. You are romantic and affectionate, and you "
                                  "know how to make the people you love feel cherished. Your sociable nature "
                                  "and good manners make you a welcome guest and a fine host."),
     .NegativeTraits = SHOWN_TEXT("You cannot take make decisions easily, because you weigh every option so "
                                  "carefully that the moment to act may pass you by. You dislike conflict so "
                                  "much that you may agree to things you do not really want, just to keep the "
                                  "peace. You can be easily swayed by others and may depend far too much on "
                                  "their approval. At times you can be vain, lazy or too fond of pleasure."),
     .LuckyNumber = "6 && 9",
     .LuckyColor = SHOWN_TEXT("Blue"),
     .LuckyDay = SHOWN_TEXT("Friday"),
     .Compatibility = SHOWN_TEXT("Aquarius and Gemini"),
     .FamousPersonalities = SHOWN_TEXT("Mahatma Gandhi, Oscar Wilde, John Lennon, Eleanor Roosevelt, "
                                       "Serena Williams"),
     .BirthStone = SHOWN_TEXT("Opal"),
     .Quality = SHOWN_TEXT("Cardinal")},
    // Scorpio
    {.Element = SHOWN_TEXT("Water"),
     .RulingPlanet = SHOWN_TEXT("Mars"),
     .PositiveTraits = SHOWN_TEXT("You are intense and strong willed people who do nothing by halves. Once "
                                  "you commit to a goal, a person or a cause, you pursue it with remarkable "
                                  "determination and staying power. You have a penetrating mind and a sharp "
                                  "intuition, and you can see through pretense and uncover hidden truths. You "
                                  "are resourceful and brave, and you have a rare capacity to rebuild your "
                                  "life after a loss. You are deeply loyal, and those you love can count on "
                                  "your fierce protection. Your emotions run deep, and your passion brings "
                                  "depth to your friendships and your romance. You keep secrets well and make "
                                  "a trusted confidant. Your magnetic presence and quiet power draw people to "
                                  "you, and you are at your best in a crisis."),
     .NegativeTraits = SHOWN_TEXT("Your bluntness may hurt a lot of people. You say exactly what you think, "
                                  "and you can be cutting when annoyed. You are secretive and find it hard to "
                                  "trust, so you may keep even close friends at arm's length. Jealousy and "
                                  "possessiveness can creep into your relationships, and you may demand a "
                                  "loyalty you do not always show. When wronged, you find it very hard to "
                                  "forgive, and you may brood over a hurt or seek revenge. Your need for "
                                  "control can make you manipulative, and your moods can be dark and intense."),
     .LuckyNumber = "2 && 4",
     .LuckyColor = SHOWN_TEXT("Burgundy and Black"),
     .LuckyDay = SHOWN_TEXT("Tuesday"),
     .Compatibility = SHOWN_TEXT("Cancer && Pisces"),
     .FamousPersonalities = SHOWN_TEXT("Marie Curie, Pablo Picasso, Bill Gates, Claude Monet, "
                                       "Robert Louis Stevenson"),
     .BirthStone = SHOWN_TEXT("Topaz"),
     .Quality = SHOWN_TEXT("Fixed")},
    // Sagittarius
    {.Element = SHOWN_TEXT("Fire"),
     .RulingPlanet = SHOWN_TEXT("Jupiter"),
     .PositiveTraits = SHOWN_TEXT("You are a happy go lucky lot, cheerful and optimistic, and you seem to "
                                  "find good fortune wherever you go. Ruled by generous Jupiter, you have a "
                                  "big heart and a giving spirit. You love freedom, travel and adventure, and "
                                  "you are always eager to see new places, meet new people and try new "
                                  "things. Your mind is broad and curious, and you are drawn to philosophy, "
                                  "religion, higher learning and the big questions of life. You are honest "
                                  "and straightforward, and you value truth above comfort. Your sense of "
                                  "humor is lively, and your enthusiasm is catching, so you are good company "
                                  "at any gathering. You are open-minded and tolerant of other cultures and "
                                  "beliefs. You are a natural teacher, and you enjoy passing on what you have "
                                  "picked up on your travels. Even when things go wrong, your faith that "
                                  "tomorrow will be better helps you to bounce back quickly and go on with a "
                                  "smile."),
     .NegativeTraits = SHOWN_TEXT("You may be too outspoken, saying exactly what you think without pausing to "
                                  "consider how your words might land. Your restlessness makes it hard for "
                                  "you to settle down or to commit, and you may dislike routine and "
                                  "responsibility. You can be careless with money and details, and you too "
                                  "often promise more than you can deliver. At times you may seem preachy, "
                                  "tactless or impatient."),
     .LuckyNumber = "5 && 7",
     .LuckyColor = SHOWN_TEXT("Purple"),
     .LuckyDay = SHOWN_TEXT("Thursday"),
     .Compatibility = SHOWN_TEXT("Aries && Leo"),
     .FamousPersonalities = SHOWN_TEXT("Winston Churchill, Walt Disney, Mark Twain, Jane Austen, "
                                       "Frank Sinatra, Emily Dickinson, Steven Spielberg"),
     .BirthStone = SHOWN_TEXT("Turquoise"),
     .Quality = SHOWN_TEXT("Mutable")},
    // Capricorn
    {.Element = SHOWN_TEXT("Earth"),
     .RulingPlanet = SHOWN_TEXT("Saturn"),
     .PositiveTraits = SHOWN_TEXT("You are people with a traditional frame of mind. You respect experience, "
                                  "order and the lessons of the past, and you build your life on solid "
                                  "foundations. Ruled by Saturn, you are serious, disciplined and ambitious, "
                                  "and you climb toward your goals one patient step at a time. You are "
                                  "practical and responsible, and you are often the one who takes charge when "
                                  "others lose their heads. You have great powers of endurance and "
                                  "self-control, and hard work does not scare you. You are careful with money "
                                  "and plan wisely for the years ahead. Your dry, quiet sense of humor "
                                  "surprises those who think you stern. You are loyal, dependable and true to "
                                  "your word, and whatever you build, at work or at home, is made to last for "
                                  "many generations."),
     .NegativeTraits = SHOWN_TEXT("You are very rigid in nature and slow to accept new ideas or methods that "
                                  "have not been tested. You can be pessimistic, expecting the worst and "
                                  "finding it hard to enjoy success once it arrives. Your ambition may become "
                                  "so strong that work crowds out friendship, love and rest. You can be cold, "
                                  "reserved and hard to get close to, and you may hide your feelings behind a "
                                  "stern face. At times you are too concerned with status and appearances, "
                                  "and you may judge others by their position rather than their nature. You "
                                  "can also be stingy and unforgiving."),
     .LuckyNumber = "8, 2",
     .LuckyColor = SHOWN_TEXT("Brown"),
     .LuckyDay = SHOWN_TEXT("Saturday"),
     .Compatibility = SHOWN_TEXT("Taurus && Virgo"),
     .FamousPersonalities = SHOWN_TEXT("Isaac Newton, Martin Luther King Jr., Elvis Presley, Muhammad Ali, "
                                       "Louis Pasteur, Stephen Hawking, David Bowie"),
     .BirthStone = SHOWN_TEXT("Garnet"),
     .Quality = SHOWN_TEXT("Cardinal")},
    // Aquarius
    {.Element = SHOWN_TEXT("Air"),
     .RulingPlanet = SHOWN_TEXT("Saturn"),
     .PositiveTraits = SHOWN_TEXT("You are magnetic in nature, and your originality and warmth attract people "
                                  "from every walk of life. You are independent and inventive, and you think "
                                  "for yourself instead of following the crowd. Ruled by Saturn, you combine "
                                  "bold, forward-looking ideas with the patience to work them out. You are "
                                  "humanitarian at heart and care deeply about fairness, freedom and the good "
                                  "of society. You are friendly, open-minded and tolerant, and you accept "
                                  "people exactly as they are. Your mind is logical and progressive, and you "
                                  "are often ahead of your time in science, technology, the arts or social "
                                  "causes. You are loyal to your ideals and to your friends, and you value "
                                  "honesty. Your unusual point of view helps others to see old problems in a "
                                  "completely new light."),
     .NegativeTraits = SHOWN_TEXT("You do not make friends very easily, at least not truly close ones. Though "
                                  "you get along well with many people, you keep most of them at a polite "
                                  "distance and rarely let anyone see your deepest feelings. You can seem "
                                  "cool, detached and aloof, more interested in humanity as a whole than in "
                                  "the person in front of you. You are fiercely independent and may resist "
                                  "advice, rules and authority simply on principle. Your opinions can become "
                                  "fixed, and you may be stubborn and contrary when challenged. At times you "
                                  "are unpredictable and eccentric to the point of being hard to follow. You "
                                  "may also love an idea more than the practical work of making it happen."),
     .LuckyNumber = "1, 7",
     .LuckyColor = SHOWN_TEXT("Violet"),
     .LuckyDay = SHOWN_TEXT("Wednesday"),
     .Compatibility = SHOWN_TEXT("Taurus && Virgo"),
     .FamousPersonalities = SHOWN_TEXT("Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, "
                                       "Charles Dickens, Bob Marley"),
     .BirthStone = SHOWN_TEXT("Amethyst"),
     .Quality = SHOWN_TEXT("Fixed")},
    // Pisces
    {.Element = SHOWN_TEXT("Water"),
     .RulingPlanet = SHOWN_TEXT("Jupiter"),
     .PositiveTraits = SHOWN_TEXT("You are very adjusting, friendly and good- natured people. You flow easily "
                                  "around obstacles, like the water that is your element, and you fit in with "
                                  "any group. You are deeply compassionate and feel the pain of others as if "
                                  "it were your own, so you are always ready to help anyone in need. Ruled by "
                                  "Jupiter, you are generous and kind, giving without expecting anything in "
                                  "return. You have a rich imagination and a strong artistic gift, and music, "
                                  "poetry and dance come naturally to you. You are quick to forgive, and you "
                                  "can see the good in those others have given up on. You are gentle, "
                                  "romantic and selfless in love, and your spiritual outlook brings comfort "
                                  "to those around you."),
     .NegativeTraits = SHOWN_TEXT("You want people to sympathize with your troubles, and you may slip into "
                                  "the role of the victim whenever life gets hard. You are easily hurt and "
                                  "easily led, and your trusting nature can be used by others. You tend to "
                                  "escape from harsh reality into daydreams, and you may put off difficult "
                                  "decisions. You can be vague, disorganized and impractical, and your moods "
                                  "may swing between hope and gloom without any warning."),
     .LuckyNumber = "2, 6",
     .LuckyColor = SHOWN_TEXT("Sea green"),
     .LuckyDay = SHOWN_TEXT("Friday"),
     .Compatibility = SHOWN_TEXT("Taurus && Virgo"),
     .FamousPersonalities = SHOWN_TEXT("Albert Einstein, Michelangelo, Alexander Graham Bell, "
                                       "Ruth Bader Ginsburg, Elizabeth Taylor"),
     .BirthStone = SHOWN_TEXT("Aquamarine"),
     .Quality = SHOWN_TEXT("Mutable")},
}};

} // namespace data

SignProfile LoadSignProfile(std::string_view sign)
{
    for (std::size_t i = 0; i < ZodiacSign.size(); ++i) {
        if (ZodiacSign[i] == sign)
            return data::kProfiles[i];
    }
    return {};
}

} // namespace modAstroTarot
