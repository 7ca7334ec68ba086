#include "logic/GameCommon.h"

#include "logic/CardHelper.h"
#include "logic/CommonHelper.h"
#include "logic/FaceUpSet.h"

namespace klondike {

void GameCommon::OpenCard(GameState& state, Card card)
{
    if (!state.OpenCards.Contains(card))
        state.OpenCards.Add(card);
}

void GameCommon::CloseCard(GameState& state, Card card)
{
    state.OpenCards.Remove(card);
}

bool GameCommon::IsOpen(const GameState& state, Card card)
{
    return state.OpenCards.Contains(card);
}

int32_t GameCommon::GetFirstOpen(const GameState& state, const CardPile& pile)
{
    return FaceUpSet(state).FirstOpen(pile);
}

std::vector<bool> GameCommon::GetOpenStates(const GameState& state, const CardPile& pile)
{
    return pile.ConvertAll([&state](Card card) { return IsOpen(state, card); });
}

std::vector<Card> GameCommon::GetShuffledPile()
{
    std::vector<Card> deck;
    deck.reserve(52);
    for (CardRank rank : CardHelper::AllRanks())
        for (CardSuit suit : CardHelper::AllSuits())
            deck.emplace_back(rank, suit);
    CommonHelper::Shuffle(deck);
    return deck;
}

std::vector<CardPile> GameCommon::GetSortedPiles()
{
    std::vector<CardPile> piles;
    piles.reserve(8);
    for (CardSuit suit : CardHelper::AllSuits()) {
        CardPile low;
        CardPile high;
        for (CardRank rank : CardHelper::AllRanks())
            (rank <= CardRank::Five ? low : high).Add(Card(rank, suit));
        piles.push_back(std::move(low));
        piles.push_back(std::move(high));
    }
    return piles;
}

} // namespace klondike
