#pragma once

#include "logic/GameCardMove.h"
#include "logic/GameState.h"

#include <functional>
#include <optional>

namespace klondike {

// Where the round controller takes its new deals and its hints from. The defaults are the rules' own:
// GameRules::NewGameWinning, GameRules::NewGameRandom and GameHints::GetNextMove, whose hint is always
// ready. A generator of deals proven winnable, or a hint backed by a solver, is put in place once at
// start-up (before the game scene opens) with Set; the controller never knows which it uses. Main thread
// only.
struct RoundSources {
    using Deal = std::function<GameState()>;
    using Hint = std::function<std::optional<GameCardMove>(const GameState&)>;
    using Ready = std::function<bool(const GameState&)>;

    Deal NewWinning; // a deal made to be winnable; its WinningDeal is true
    Deal NewRandom;  // a shuffled deal
    Hint NextHint;   // the move to suggest, or none
    // Whether NextHint has its best answer for this position now. While it has not, a pressed hint waits
    // for it a moment (RoundController::LongestHintWait), then takes NextHint's answer as it is.
    Ready HintReady;

    // The sources in use; every one that is empty falls back to the rules' own.
    static const RoundSources& Current();
    static void Set(RoundSources sources);
    // Back to the rules' own (tests).
    static void Reset();
};

} // namespace klondike
