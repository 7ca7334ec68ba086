#pragma once

#include <cstdint>

namespace dealstats {

struct SolveRun {
    int64_t Deals = 1000;    // of each kind
    int32_t Threads = 1;
    int64_t NodeLimit = 0;   // per deal; 0: the solver's default
};

// Solves deals of three kinds with the solver and prints, for each, the share proven solvable with its
// 95 % (Wilson) interval, the shares proven lost and not settled, and the speed:
//
// - random: GameRules::NewGameRandom;
// - winning: GameRules::NewGameWinning, the generator alone;
// - proven: WinnableDeal::Make, whose own solution is also replayed through the rules.
//
// Random and winning deals are made one after another from the process-wide generator (a seed gives
// the same deals every run) and solved on `Threads` threads; proven deals are made on the threads
// themselves, so with more than one their order depends on timing.
void RunSolveStats(const SolveRun& run);

} // namespace dealstats
