// How one reading is presented: its card sequence, the card on the card page
// and the date line.
#pragma once

#include "modAstroTarot.h"

namespace modAstroTarot {

// Position, within the reading's card sequence, of the card on the card page.
// A negative position means the first card is shown and the person has tried
// to go before it.
inline std::int16_t CardPosition = 0;

enum class Deck { Major, Minor };

struct CardFace {
    Deck deck;
    int row; // its picture is at position row + 1 of the deck's image list
    std::string_view Name;
    std::string_view Description;
    std::string_view Keywords;
};

// Number of major cards of the reading (the highest index of MajorCardRows).
int MajorCardCount();

// The card at a position of the sequence for CardSetChoice: the major cards
// first, then the minor card; nothing outside the sequence or the tables.
std::optional<CardFace> CardAtPosition(int position);

// "March 5, 1990"
std::string DateOfBirthText();

enum class CardStep {
    Moved,        // show CardAtPosition(CardPosition)
    ReachedLast,  // "You have reached the last card"; the card stays
    ReachedFirst, // "You are at the first card"; the card stays
    Unchanged,
};

// The card page's Next and Back buttons.
CardStep NextCard();
CardStep PreviousCard();

} // namespace modAstroTarot
