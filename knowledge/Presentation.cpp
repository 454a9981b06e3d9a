#include "Presentation.h"

#include <limits>

namespace modAstroTarot {

namespace {

int highestIndex(const std::vector<std::int16_t>& rows)
{
    return rows.empty() ? 0 : int(rows.size()) - 1;
}

// Position changes that would leave the 16-bit range are skipped.
void stepPosition(int delta)
{
    const int moved = CardPosition + delta;
    if (moved >= std::numeric_limits<std::int16_t>::min() && moved <= std::numeric_limits<std::int16_t>::max())
        CardPosition = std::int16_t(moved);
}

std::optional<CardFace> majorCard(int row)
{
    if (row < 0 || std::size_t(row) >= MajorArcanaTable.size())
        return std::nullopt;
    const MajorCard& card = MajorArcanaTable[row];
    return CardFace{Deck::Major, row, card.Name, card.Description, card.Keywords};
}

std::optional<CardFace> minorCard(int row)
{
    if (row < 0 || std::size_t(row) >= MinorArcanaTable.size())
        return std::nullopt;
    const MinorCard& card = MinorArcanaTable[row];
    return CardFace{Deck::Minor, row, card.Name, card.Description, card.Keywords};
}

} // namespace

int MajorCardCount()
{
    return highestIndex(MajorCardRows);
}

std::optional<CardFace> CardAtPosition(int position)
{
    const int majors = MajorCardCount();
    const bool onMajor = position >= 0 && position < majors;
    switch (CardSetChoice) {
    case 0:
        return onMajor ? majorCard(MajorCardRows[position]) : std::nullopt;
    case 1:
        return position == 0 && !MinorCardRows.empty() ? minorCard(MinorCardRows[0]) : std::nullopt;
    case 2:
        if (onMajor)
            return majorCard(MajorCardRows[position]);
        if (position >= majors && position < majors + highestIndex(MinorCardRows))
            return minorCard(MinorCardRows[0]);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::string DateOfBirthText()
{
    return BirthMonth + " " + std::to_string(BirthDay) + ", " + std::to_string(BirthYear);
}

CardStep NextCard()
{
    if (CardPosition < 0)
        CardPosition = 1;
    else
        stepPosition(+1);

    const int majors = MajorCardCount();
    switch (CardSetChoice) {
    case 0:
        if (CardPosition < majors)
            return CardStep::Moved;
        CardPosition = std::int16_t(majors - 1);
        return CardStep::ReachedLast;
    case 2:
        if (CardPosition < majors + highestIndex(MinorCardRows))
            return CardStep::Moved;
        stepPosition(-1);
        return CardStep::ReachedLast;
    default:
        return CardStep::Unchanged;
    }
}

CardStep PreviousCard()
{
    stepPosition(-1);
    if (CardSetChoice != 0 && CardSetChoice != 2)
        return CardStep::Unchanged;
    return CardPosition < 0 ? CardStep::ReachedFirst : CardStep::Moved;
}

} // namespace modAstroTarot
