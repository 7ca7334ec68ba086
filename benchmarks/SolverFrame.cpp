// Frames of the real game scene (headless, 1080 x 1920, update and drawing timed) while the solver works
// on its own threads, each beside the same frames without the solver (the rules' own deals and hints):
//
// - DrawsOnAHardDeal: a deal the solver does not settle in seconds; the player draws a card every
//   quarter second (turning the waste over when the stock is empty). Each draw hands the solver a new
//   position and abandons the solve before it, so the solver never rests; "solving" is the share of
//   frames during which it was at work.
// - NewWinnableGames: a new winnable game every second. With the solver each is a proven deal taken
//   from the preparer, which proves the next one meanwhile; without, the rules deal one in the frame.
//
// Each reports the median and the slowest of its 600 frames.
#include "GameTable.h"

#include "engine/base/Random.h"
#include "logic/GameRules.h"
#include "round/RoundController.h"
#include "round/RoundSolver.h"
#include "round/RoundSources.h"

#include <benchmark/benchmark.h>

namespace {

using bench::Frames;
using klondike::RoundController;
using klondike::RoundSolver;
using Status = klondike::SolverHintService::Status;

// The first random deal of this seed needs millions of positions: far more than a hint solve may take.
constexpr uint64_t HardDealSeed = 280;
constexpr int FramesBetweenDraws = 15;
constexpr int FramesBetweenNewGames = 60;

// The game's sources (the solver's, as the game sets them at start-up, or the rules' own) for as long as
// it lives.
class Sources {
public:
    explicit Sources(bool withSolver)
    {
        if (withSolver)
            klondike::RoundSources::Set(RoundSolver::Sources());
        else
            klondike::RoundSources::Reset();
    }
    ~Sources() { klondike::RoundSources::Reset(); }
    Sources(const Sources&) = delete;
    Sources& operator=(const Sources&) = delete;
};

RoundController& Round()
{
    return *RoundController::Instance();
}

void DrawOrTurn()
{
    RoundController& round = Round();
    if (round.State.Hand.Count() > 0)
        round.ClickOnCard(round.State.Hand.PeekLast());
    else
        round.ResetHand();
}

void DrawsOnAHardDeal(benchmark::State& state, bool withSolver)
{
    engine::Random::Seed(HardDealSeed);
    const klondike::GameState hard = klondike::GameRules::NewGameRandom(); // before the preparer draws too
    const Sources sources(withSolver);
    bench::GameTable table;
    Round().State = hard;
    Round().MoveCardViews();
    table.Settle();
    int solving = 0;
    bench::RunFrames(state, table, FramesBetweenDraws, DrawOrTurn, [&] {
        const RoundSolver* solver = RoundSolver::Instance();
        solving += solver && solver->SolverStatus() == Status::Solving ? 1 : 0;
    });
    state.counters["solving"] = static_cast<double>(solving) / Frames;
}

void NewWinnableGames(benchmark::State& state, bool withSolver)
{
    const Sources sources(withSolver);
    bench::GameTable table;
    bench::RunFrames(state, table, FramesBetweenNewGames, [] { Round().NewGameWinning(); });
    if (const RoundSolver* solver = RoundSolver::Instance()) {
        state.counters["proven"] = solver->ProvenDealsTaken();
        state.counters["unproven"] = solver->UnprovenDeals();
    }
}

void SolverFrameDrawsOnAHardDeal(benchmark::State& state) { DrawsOnAHardDeal(state, true); }
void NoSolverFrameDrawsOnAHardDeal(benchmark::State& state) { DrawsOnAHardDeal(state, false); }
void SolverFrameNewWinnableGames(benchmark::State& state) { NewWinnableGames(state, true); }
void NoSolverFrameNewWinnableGames(benchmark::State& state) { NewWinnableGames(state, false); }

BENCHMARK(SolverFrameDrawsOnAHardDeal)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(NoSolverFrameDrawsOnAHardDeal)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SolverFrameNewWinnableGames)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(NoSolverFrameNewWinnableGames)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
