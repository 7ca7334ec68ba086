#pragma once

#include "engine/base/Result.h"
#include "logic/GameCommand.h"
#include "logic/GameState.h"

namespace klondike {

// Whole-state checks: each fails with the first broken invariant as a readable reason. The loader
// runs CheckInvariants on every stored round; GameCommandsProcess runs CheckPiles after every command in
// a build that checks the invariants.
struct GameStateValidator {
    // The piles and faces of a state reached by legal play: the 52 cards each in exactly one of the 13
    // piles; stock cards face down, waste and foundation cards face up; each foundation its suit from the
    // Ace up; each column face-down cards under a face-up run that descends in alternating colours, its
    // top face up; OpenCards without repeats.
    static engine::Result<void> CheckPiles(const GameState& state);

    // The position right after a deal: column c holds c + 1 cards with only its top face up, the stock 24
    // face-down cards, the waste and foundations nothing.
    static engine::Result<void> CheckDealtPosition(const GameState& state);

    // The command names valid piles, a valid card and known enumeration values, so it can be carried out
    // or reverted without leaving the state's piles.
    static engine::Result<void> CheckCommandShape(const GameCommand& command);

    // Everything: CheckPiles, a time that is finite and not negative, and a history that undoes back to a
    // dealt position from which replaying it by the rules, step by step, gives these piles and face-up
    // cards again.
    static engine::Result<void> CheckInvariants(const GameState& state);
};

} // namespace klondike
