#include "logic/GameStateValidator.h"

#include "logic/GameCommandsProcess.h"
#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameRules.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

namespace klondike {
namespace {

bool IsValidCard(Card card)
{
    const auto rank = static_cast<int32_t>(card.Rank);
    const auto suit = static_cast<int32_t>(card.Suit);
    return rank >= 0 && rank < GameRules::RanksCount && suit >= 0 && suit < GameRules::SuitsCount;
}

size_t CardIndex(Card card)
{
    return static_cast<size_t>(card.Rank) * GameRules::SuitsCount + static_cast<size_t>(card.Suit);
}

// Sets of cards as one bit per card index: the checks run before and after every command in a checking
// build, so they look a card up in a word rather than in a table.
using CardSet = uint64_t;
static_assert(GameRules::CardsCount <= 64);
constexpr CardSet AllCards = (CardSet{1} << GameRules::CardsCount) - 1;

CardSet Bit(Card card)
{
    return CardSet{1} << CardIndex(card);
}

bool Has(CardSet set, Card card)
{
    return (set & Bit(card)) != 0;
}

// A card printed for a reason: its short name, or its raw values when they name no card.
std::string Name(Card card)
{
    if (IsValidCard(card))
        return card.ToString();
    return fmt::format("(rank {}, suit {})", static_cast<int32_t>(card.Rank), static_cast<int32_t>(card.Suit));
}

bool IsValidRef(ContainerRef ref)
{
    switch (ref.Type) {
    case ContainerType::Foundation: return ref.Id >= 0 && ref.Id < GameRules::SuitsCount;
    case ContainerType::Tableau: return ref.Id >= 0 && ref.Id < GameRules::TableauCount;
    case ContainerType::Hand:
    case ContainerType::Waste: return ref.Id == 0;
    }
    return false;
}

std::string Name(ContainerRef ref)
{
    if (IsValidRef(ref))
        return ref.ToString();
    return fmt::format("(pile type {}, id {})", static_cast<int32_t>(ref.Type), ref.Id);
}

// Calls visit(ref, pile) for the 13 piles of the table, until it returns false.
template <class Visit>
void ForEachPile(const GameState& state, Visit visit)
{
    if (!visit(ContainerRef(ContainerType::Hand), state.Hand))
        return;
    if (!visit(ContainerRef(ContainerType::Waste), state.Waste))
        return;
    for (int32_t id = 0; id < GameRules::SuitsCount; ++id)
        if (!visit(ContainerRef(ContainerType::Foundation, id), state.Foundations[static_cast<size_t>(id)]))
            return;
    for (int32_t column = 0; column < GameRules::TableauCount; ++column)
        if (!visit(ContainerRef(ContainerType::Tableau, column), state.Tableau[static_cast<size_t>(column)]))
            return;
}

engine::Result<void> CheckCardsOnceEach(const GameState& state)
{
    CardSet seen = 0;
    engine::Result<void> check;
    ForEachPile(state, [&](ContainerRef ref, const CardPile& pile) {
        for (Card card : pile) {
            if (!IsValidCard(card)) {
                check = engine::Failure(fmt::format("{} holds {}, which is no card", ref.ToString(), Name(card)));
                return false;
            }
            if (Has(seen, card)) {
                check = engine::Failure(fmt::format("card {} lies twice", card.ToString()));
                return false;
            }
            seen |= Bit(card);
        }
        return true;
    });
    if (!check || seen == AllCards)
        return check;
    const auto index = static_cast<size_t>(std::countr_zero(~seen));
    const Card missing(static_cast<CardRank>(index / GameRules::SuitsCount),
        static_cast<CardSuit>(index % GameRules::SuitsCount));
    return engine::Failure(fmt::format("card {} is missing", missing.ToString()));
}

// The face-up set as a CardSet, so the checks below look a face up in constant time.
engine::Result<void> BuildFaceUpSet(const GameState& state, CardSet& open)
{
    open = 0;
    for (Card card : state.OpenCards) {
        if (!IsValidCard(card))
            return engine::Failure(fmt::format("the face-up cards hold {}, which is no card", Name(card)));
        if (Has(open, card))
            return engine::Failure(fmt::format("card {} is face up twice", card.ToString()));
        open |= Bit(card);
    }
    return {};
}

// Called once every pile is known to hold valid cards only.
engine::Result<void> CheckFaces(const GameState& state, CardSet open)
{
    for (Card card : state.Hand)
        if (Has(open, card))
            return engine::Failure(fmt::format("stock card {} is face up", card.ToString()));
    for (Card card : state.Waste)
        if (!Has(open, card))
            return engine::Failure(fmt::format("waste card {} is face down", card.ToString()));
    for (int32_t id = 0; id < GameRules::SuitsCount; ++id)
        for (Card card : state.Foundations[static_cast<size_t>(id)])
            if (!Has(open, card))
                return engine::Failure(fmt::format("card {} on Foundation{} is face down", card.ToString(), id));
    return {};
}

engine::Result<void> CheckFoundations(const GameState& state)
{
    for (int32_t id = 0; id < GameRules::SuitsCount; ++id) {
        const CardSuit suit = GameContainer::FoundationIdToSuit(id);
        int32_t rank = 0;
        for (Card card : state.Foundations[static_cast<size_t>(id)]) {
            const Card expected(static_cast<CardRank>(rank++), suit);
            if (card != expected)
                return engine::Failure(fmt::format("Foundation{} holds {} where {} belongs", id, card.ToString(),
                    expected.ToString()));
        }
    }
    return {};
}

engine::Result<void> CheckColumns(const GameState& state, CardSet open)
{
    for (int32_t column = 0; column < GameRules::TableauCount; ++column) {
        const std::vector<Card>& cards = state.Tableau[static_cast<size_t>(column)].List;
        if (cards.empty())
            continue;
        const auto firstOpen = std::find_if(cards.begin(), cards.end(), [open](Card card) { return Has(open, card); });
        if (firstOpen == cards.end())
            return engine::Failure(
                fmt::format("the top card {} of Tableau{} is face down", cards.back().ToString(), column));
        for (auto card = firstOpen + 1; card != cards.end(); ++card) {
            if (!Has(open, *card))
                return engine::Failure(fmt::format("card {} of Tableau{} is face down above a face-up card",
                    card->ToString(), column));
            if (!GameRules::IsPossibleToPutInTableau(card[-1], *card))
                return engine::Failure(fmt::format("card {} of Tableau{} does not fit on {}", card->ToString(), column,
                    card[-1].ToString()));
        }
    }
    return {};
}

bool SameFaceUpSet(const CardPile& a, const CardPile& b)
{
    return a.Count() == b.Count()
        && std::all_of(a.begin(), a.end(), [&b](Card card) { return b.Contains(card); });
}

bool SamePiles(const GameState& a, const GameState& b)
{
    return a.Foundations == b.Foundations && a.Tableau == b.Tableau && a.Hand == b.Hand && a.Waste == b.Waste
        && SameFaceUpSet(a.OpenCards, b.OpenCards);
}

// Replays one recorded command on `state` through the rules, as the player's action that would have
// recorded it; a reason when the rules would not have recorded exactly this command.
engine::Result<void> ReplayByTheRules(GameState& state, const GameCommand& command)
{
    const size_t recordedBefore = state.Commands.size();
    switch (command.Type) {
    case GameCommandType::MoveCard: {
        const ContainerRef from = GameContainer::FindContainerRefFor(state, command.Card);
        if (from != command.From)
            return engine::Failure(fmt::format("{} lies on {}", command.Card.ToString(), from.ToString()));
        const std::vector<ContainerRef> destinations = GameRules::GetPossibleDestinations(state, command.Card);
        if (std::find(destinations.begin(), destinations.end(), command.To) == destinations.end())
            return engine::Failure(fmt::format("{} may not go to {}", command.Card.ToString(), command.To.ToString()));
        GameRules::MoveCard(state, command.Card, command.To);
        break;
    }
    case GameCommandType::ResetHand:
        GameRules::ResetHand(state);
        break;
    case GameCommandType::OpenCard:
        return engine::Failure("the rules never record a lone card turn");
    }
    if (state.Commands.size() != recordedBefore + 1 || state.Commands.back() != command)
        return engine::Failure("the rules record this step differently");
    return {};
}

} // namespace

engine::Result<void> GameStateValidator::CheckPiles(const GameState& state)
{
    if (engine::Result<void> cards = CheckCardsOnceEach(state); !cards)
        return cards;
    CardSet open = 0;
    if (engine::Result<void> faceUp = BuildFaceUpSet(state, open); !faceUp)
        return faceUp;
    if (engine::Result<void> faces = CheckFaces(state, open); !faces)
        return faces;
    if (engine::Result<void> foundations = CheckFoundations(state); !foundations)
        return foundations;
    return CheckColumns(state, open);
}

engine::Result<void> GameStateValidator::CheckDealtPosition(const GameState& state)
{
    if (engine::Result<void> piles = CheckPiles(state); !piles)
        return piles;
    for (int32_t id = 0; id < GameRules::SuitsCount; ++id)
        if (state.Foundations[static_cast<size_t>(id)].Count() > 0)
            return engine::Failure(fmt::format("Foundation{} is not empty", id));
    if (state.Waste.Count() > 0)
        return engine::Failure("the waste is not empty");
    if (state.Hand.Count() != GameRules::HandSize)
        return engine::Failure(
            fmt::format("the stock holds {} cards, not {}", state.Hand.Count(), GameRules::HandSize));
    for (int32_t column = 0; column < GameRules::TableauCount; ++column) {
        const CardPile& pile = state.Tableau[static_cast<size_t>(column)];
        if (pile.Count() != column + 1)
            return engine::Failure(fmt::format("Tableau{} holds {} cards, not {}", column, pile.Count(), column + 1));
        if (GameCommon::GetFirstOpen(state, pile) != column)
            return engine::Failure(fmt::format("Tableau{} shows more than its top card", column));
    }
    return {};
}

engine::Result<void> GameStateValidator::CheckCommandShape(const GameCommand& command)
{
    const auto type = static_cast<int32_t>(command.Type);
    if (type < 0 || type > static_cast<int32_t>(GameCommandType::ResetHand))
        return engine::Failure(fmt::format("unknown command type {}", type));
    const auto openAction = static_cast<int32_t>(command.OpenAction);
    if (openAction < 0 || openAction > static_cast<int32_t>(GameCommand::CardOpenAction::Close))
        return engine::Failure(fmt::format("unknown open action {}", openAction));
    if (!IsValidRef(command.From))
        return engine::Failure(fmt::format("{} is no pile", Name(command.From)));
    if (!IsValidRef(command.To))
        return engine::Failure(fmt::format("{} is no pile", Name(command.To)));
    if (!IsValidCard(command.Card))
        return engine::Failure(fmt::format("{} is no card", Name(command.Card)));
    return {};
}

engine::Result<void> GameStateValidator::CheckInvariants(const GameState& state)
{
    if (engine::Result<void> piles = CheckPiles(state); !piles)
        return piles;
    if (!std::isfinite(state.TimeInSeconds) || state.TimeInSeconds < 0)
        return engine::Failure(fmt::format("the playing time {} is not a number of seconds", state.TimeInSeconds));

    for (size_t i = 0; i < state.Commands.size(); ++i)
        if (engine::Result<void> shape = CheckCommandShape(state.Commands[i]); !shape)
            return engine::Failure(fmt::format("command {}: {}", i + 1, shape.error()));

    // Undo everything, then play the history forward again by the rules from the position reached; a
    // history that describes these piles ends exactly where the state is.
    GameState deal = state;
    GameCommandsProcess::RevertAllUnchecked(deal);
    if (engine::Result<void> dealt = CheckDealtPosition(deal); !dealt)
        return engine::Failure(fmt::format("undoing the history does not give a deal: {}", dealt.error()));
    GameState replay = deal;
    for (size_t i = 0; i < state.Commands.size(); ++i) {
        const GameCommand& command = state.Commands[i];
        if (engine::Result<void> step = ReplayByTheRules(replay, command); !step)
            return engine::Failure(
                fmt::format("command {} ({}) is no legal step: {}", i + 1, command.ToString(), step.error()));
        if (engine::Result<void> piles = CheckPiles(replay); !piles)
            return engine::Failure(
                fmt::format("command {} ({}) breaks the rules: {}", i + 1, command.ToString(), piles.error()));
    }
    if (!SamePiles(replay, state))
        return engine::Failure("the history does not lead to these piles");
    return {};
}

} // namespace klondike
