#pragma once

#include "logic/GameCommand.h"
#include "logic/GameState.h"

namespace klondike {

// Performs commands, records them in the state's history, and takes them back. Faces change only through
// GameCommon::OpenCard and CloseCard; cards move only through GameContainer::Move.
//
// Built with KLONDIKE_CHECK_INVARIANTS (the default; a release package turns it off), a command performed
// or reverted through Do and Revert, and so through the functions built on them, must keep a table that
// meets GameStateValidator::CheckPiles meeting it; one that breaks it throws std::logic_error naming the
// command and the broken rule. A table that broke a rule already, such as the small positions of the
// tests, is not judged.
struct GameCommandsProcess {
    // Carries out the command; true when it changed something. An unknown type does nothing.
    static bool Do(GameState& state, const GameCommand& command);
    // Do, then appends the command to the history whatever Do returned.
    static bool DoAndSave(GameState& state, const GameCommand& command);
    // Takes the command's effect back; true when it changed something.
    static bool Revert(GameState& state, const GameCommand& command);
    // Reverts the newest command and removes it from the history whatever Revert returned. False, with
    // nothing done, on an empty history.
    static bool RevertLast(GameState& state);
    // Reverts every command, newest first, and empties the history; false on an empty history.
    static bool RevertAll(GameState& state);
    // RevertAll without the invariant check, for GameStateValidator: a stored history need not describe
    // legal play, and undoing it is how the validator finds out.
    static void RevertAllUnchecked(GameState& state);

    // Whether this build checks the invariants after every command.
    static bool ChecksInvariants();

    static bool Do_Move(GameState& state, const GameCommand& command);
    static bool Revert_MoveCard(GameState& state, const GameCommand& command);
    static bool Do_Open(GameState& state, const GameCommand& command);
    static bool Revert_OpenCard(GameState& state, const GameCommand& command);
    static bool Do_ResetHand(GameState& state, const GameCommand& command);
    static bool Revert_ResetHand(GameState& state, const GameCommand& command);
};

} // namespace klondike
