#include "logic/FaceUpSet.h"

namespace klondike {

FaceUpSet::FaceUpSet(const GameState& state) : state(state)
{
    for (Card card : state.OpenCards) {
        if (!IsValid(card)) {
            exact = false;
            return;
        }
        flags.set(IndexOf(card));
    }
}

bool FaceUpSet::Contains(Card card) const
{
    if (!exact)
        return state.OpenCards.Contains(card);
    return IsValid(card) && flags.test(IndexOf(card));
}

int32_t FaceUpSet::FirstOpen(const CardPile& pile) const
{
    return pile.FindIndex([this](Card card) { return Contains(card); });
}

bool FaceUpSet::IsValid(Card card)
{
    return static_cast<uint32_t>(card.Rank) <= static_cast<uint32_t>(CardRank::King)
        && static_cast<uint32_t>(card.Suit) <= static_cast<uint32_t>(CardSuit::Clubs);
}

size_t FaceUpSet::IndexOf(Card card)
{
    return static_cast<size_t>(card.Rank) * 4 + static_cast<size_t>(card.Suit);
}

} // namespace klondike
