#include "logic/GameHints.h"

#include "logic/FaceUpSet.h"
#include "logic/GameRules.h"

namespace klondike {
namespace {

// HaveKingToPlay, looked at only when a search first needs it and then remembered for that search.
class KingToPlay {
public:
    explicit KingToPlay(const GameState& state) : state(state) {}
    bool operator()()
    {
        if (!known) {
            value = GameHints::HaveKingToPlay(state);
            known = true;
        }
        return value;
    }

private:
    const GameState& state;
    bool known = false;
    bool value = false;
};

std::optional<GameCardMove> FirstDestinationOfType(const GameState& state, Card card, ContainerType type)
{
    for (ContainerRef destination : GameRules::GetPossibleDestinations(state, card))
        if (destination.Type == type)
            return GameCardMove(card, destination);
    return std::nullopt;
}

} // namespace

std::optional<GameCardMove> GameHints::GetNextMove(const GameState& state)
{
    if (GameRules::IsGameFinished(state))
        return std::nullopt;
    if (auto move = TryToMoveFromTableauToFoundation(state))
        return move;
    if (auto move = TryToMoveInTableau(state))
        return move;
    if (auto move = TryToMoveFromWaste(state))
        return move;
    return TryToMoveFromHand(state);
}

std::optional<GameCardMove> GameHints::TryToMoveFromTableauToFoundation(const GameState& state)
{
    KingToPlay kingToPlay(state);
    for (const CardPile& column : state.Tableau) {
        if (column.Count() == 0)
            continue;
        const Card top = column.PeekLast();
        // An Ace or a Two alone in its column always goes home; a higher lone card only when a King could
        // take the emptied column.
        if (top.Rank >= CardRank::Three && column.Count() == 1 && !kingToPlay())
            continue;
        if (auto move = FirstDestinationOfType(state, top, ContainerType::Foundation))
            return move;
    }
    return std::nullopt;
}

std::optional<GameCardMove> GameHints::TryToMoveInTableau(const GameState& state)
{
    KingToPlay kingToPlay(state);
    const FaceUpSet faceUp(state);
    for (const CardPile& column : state.Tableau) {
        if (column.Count() == 0)
            continue;
        const int32_t firstOpen = faceUp.FirstOpen(column);
        if (firstOpen < 0)
            continue;
        const Card card = column[firstOpen];
        // A run that starts at the bottom gains nothing by moving unless a King waits for the space, and a
        // King there gains nothing at all.
        if (firstOpen == 0 && (card.Rank == CardRank::King || !kingToPlay()))
            continue;
        if (auto move = FirstDestinationOfType(state, card, ContainerType::Tableau))
            return move;
    }
    return std::nullopt;
}

std::optional<GameCardMove> GameHints::TryToMoveFromWaste(const GameState& state)
{
    if (state.Waste.Count() == 0)
        return std::nullopt;
    const Card top = state.Waste.PeekLast();
    if (auto move = FirstDestinationOfType(state, top, ContainerType::Foundation))
        return move;
    return FirstDestinationOfType(state, top, ContainerType::Tableau);
}

std::optional<GameCardMove> GameHints::TryToMoveFromHand(const GameState& state)
{
    if (state.Hand.Count() == 0)
        return std::nullopt;
    return GameCardMove(state.Hand.PeekLast(), ContainerRef(ContainerType::Waste));
}

bool GameHints::HaveKingToPlay(const GameState& state)
{
    const FaceUpSet faceUp(state);
    for (const CardPile& column : state.Tableau) {
        const int32_t firstOpen = faceUp.FirstOpen(column);
        if (firstOpen > 0 && column[firstOpen].Rank == CardRank::King)
            return true;
    }
    return state.Waste.Count() > 0 && state.Waste.PeekLast().Rank == CardRank::King;
}

} // namespace klondike
