// One reading as a value: what was asked, the sign, its profile and cards, the
// element and planet rows, and how each page of the reading reads.
#pragma once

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

// The result window's tab captions as designed; the card tab is captioned for
// the card set once a reading is shown.
inline constexpr std::array<std::string_view, 4> PageTabCaptions = {
    "Sun Sign Details", "Major And Minor Arcana Tarot Card", "Tarot Suit Associated with Element",
    "Tarot Card Associated with Ruling Planet"};

// The card tab's caption for a card set; nothing for an unknown choice.
std::optional<std::string_view> CardTabCaption(std::int16_t cardSetChoice);

// "March 5, 1990"
std::string DateOfBirthText(const ReadingInput& input);

// The element page's captions, as its labels show them.
struct ElementPage {
    int row; // its picture is at position row + 1 of the element list
    std::string name, suit, keywords, direction, season, elementDescription, suitDescription;
};
std::optional<ElementPage> ElementPageOf(const Reading& reading);

// The planet page's captions, as its labels show them.
struct PlanetPage {
    int row; // its picture is at position row + 1 of the planet list
    std::string name, keywords, description;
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
