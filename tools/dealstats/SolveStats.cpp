#include "SolveStats.h"

#include "logic/GameRules.h"
#include "logic/WinnableDeal.h"
#include "logic/solver/Solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace dealstats {
namespace {

using klondike::GameRules;
using klondike::GameState;
using klondike::SolverOutcome;
using Clock = std::chrono::steady_clock;

// Deals made ahead and then solved in parallel; bounds the memory of a long run.
constexpr int64_t DealsPerBatch = 4096;

enum class Kind { Random, Winning, Proven };

struct Tally {
    int64_t Deals = 0;
    int64_t Solvable = 0;
    int64_t Unsolvable = 0;
    int64_t Unknown = 0;
    int64_t Replayed = 0;    // proven deals whose own solution wins through the rules
    double SolveSeconds = 0; // summed over the threads: the work of one core
    double WallSeconds = 0;
};

struct DealOutcome {
    SolverOutcome Outcome = SolverOutcome::Unknown;
    bool Replayed = false;
    double Seconds = 0;
};

// Every move is legal where it comes (a destination from GetPossibleDestinations, a turn of the waste
// only with an empty stock) and the last one wins.
bool ReplayWins(GameState state, const std::vector<klondike::SolverMove>& moves)
{
    for (const klondike::SolverMove& move : moves) {
        if (move.Type == klondike::SolverMoveType::MoveCard) {
            const auto legal = GameRules::GetPossibleDestinations(state, move.Card);
            if (std::find(legal.begin(), legal.end(), move.To) == legal.end())
                return false;
        } else if (state.Hand.Count() > 0) {
            return false;
        }
        if (!move.ApplyTo(state))
            return false;
    }
    return GameRules::IsGameFinished(state);
}

DealOutcome SolveOne(Kind kind, const GameState* given, const klondike::SolverOptions& options)
{
    const auto start = Clock::now();
    DealOutcome outcome;
    if (kind == Kind::Proven) {
        const klondike::WinnableDealResult made = klondike::WinnableDeal::Make();
        outcome.Replayed = made.Proven && ReplayWins(made.Deal, made.Solution);
        outcome.Outcome = klondike::Solver::Solve(made.Deal, options).Outcome;
    } else {
        outcome.Outcome = klondike::Solver::Solve(*given, options).Outcome;
    }
    outcome.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return outcome;
}

Tally SolveKind(Kind kind, const SolveRun& run, const klondike::SolverOptions& options)
{
    Tally tally;
    const auto start = Clock::now();
    for (int64_t done = 0; done < run.Deals;) {
        const size_t batch = static_cast<size_t>(std::min(DealsPerBatch, run.Deals - done));
        std::vector<GameState> deals;
        if (kind != Kind::Proven)
            for (size_t i = 0; i < batch; ++i)
                deals.push_back(kind == Kind::Random ? GameRules::NewGameRandom() : GameRules::NewGameWinning());
        std::vector<DealOutcome> outcomes(batch);
        std::atomic<size_t> next{0};
        auto work = [&] {
            for (size_t i = next++; i < batch; i = next++)
                outcomes[i] = SolveOne(kind, deals.empty() ? nullptr : &deals[i], options);
        };
        std::vector<std::thread> workers;
        for (int32_t t = 1; t < run.Threads; ++t)
            workers.emplace_back(work);
        work();
        for (std::thread& worker : workers)
            worker.join();
        for (const DealOutcome& outcome : outcomes) {
            ++tally.Deals;
            tally.Solvable += outcome.Outcome == SolverOutcome::Solvable;
            tally.Unsolvable += outcome.Outcome == SolverOutcome::Unsolvable;
            tally.Unknown += outcome.Outcome == SolverOutcome::Unknown;
            tally.Replayed += outcome.Replayed;
            tally.SolveSeconds += outcome.Seconds;
        }
        done += static_cast<int64_t>(batch);
    }
    tally.WallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return tally;
}

// The Wilson score interval of a share at 95 %: low and high, as fractions.
std::pair<double, double> Wilson(int64_t hits, int64_t total)
{
    const double z = 1.959964;
    const double n = static_cast<double>(total);
    const double p = static_cast<double>(hits) / n;
    const double denominator = 1 + z * z / n;
    const double centre = (p + z * z / (2 * n)) / denominator;
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / denominator;
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string Percent(int64_t part, int64_t total)
{
    return fmt::format("{:.2f}%", 100.0 * static_cast<double>(part) / static_cast<double>(total));
}

void PrintRow(const char* kind, const Tally& tally)
{
    const auto [low, high] = Wilson(tally.Solvable, tally.Deals);
    fmt::print("{:<8} {:>6} {:>9} {:>8} {:>17} {:>10} {:>8} {:>9.1f} {:>12.1f}", kind, tally.Deals, tally.Solvable,
        Percent(tally.Solvable, tally.Deals), fmt::format("[{:.2f}, {:.2f}]%", 100 * low, 100 * high),
        Percent(tally.Unsolvable, tally.Deals), Percent(tally.Unknown, tally.Deals),
        static_cast<double>(tally.Deals) / tally.WallSeconds, static_cast<double>(tally.Deals) / tally.SolveSeconds);
    if (tally.Replayed > 0)
        fmt::print("   own solution wins: {}/{}", tally.Replayed, tally.Deals);
    fmt::print("\n");
}

} // namespace

void RunSolveStats(const SolveRun& run)
{
    klondike::SolverOptions options;
    if (run.NodeLimit > 0)
        options.NodeLimit = run.NodeLimit;
    fmt::print("solver: node limit {} per deal, {} threads on {} processors\n", options.NodeLimit, run.Threads,
        std::max(1u, std::thread::hardware_concurrency()));
    fmt::print("{:<8} {:>6} {:>9} {:>8} {:>17} {:>10} {:>8} {:>9} {:>12}\n", "kind", "deals", "solvable", "share",
        "95% interval", "unsolvable", "unknown", "deals/s", "deals/s/core");
    PrintRow("random", SolveKind(Kind::Random, run, options));
    PrintRow("winning", SolveKind(Kind::Winning, run, options));
    PrintRow("proven", SolveKind(Kind::Proven, run, options));
}

} // namespace dealstats
