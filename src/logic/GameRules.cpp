#include "logic/GameRules.h"

#include "logic/CardHelper.h"
#include "logic/CommonHelper.h"
#include "logic/GameCommandsProcess.h"
#include "logic/GameCommon.h"
#include "logic/GameContainer.h"

#include <algorithm>

namespace klondike {
namespace {

// The foundation takes the card next: the Ace on an empty one, else one rank above its top. The suit is
// the caller's test.
bool FitsFoundation(const CardPile& foundation, Card card)
{
    if (foundation.Count() == 0)
        return card.Rank == CardRank::Ace;
    return static_cast<int32_t>(foundation.PeekLast().Rank) + 1 == static_cast<int32_t>(card.Rank);
}

// The column takes the card: a King on an empty column, else one rank below its top in the other colour.
bool FitsColumn(const CardPile& column, Card card)
{
    if (column.Count() == 0)
        return card.Rank == CardRank::King;
    return GameRules::IsPossibleToPutInTableau(column.PeekLast(), card);
}

} // namespace

GameState GameRules::NewGameRandom()
{
    GameState state;
    state.WinningDeal = false;
    const std::vector<Card> deck = GameCommon::GetShuffledPile();
    size_t next = 0;
    // Pass p deals one card to each of the columns p to 6; column p gets its last card and shows it.
    for (int32_t pass = 0; pass < TableauCount; ++pass) {
        for (int32_t column = pass; column < TableauCount; ++column) {
            const Card card = deck[next++];
            state.Tableau[static_cast<size_t>(column)].Add(card);
            if (column == pass)
                GameCommon::OpenCard(state, card);
        }
    }
    // The rest goes to the stock in deck order, so the last deck card is drawn first.
    while (next < deck.size())
        state.Hand.Add(deck[next++]);
    return state;
}

// The winnable deal hands out the half-suits from their highest card down, each card to a random pile
// (the stock weighted as WinningGameHandDistribution columns). Cards of one half-suit that share a pile
// therefore always lie with the lower rank nearer the top: low cards come to hand early, which favours a
// winnable game without guaranteeing one.
GameState GameRules::NewGameWinning()
{
    GameState state;
    state.WinningDeal = true;
    std::vector<CardPile> halfSuits = GameCommon::GetSortedPiles();

    // A negative slot stands for the stock, slot k for column k.
    std::vector<int32_t> slots;
    for (int32_t slot = -WinningGameHandDistribution; slot < TableauCount; ++slot)
        slots.push_back(slot);

    for (int32_t dealt = 0; dealt < CardsCount; ++dealt) {
        const int32_t pileIndex = CommonHelper::RandomIndex(static_cast<int32_t>(halfSuits.size()));
        CardPile& source = halfSuits[static_cast<size_t>(pileIndex)];
        const Card card = source.PopLast();
        if (source.Count() == 0)
            halfSuits.erase(halfSuits.begin() + pileIndex);

        const int32_t slot = CommonHelper::GetRandom(slots);
        CardPile& target = slot < 0 ? state.Hand : state.Tableau[static_cast<size_t>(slot)];
        const int32_t capacity = slot < 0 ? HandSize : slot + 1;
        target.Add(card);
        if (target.Count() == capacity) {
            if (slot < 0)
                std::erase_if(slots, [](int32_t s) { return s < 0; });
            else
                std::erase(slots, slot);
        }
    }

    for (CardPile& column : state.Tableau)
        GameCommon::OpenCard(state, column.PeekLast());
    return state;
}

bool GameRules::IsGameFinished(const GameState& state)
{
    return std::all_of(state.Foundations.begin(), state.Foundations.end(),
        [](const CardPile& foundation) { return foundation.Count() == RanksCount; });
}

bool GameRules::IsPossibleToPut(const GameState& state, ContainerRef from, ContainerRef to, Card card)
{
    switch (to.Type) {
    case ContainerType::Foundation: {
        const CardPile* source = GameContainer::GetContainer(state, from);
        if (!source || source->Count() == 0 || source->PeekLast() != card)
            return false; // only the top card of a pile may go home
        if (GameContainer::SuitToFoundationId(card.Suit) != to.Id)
            return false;
        return FitsFoundation(*GameContainer::GetContainer(state, to), card);
    }
    case ContainerType::Tableau:
        return FitsColumn(*GameContainer::GetContainer(state, to), card);
    case ContainerType::Waste:
        return from.Type == ContainerType::Hand;
    case ContainerType::Hand:
        return false;
    }
    return false;
}

bool GameRules::IsPossibleToPutInTableau(Card on, Card card)
{
    return static_cast<int32_t>(on.Rank) - 1 == static_cast<int32_t>(card.Rank)
        && !CardHelper::IsSameSuitColor(on, card);
}

std::vector<ContainerRef> GameRules::GetPossibleDestinations(const GameState& state, Card card)
{
    const ContainerRef from = GameContainer::FindContainerRefFor(state, card);
    const CardPile& source = *GameContainer::GetContainer(state, from);
    const bool onTop = source.PeekLast() == card;
    std::vector<ContainerRef> destinations;
    // Only the top card of the waste or of a foundation is played; the cards under it stay.
    if ((from.Type == ContainerType::Waste || from.Type == ContainerType::Foundation) && !onTop)
        return destinations;
    if (from.Type == ContainerType::Hand) {
        destinations.emplace_back(ContainerType::Waste);
        return destinations;
    }
    // IsPossibleToPut over foundations 0 to 3 and then columns 0 to 6, without its lookups, since hints
    // and autocomplete ask this for many cards per step: of the foundations only the card's own can pass
    // (the others fail the suit test), and only when nothing lies on the card.
    const int32_t id = GameContainer::SuitToFoundationId(card.Suit);
    if (onTop && id >= 0 && FitsFoundation(state.Foundations[static_cast<size_t>(id)], card))
        destinations.emplace_back(ContainerType::Foundation, id);
    for (int32_t column = 0; column < TableauCount; ++column)
        if (FitsColumn(state.Tableau[static_cast<size_t>(column)], card))
            destinations.emplace_back(ContainerType::Tableau, column);
    return destinations;
}

bool GameRules::MoveCard(GameState& state, Card card, ContainerRef to)
{
    const ContainerRef from = GameContainer::FindContainerRefFor(state, card);
    const CardPile& source = *GameContainer::GetContainer(state, from);

    GameCommand command;
    command.Type = GameCommandType::MoveCard;
    command.From = from;
    command.To = to;
    command.Card = card;
    if (GameCommon::IsOpen(state, card)) {
        command.OpenAction = GameCommand::CardOpenAction::None;
        const int32_t index = source.IndexOf(card);
        command.OpenLastInFrom =
            from.Type == ContainerType::Tableau && index >= 1 && !GameCommon::IsOpen(state, source[index - 1]);
    } else if (from.Type == ContainerType::Hand) {
        command.OpenAction = GameCommand::CardOpenAction::Open;
        command.OpenLastInFrom = false;
    } else {
        return false;
    }
    return GameCommandsProcess::DoAndSave(state, command);
}

bool GameRules::ResetHand(GameState& state)
{
    if (state.Hand.Count() > 0)
        return false;
    GameCommand command;
    command.Type = GameCommandType::ResetHand;
    return GameCommandsProcess::DoAndSave(state, command);
}

bool GameRules::Undo(GameState& state)
{
    if (state.Commands.empty())
        return false;
    return GameCommandsProcess::RevertLast(state);
}

bool GameRules::Replay(GameState& state)
{
    if (state.Commands.empty())
        return false;
    GameCommandsProcess::RevertAll(state);
    return true;
}

} // namespace klondike
