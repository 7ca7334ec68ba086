/*
 * Builds per-card lookups (pile kind, column, index, card below) and the matching 52-bit sets from
 * a position, then keeps them current as moves are made. The constructor fills everything from
 * scratch, while Follow patches an existing object using the steps and the position they ended in.
 * Both rely on PlaceFaceUp to link face-up cards and finish by recomputing the column ends. Follow
 * builds on the earlier contents, so its steps must start from the position last described.
 */
#include "logic/solver/SolverPlaces.h"

#include <bit>

namespace klondike::solver {

CardPlaces::CardPlaces(const Position& position, const Layout& layout)
{
    // Cards found in no pile below keep this value; their Under entry is never set.
    Kind.fill(Where::Missing);
    for (int32_t suit = 0; suit < SuitCount; ++suit)
        for (int32_t rank = 0; rank < position.Home[static_cast<size_t>(suit)]; ++rank)
            Kind[MakeCard(rank, suit)] = Where::Home;
    for (uint64_t bits = position.Talon; bits != 0; bits &= bits - 1)
        Kind[static_cast<size_t>(std::countr_zero(bits))] = Where::Talon;
    for (uint8_t c = 0; c < ColumnCount; ++c) {
        const Column& column = position.Columns[c];
        CardId below = NoCard;
        for (uint8_t i = 0; i < column.Hidden; ++i) {
            const CardId card = layout.HiddenCards[c][i];
            Kind[card] = Where::Hidden;
            ColumnOf[card] = c;
            Under[card] = below;
            FaceDown |= uint64_t{1} << card;
            below = card;
        }
        PlaceFaceUp(column, c, below);
    }
    NoteColumnEnds(position, layout);
    // Needs the finished FaceDown set, so it runs after the column loop; the face-up cards are
    // added next.
    InColumns = FaceDown;
    for (const Column& column : position.Columns)
        for (uint8_t i = 0; i < column.Count; ++i)
            InColumns |= uint64_t{1} << column.Cards[i];
}

void CardPlaces::PlaceFaceUp(const Column& column, uint8_t c, CardId below)
{
    for (uint8_t i = 0; i < column.Count; ++i) {
        const CardId card = column.Cards[i];
        Kind[card] = Where::Column;
        ColumnOf[card] = c;
        IndexOf[card] = i;
        Under[card] = below;
        below = card;
    }
}

// Steps are read in order, so a card that enters a column and then goes home ends as Home. Column
// contents come from `after` alone, whatever happened in between.
void CardPlaces::Follow(const Step* steps, size_t count, const Position& after, const Layout& layout)
{
    uint32_t touched = 0; // columns, bit c for column c
    for (size_t k = 0; k < count; ++k) {
        const Step& step = steps[k];
        const uint64_t bit = uint64_t{1} << step.Card;
        if (step.From < ColumnCount)
            touched |= 1u << step.From;
        if (step.To == HomePlace) {
            Kind[step.Card] = Where::Home;
            InColumns &= ~bit;
        } else {
            touched |= 1u << step.To;
            // Only the step's own card needs its bit set: cards carried on top of it came from a
            // column.
            InColumns |= bit; // the card's other fields come with its column below
        }
    }
    for (uint32_t bits = touched; bits != 0; bits &= bits - 1) {
        const auto c = static_cast<uint8_t>(std::countr_zero(bits));
        const Column& column = after.Columns[c];
        // Face-down cards never move: those still face down are as they were; the ones turned up since
        // are face up now, in this column or wherever they went.
        const std::vector<CardId>& hidden = layout.HiddenCards[c];
        // With three cards face down at the start and one left, entries 1 and 2 lose their bit;
        // clearing one twice is harmless.
        for (size_t i = column.Hidden; i < hidden.size(); ++i)
            FaceDown &= ~(uint64_t{1} << hidden[i]);
        PlaceFaceUp(column, c, column.Hidden > 0 ? hidden[column.Hidden - 1u] : NoCard);
    }
    NoteColumnEnds(after, layout);
}

// Each column's lowest and top cards and the empty columns: a handful of reads, so all columns are read.
void CardPlaces::NoteColumnEnds(const Position& position, const Layout& layout)
{
    Lowest = 0;
    Tops = 0;
    FirstEmpty = -1;
    EmptyCount = 0;
    for (uint8_t c = 0; c < ColumnCount; ++c) {
        const Column& column = position.Columns[c];
        if (column.IsEmpty()) {
            if (FirstEmpty < 0)
                FirstEmpty = c;
            ++EmptyCount;
            continue;
        }
        const std::vector<CardId>& hidden = layout.HiddenCards[c];
        Lowest |= uint64_t{1} << (column.Hidden > 0 ? hidden[0] : column.Cards[0]);
        // A column may have face-down cards only; its top is then the last of those still hidden.
        Tops |= uint64_t{1} << (column.Count > 0 ? column.Top() : hidden[column.Hidden - 1u]);
    }
}

} // namespace klondike::solver
