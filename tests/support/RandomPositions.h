#pragma once

// Random positions for comparing the solver with a search of every move: suits partly home, the other
// cards dealt into a few columns and the stock.

#include "logic/Card.h"
#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameState.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace testing_support {

// Sends each suit home up to a random number of cards from `fewest` to `most`; the cards left, shuffled.
inline std::vector<klondike::Card> SendSuitsHome(klondike::GameState& state, int32_t fewest, int32_t most,
    std::mt19937& random)
{
    std::vector<klondike::Card> rest;
    for (int32_t suit = 0; suit < 4; ++suit) {
        const int32_t home = std::uniform_int_distribution<int32_t>(fewest, most)(random);
        auto& foundation = state.Foundations[static_cast<size_t>(
            klondike::GameContainer::SuitToFoundationId(static_cast<klondike::CardSuit>(suit)))];
        for (int32_t rank = 0; rank < 13; ++rank) {
            const klondike::Card card(static_cast<klondike::CardRank>(rank), static_cast<klondike::CardSuit>(suit));
            if (rank < home) {
                foundation.Add(card);
                klondike::GameCommon::OpenCard(state, card);
            } else {
                rest.push_back(card);
            }
        }
    }
    std::shuffle(rest.begin(), rest.end(), random);
    return rest;
}

// Deals `cards` into `fewestColumns` to `mostColumns` columns of three to six cards, only the top of each
// face up (so cards lie buried), and the rest into the stock.
inline void DealColumnsAndStock(klondike::GameState& state, const std::vector<klondike::Card>& cards,
    int32_t fewestColumns, int32_t mostColumns, std::mt19937& random)
{
    size_t next = 0;
    const int32_t columns = std::uniform_int_distribution<int32_t>(fewestColumns, mostColumns)(random);
    for (int32_t c = 0; c < columns && next < cards.size(); ++c) {
        auto& column = state.Tableau[static_cast<size_t>(c)];
        for (int32_t n = std::uniform_int_distribution<int32_t>(3, 6)(random); n > 0 && next < cards.size(); --n)
            column.Add(cards[next++]);
        klondike::GameCommon::OpenCard(state, column.PeekLast());
    }
    while (next < cards.size())
        state.Hand.Add(cards[next++]);
}

} // namespace testing_support
