// One reading as a value: what was asked, the sign, its profile and cards, the
// element and planet rows, and how each page of the reading reads.
#pragma once

#include "knowledge/ShownText.h"
#include "knowledge/modAstroTarot.h"

namespace modAstroTarot {

// The one request the program works on.
struct ReadingInput {
    std::int16_t BirthYear = 0;
    std::string BirthMonth; // the English month name
    std::int16_t BirthDay = 0;
    std::int16_t CardSetChoice = MajorOnly;
    // UTF-8, as typed: it heads the reading's PDF, and no reading file or
    // report holds it.
    std::string Name = {};
};

struct Reading {
    ReadingInput input;
    std::string SunSign; // empty for a month name that names no month
    SignProfile profile; // every field empty without a sign
    SignCards cards;
    std::optional<int> elementRow; // of ElementTable, for the profile's element
    std::optional<int> planetRow;  // of PlanetTable, for the profile's ruling planet
};

// Works out the whole reading for a request.
Reading ComposeReading(const ReadingInput& input);

// ---- The pages ----------------------------------------------------------------------

// The card tab's captions, by card set.
inline constexpr std::array<std::string_view, 3> CardTabCaptions
    = {SHOWN_TEXT("Major Arcana Tarot Cards"), SHOWN_TEXT("Minor Arcana Tarot Cards"),
       SHOWN_TEXT("Major And Minor Arcana Tarot Card")};

// The card tab's caption for a card set; nothing for an unknown choice.
std::optional<std::string_view> CardTabCaption(std::int16_t cardSetChoice);

// A page of the result window: the caption of the tab that brings it to the
// front, as designed, and the title of the frame that holds its controls.
struct PageTitle {
    std::string_view tab;
    std::string_view frame;

    // Most frames say what their tab says.
    constexpr PageTitle(std::string_view title)
        : tab(title)
        , frame(title)
    {}
    constexpr PageTitle(std::string_view tab, std::string_view frame)
        : tab(tab)
        , frame(frame)
    {}
};

// The pages in tab order. The card tab reads as for both card sets until a
// reading captions it for its own.
inline constexpr std::array<PageTitle, 4> PageTitles = {{
    {SHOWN_TEXT("Sun Sign Details")},
    {CardTabCaptions[MajorAndMinor], SHOWN_TEXT("Tarot Card Associated With Sun Sign")},
    {SHOWN_TEXT("Tarot Suit Associated with Element")},
    {SHOWN_TEXT("Tarot Card Associated with Ruling Planet")},
}};

// A row of the sun sign's profile: its heading on the Sun Sign Details page,
// its heading in the report, and the profile field it shows.
struct ProfileRow {
    std::string_view heading;
    std::string_view reportHeading;
    std::string_view SignProfile::*field;
};

// The rows in the page's order, top to bottom: the values first, then the
// two trait links.
inline constexpr std::array<ProfileRow, 11> ProfileRows = {{
    {SHOWN_TEXT("Element"), SHOWN_TEXT("Element - "), &SignProfile::Element},
    {SHOWN_TEXT("Ruling Planet"),
     //: The English keeps the misspelling "Rulling" the report has always
     //: shown; spell it correctly: "Ruling Planet - ".
     SHOWN_TEXT("Rulling Planet - "), &SignProfile::RulingPlanet},
    {SHOWN_TEXT("Lucky Number"), SHOWN_TEXT("Lucky Number - "), &SignProfile::LuckyNumber},
    {SHOWN_TEXT("Lucky Color"), SHOWN_TEXT("Lucky Color - "), &SignProfile::LuckyColor},
    {SHOWN_TEXT("Lucky Day"), SHOWN_TEXT("Lucky Day - "), &SignProfile::LuckyDay},
    {SHOWN_TEXT("Compatibility"), SHOWN_TEXT("Compatibility - "), &SignProfile::Compatibility},
    {SHOWN_TEXT("Famous Personalities Born Under this Sign"),
     SHOWN_TEXT("Famous Personalities Born Under this Sign - "), &SignProfile::FamousPersonalities},
    //: The English runs the two words together as the program has always
    //: shown them; write your language's word for a birthstone.
    {SHOWN_TEXT("BirthStone"),
     //: As "BirthStone" above: your language's word for a birthstone.
     SHOWN_TEXT("BirthStone - "), &SignProfile::BirthStone},
    {SHOWN_TEXT("Quality"), SHOWN_TEXT("Quality - "), &SignProfile::Quality},
    {SHOWN_TEXT("Positive Traits"), SHOWN_TEXT("Positive Traits - "), &SignProfile::PositiveTraits},
    {SHOWN_TEXT("Negative Traits"), SHOWN_TEXT("Negative Traits - "), &SignProfile::NegativeTraits},
}};
inline constexpr std::size_t ProfileValueRows = 9; // the rows before the trait links
inline constexpr std::size_t PositiveTraitsRow = ProfileValueRows;
inline constexpr std::size_t NegativeTraitsRow = ProfileValueRows + 1;

// "March 5, 1990"
ShownString DateOfBirthText(const ReadingInput& input);

// The element page's captions, as its labels show them.
struct ElementPage {
    int row; // its picture is at position row + 1 of the element list
    ShownString name, suit, keywords, direction, season, elementDescription, suitDescription;
};
std::optional<ElementPage> ElementPageOf(const Reading& reading);

// The planet page's captions, as its labels show them.
struct PlanetPage {
    int row; // its picture is at position row + 1 of the planet list
    ShownString name, keywords, description;
};
std::optional<PlanetPage> PlanetPageOf(const Reading& reading);

// ---- The cards, one at a time -------------------------------------------------------

enum class Deck { Major, Minor };

struct CardFace {
    Deck deck;
    int row; // its picture is at position row + 1 of the deck's image list
    std::string_view Name;
    std::string_view Description;
    std::string_view Keywords;
};

// Number of major cards of the reading (the highest index of MajorCardRows).
int MajorCardCount(const Reading& reading);

// True when the card page offers Next and Back.
bool HasSeveralCards(const Reading& reading);

// The card at a position of the sequence for the card set: the major cards
// first, then the minor card; nothing outside the sequence or the tables.
std::optional<CardFace> CardAtPosition(const Reading& reading, int position);

// Every card of the reading's card set, in the order the card page shows them.
std::vector<CardFace> ReadingCards(const Reading& reading);

enum class CardStep {
    Moved,        // show CardAtPosition(CardPosition)
    ReachedLast,  // "You have reached the last card"; the card stays
    ReachedFirst, // "You are at the first card"; the card stays
    Unchanged,
};

// The card page's Next and Back buttons. CardPosition is the position, within
// the reading's card sequence, of the card on the card page; a negative
// position means the first card is shown and the person has tried to go
// before it.
CardStep NextCard(const Reading& reading, std::int16_t& CardPosition);
CardStep PreviousCard(const Reading& reading, std::int16_t& CardPosition);

} // namespace modAstroTarot
