#pragma once

#include "engine/base/compat/StopToken.h"
#include "logic/GameState.h"
#include "logic/solver/Solver.h"
#include "logic/solver/SolverMove.h"

#include <cstdint>
#include <vector>

namespace klondike {

struct WinnableDealOptions {
    // Deals tried before giving up on a proof (see WinnableDeal::Make).
    int32_t MaxAttempts = 50;
    // Per deal. A deal the solver cannot settle within it is simply dealt again, so a modest limit
    // keeps dealing quick and its memory small (a table of 2 MB at most): half the winnable deals are
    // proven within a few dozen positions, 99.3 in a hundred within 48 thousand and 99.4 within this.
    SolverOptions Solver{96'000};
};

struct WinnableDealResult {
    GameState Deal;
    bool Proven = false;               // the solver proved Deal winnable; Solution wins it
    std::vector<SolverMove> Solution;  // when Proven: every move from the deal to the won game
    int32_t Attempts = 0;              // deals made
};

// Deals that are known to be winnable: GameRules::NewGameWinning, dealt again until the solver proves
// the deal winnable.
struct WinnableDeal {
    // About one winnable deal in eight cannot be won and a few more take the solver too long, so a
    // proof comes after one or two deals as a rule, and the chance that none of MaxAttempts deals is
    // proven is far below anything observable (0.2 to the power 50). The bound is there so that a
    // broken solver or a limit set far too low cannot hang the game: then the last deal not proven
    // lost is returned unproven (the last deal at all when every one was proven lost), and the miss is
    // logged as an error. A stop request ends the loop the same way, without the log line.
    static WinnableDealResult Make(const WinnableDealOptions& options = {}, std::stop_token stop = {});
};

} // namespace klondike
