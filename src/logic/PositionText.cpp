#include "logic/PositionText.h"

#include "logic/GameCommon.h"

namespace klondike {

std::string PositionText(const GameState& state)
{
    std::string text;
    text.reserve(64);
    // One character per card: rank, suit and face; a separator after each pile.
    auto add = [&](const CardPile& pile) {
        for (Card card : pile)
            text += static_cast<char>('0' + static_cast<int>(card.Rank) * 8 + static_cast<int>(card.Suit) * 2
                + (GameCommon::IsOpen(state, card) ? 1 : 0));
        text += '|';
    };
    for (const CardPile& pile : state.Foundations)
        add(pile);
    for (const CardPile& pile : state.Tableau)
        add(pile);
    add(state.Hand);
    add(state.Waste);
    return text;
}

} // namespace klondike
