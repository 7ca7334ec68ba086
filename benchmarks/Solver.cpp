// Solving whole deals: a typical one, decided within the first short search as about half of all random
// deals are, and two hard ones that show where the solver's time goes: a winnable deal whose win only
// several restarts turn up, and a lost deal whose proof has to search every position it can reach.
// Each deal is the first one the seeded generator deals.

#include "engine/base/Random.h"
#include "logic/GameRules.h"
#include "logic/solver/Solver.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using klondike::GameRules;
using klondike::GameState;
using klondike::Solver;
using klondike::SolverOutcome;

namespace {

// The seeds were picked by solving the first deal of seeds 1 to 400.
constexpr uint64_t TypicalSeed = 9;    // won after about 20 positions
constexpr uint64_t HardWinSeed = 342;  // won after about 17,000 positions, in the eleventh search
constexpr uint64_t HardLossSeed = 332; // proven lost after about 430,000 positions

GameState FirstDeal(uint64_t seed)
{
    engine::Random::Seed(seed);
    return GameRules::NewGameRandom();
}

void SolveDeal(benchmark::State& state, uint64_t seed, SolverOutcome expected)
{
    const GameState deal = FirstDeal(seed);
    int64_t nodes = 0;
    for (auto _ : state) {
        const klondike::SolverResult result = Solver::Solve(deal);
        if (result.Outcome != expected) {
            state.SkipWithError("the deal's outcome changed: pick the seeds again");
            return;
        }
        nodes = result.Nodes;
        benchmark::DoNotOptimize(result.Moves.data());
    }
    state.counters["positions"] = static_cast<double>(nodes);
    // Positions a second, over all iterations: the cost of one position whatever the deal.
    state.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(nodes) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SolveTypicalDeal(benchmark::State& state) { SolveDeal(state, TypicalSeed, SolverOutcome::Solvable); }
void BM_SolveHardWinnableDeal(benchmark::State& state) { SolveDeal(state, HardWinSeed, SolverOutcome::Solvable); }
void BM_SolveHardLostDeal(benchmark::State& state) { SolveDeal(state, HardLossSeed, SolverOutcome::Unsolvable); }

} // namespace

BENCHMARK(BM_SolveTypicalDeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveHardWinnableDeal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveHardLostDeal)->Unit(benchmark::kMillisecond);
