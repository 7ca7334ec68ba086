#include "logic/GameCommandsProcess.h"

#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameStateValidator.h"

#include <stdexcept>

#include <fmt/format.h>

namespace klondike {
namespace {

using CardOpenAction = GameCommand::CardOpenAction;

template <class Cards>
void SetFaces(GameState& state, const Cards& cards, bool open)
{
    for (Card card : cards) {
        if (open)
            GameCommon::OpenCard(state, card);
        else
            GameCommon::CloseCard(state, card);
    }
}

bool Perform(GameState& state, const GameCommand& command)
{
    switch (command.Type) {
    case GameCommandType::MoveCard: return GameCommandsProcess::Do_Move(state, command);
    case GameCommandType::OpenCard: return GameCommandsProcess::Do_Open(state, command);
    case GameCommandType::ResetHand: return GameCommandsProcess::Do_ResetHand(state, command);
    }
    return false;
}

bool TakeBack(GameState& state, const GameCommand& command)
{
    switch (command.Type) {
    case GameCommandType::MoveCard: return GameCommandsProcess::Revert_MoveCard(state, command);
    case GameCommandType::OpenCard: return GameCommandsProcess::Revert_OpenCard(state, command);
    case GameCommandType::ResetHand: return GameCommandsProcess::Revert_ResetHand(state, command);
    }
    return false;
}

using Apply = bool (*)(GameState&, const GameCommand&);

// Applies the command through `apply` (Perform or TakeBack, `undo` being the other one). In a checking
// build, a command that turns a table meeting GameStateValidator::CheckPiles into one that does not
// throws, naming itself and the broken rule; a table that broke a rule already (the small positions of
// the tests) is not judged. Rather than check every table twice, only the table after the command is
// checked, and when it breaks a rule, the table before is got back by undoing the command on a copy: that
// gives it exactly for every command the rules record. (A command made by hand that does not fit its
// table, naming a card that is not where it says, may not undo exactly and then goes unjudged.)
bool Checked(Apply apply, Apply undo, const char* doing, GameState& state, const GameCommand& command)
{
    const bool changed = apply(state, command);
    if constexpr (KLONDIKE_CHECK_INVARIANTS) {
        if (const engine::Result<void> piles = GameStateValidator::CheckPiles(state); !piles) {
            GameState before = state;
            undo(before, command);
            if (GameStateValidator::CheckPiles(before))
                throw std::logic_error(fmt::format("{} command {} breaks the rules: {}", doing, command.ToString(),
                    piles.error()));
        }
    }
    return changed;
}

} // namespace

bool GameCommandsProcess::Do(GameState& state, const GameCommand& command)
{
    return Checked(Perform, TakeBack, "performing", state, command);
}

bool GameCommandsProcess::DoAndSave(GameState& state, const GameCommand& command)
{
    const bool changed = Do(state, command);
    state.Commands.push_back(command);
    return changed;
}

bool GameCommandsProcess::Revert(GameState& state, const GameCommand& command)
{
    return Checked(TakeBack, Perform, "reverting", state, command);
}

bool GameCommandsProcess::RevertLast(GameState& state)
{
    if (state.Commands.empty())
        return false;
    const GameCommand newest = state.Commands.back();
    const bool changed = Revert(state, newest);
    state.Commands.pop_back();
    return changed;
}

bool GameCommandsProcess::RevertAll(GameState& state)
{
    if (state.Commands.empty())
        return false;
    for (auto it = state.Commands.rbegin(); it != state.Commands.rend(); ++it)
        Revert(state, *it);
    state.Commands.clear();
    return true;
}

void GameCommandsProcess::RevertAllUnchecked(GameState& state)
{
    for (auto it = state.Commands.rbegin(); it != state.Commands.rend(); ++it)
        TakeBack(state, *it);
    state.Commands.clear();
}

bool GameCommandsProcess::ChecksInvariants()
{
    return KLONDIKE_CHECK_INVARIANTS;
}

bool GameCommandsProcess::Do_Move(GameState& state, const GameCommand& command)
{
    const CardPile run = GameContainer::Move(state, command.From, command.To, command.Card);
    if (command.OpenAction == CardOpenAction::Open)
        SetFaces(state, run, true);
    else if (command.OpenAction == CardOpenAction::Close)
        SetFaces(state, run, false);
    if (command.OpenLastInFrom) {
        const CardPile* from = GameContainer::GetContainer(state, command.From);
        if (from && from->Count() > 0)
            GameCommon::OpenCard(state, from->PeekLast());
    }
    return run.Count() > 0;
}

bool GameCommandsProcess::Revert_MoveCard(GameState& state, const GameCommand& command)
{
    const CardPile run = GameContainer::Move(state, command.To, command.From, command.Card);
    if (command.OpenAction == CardOpenAction::Open)
        SetFaces(state, run, false);
    else if (command.OpenAction == CardOpenAction::Close)
        SetFaces(state, run, true);
    if (command.OpenLastInFrom) {
        const CardPile* from = GameContainer::GetContainer(state, command.From);
        const int32_t index = from ? from->IndexOf(command.Card) : -1;
        if (index >= 1)
            GameCommon::CloseCard(state, (*from)[index - 1]);
    }
    return run.Count() > 0;
}

bool GameCommandsProcess::Do_Open(GameState& state, const GameCommand& command)
{
    GameCommon::OpenCard(state, command.Card);
    return true;
}

bool GameCommandsProcess::Revert_OpenCard(GameState& state, const GameCommand& command)
{
    GameCommon::CloseCard(state, command.Card);
    return true;
}

bool GameCommandsProcess::Do_ResetHand(GameState& state, const GameCommand&)
{
    const std::vector<Card> moved =
        GameContainer::Move(state, ContainerRef(ContainerType::Waste), ContainerRef(ContainerType::Hand));
    if (moved.empty())
        return false;
    SetFaces(state, moved, false);
    // The stock is now the waste turned over: its first drawn card is on top again, so the next pass draws
    // in the same order as the last one.
    GameContainer::Reverse(state, ContainerRef(ContainerType::Hand));
    return true;
}

bool GameCommandsProcess::Revert_ResetHand(GameState& state, const GameCommand&)
{
    const std::vector<Card> moved =
        GameContainer::Move(state, ContainerRef(ContainerType::Hand), ContainerRef(ContainerType::Waste));
    if (moved.empty())
        return false;
    SetFaces(state, moved, true);
    GameContainer::Reverse(state, ContainerRef(ContainerType::Waste));
    return true;
}

} // namespace klondike
