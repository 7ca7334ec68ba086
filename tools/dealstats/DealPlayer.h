#pragma once

#include "logic/GameState.h"

#include <cstdint>

namespace dealstats {

// How one deal ended under the hint policy.
struct DealResult {
    bool Won = false;
    int32_t Moves = 0;     // recorded commands: draws, moves and turns of the waste
    bool GaveUp = false;   // stopped by the safety limit on moves rather than by a win or a dead pass
};

// Plays the deal as the round controller's hint button would, over and over: the hinted move, or turning
// the waste over when there is none. Stops at a win, when the hint policy has nothing left (no move and
// nothing to turn over), or when a whole pass through the stock brought nothing but draws: from there the
// policy would repeat that pass for ever. maxMoves guards against any other cycle.
DealResult PlayWithHints(klondike::GameState state, int32_t maxMoves);

} // namespace dealstats
