#pragma once

#include "engine/base/compat/StopToken.h"
#include "logic/GameState.h"
#include "logic/solver/SolverMove.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace klondike {

enum class SolverOutcome : int32_t {
    Solvable = 0,   // Moves wins the game
    Unsolvable = 1, // no sequence of moves wins the game
    Unknown = 2,    // the search stopped first: node limit, stop request, or a state it cannot read
};

// "Solvable", "Unsolvable", "Unknown".
std::string_view ToString(SolverOutcome outcome);

struct SolverOptions {
    // Positions the search may visit before it gives up with Unknown: at this limit all but about one
    // random deal in 700 is settled (9 of 6,000 were not; twice the limit settles 3 more of them).
    // Memory grows with it: its table keeps 16 bytes for each of at least four thirds as many places as
    // positions, and twice as many below its last growth (128 MB at this limit; the game's own solves
    // set far lower limits, see SolverTable).
    int64_t NodeLimit = 4'000'000;
};

struct SolverResult {
    SolverOutcome Outcome = SolverOutcome::Unknown;
    // Solvable: every move from the given state to the won game, draws and turns of the waste
    // included, each legal through GameRules in turn.
    std::vector<SolverMove> Moves;
    int64_t Nodes = 0; // positions visited
};

// Solves Klondike, one card drawn at a time, unlimited passes, knowing every card (face-down ones
// included), by depth-first search over a compact picture of the position (SolverPosition.h):
// positions already seen are skipped, positions that differ only by the order of the columns count as
// one, cards that no column can need any more go home at once (SolverMoves.h), only moves that can
// lead somewhere are tried (SolverOffers.cpp), a card from the talon goes onto a column together with
// the card put on it (SolverSearch.cpp), positions whose outline is lost or where some card can
// never move are given up (SolverOutline.h, SolverReach.h), and short searches in shuffled move orders
// come before the long one, skipping what the earlier ones proved lost (Solver.cpp, SolverSearch.h).
// None of this loses a win, so Unsolvable is a proof, up to the 96 bits of the position keys that the
// table keeps: two different positions share them with a chance far below one in 10^12 per solve.
// Draws take the stock's top card, as a tap on the stock does.
struct Solver {
    // Safe to call from any thread; `stop` is polled every few thousand positions.
    static SolverResult Solve(const GameState& state, const SolverOptions& options = {}, std::stop_token stop = {});
};

} // namespace klondike
