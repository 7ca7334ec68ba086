/*
 * Records for each card of a position where it lies, and for column cards also what lies directly
 * beneath. Foundations and talon are marked first, then one walk up each column links its cards
 * and collects the card masks that the reachability check reads.
 */
#include "logic/SolverPlaces.h"

#include <bit>

namespace klondike::solver {

CardPlaces::CardPlaces(const Position& position, const Layout& layout)
{
    // A card that no later step finds keeps this mark.
    Kind.fill(Where::Missing);
    for (int32_t suit = 0; suit < SuitCount; ++suit)
        for (int32_t rank = 0; rank < position.Home[static_cast<size_t>(suit)]; ++rank)
            Kind[MakeCard(rank, suit)] = Where::Home;
    for (uint64_t bits = position.Talon; bits != 0; bits &= bits - 1)
        Kind[static_cast<size_t>(std::countr_zero(bits))] = Where::Talon;
    for (uint8_t c = 0; c < ColumnCount; ++c) {
        const Column& column = position.Columns[c];
        if (column.IsEmpty()) {
            if (FirstEmpty < 0)
                FirstEmpty = c;
            ++EmptyCount;
            continue;
        }
        // Carried from the face-down cards into the face-up ones, so the lowest face-up card links
        // to the last face-down one; only the column's bottom card keeps NoCard.
        CardId below = NoCard;
        for (uint8_t i = 0; i < column.Hidden; ++i) {
            const CardId card = layout.HiddenCards[c][i];
            Kind[card] = Where::Hidden;
            ColumnOf[card] = c;
            Under[card] = below;
            FaceDown |= uint64_t{1} << card;
            below = card;
        }
        for (uint8_t i = 0; i < column.Count; ++i) {
            const CardId card = column.Cards[i];
            Kind[card] = Where::Column;
            ColumnOf[card] = c;
            IndexOf[card] = i;
            Under[card] = below;
            below = card;
        }
        const CardId lowest = column.Hidden > 0 ? layout.HiddenCards[c][0] : column.Cards[0];
        Lowest |= uint64_t{1} << lowest;
        // After both loops `below` holds the last card walked, the column's top.
        Tops |= uint64_t{1} << below;
    }
    InColumns = FaceDown;
    for (const Column& column : position.Columns)
        for (uint8_t i = 0; i < column.Count; ++i)
            InColumns |= uint64_t{1} << column.Cards[i];
}

} // namespace klondike::solver
