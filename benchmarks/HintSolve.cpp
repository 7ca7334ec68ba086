// How long the hint's background solve takes for the positions a player reaches: proven winnable deals
// played along their solution, left at some point by one legal move of the player's own choosing (a
// random one among those the solution does not make there), then solved as the hint service solves them.
// Reports the median, 90th and 99th percentile and the slowest solve, with the share of solves settled
// within 100 and 250 ms and the share that ends lost or unsettled. This is what the hint button's wait
// for a solve in progress is weighed against. The positions each settled solve visited give the share
// that smaller node limits would still settle, RoundSolver::HintNodeLimit among them.
#include "engine/base/Random.h"
#include "logic/GameCommon.h"
#include "logic/GameRules.h"
#include "logic/WinnableDeal.h"
#include "logic/solver/Solver.h"
#include "round/RoundSolver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using klondike::Card;
using klondike::ContainerRef;
using klondike::GameRules;
using klondike::GameState;
using klondike::SolverMove;

constexpr int Deals = 100;
constexpr int DeparturesPerDeal = 5;

// Every move a player can make in `state`: the draw, the turn of the waste, and each card that can be
// picked up to each of its destinations.
std::vector<SolverMove> PlayerMoves(const GameState& state)
{
    std::vector<SolverMove> moves;
    auto addCard = [&](Card card) {
        for (ContainerRef to : GameRules::GetPossibleDestinations(state, card))
            moves.push_back(SolverMove::Move(card, to));
    };
    if (state.Hand.Count() > 0)
        addCard(state.Hand.PeekLast());
    else if (state.Waste.Count() > 0)
        moves.push_back(SolverMove::Reset());
    if (state.Waste.Count() > 0)
        addCard(state.Waste.PeekLast());
    for (const auto& foundation : state.Foundations)
        if (foundation.Count() > 0)
            addCard(foundation.PeekLast());
    for (const auto& column : state.Tableau)
        for (int i = klondike::GameCommon::GetFirstOpen(state, column); i >= 0 && i < column.Count(); ++i)
            addCard(column[i]);
    return moves;
}

void HintSolveAfterAMoveOffTheSolution(benchmark::State& state)
{
    engine::Random::Seed(11);
    std::vector<double> milliseconds;
    std::vector<int64_t> nodes; // of the solves that settled
    int settledLost = 0;
    int unsettled = 0;
    for (auto _ : state) {
        for (int deal = 0; deal < Deals; ++deal) {
            const klondike::WinnableDealResult dealt = klondike::WinnableDeal::Make();
            if (!dealt.Proven)
                continue;
            const int length = static_cast<int>(dealt.Solution.size());
            for (int departure = 0; departure < DeparturesPerDeal; ++departure) {
                // Somewhere in the first four fifths of the solution, where the game is still open.
                const int at = engine::Random::Range(0, std::max(1, length * 4 / 5));
                GameState position = dealt.Deal;
                for (int i = 0; i < at; ++i)
                    dealt.Solution[static_cast<size_t>(i)].ApplyTo(position);
                std::vector<SolverMove> others = PlayerMoves(position);
                std::erase(others, dealt.Solution[static_cast<size_t>(at)]);
                if (others.empty())
                    continue;
                others[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(others.size())))].ApplyTo(position);

                const auto start = std::chrono::steady_clock::now();
                const klondike::SolverResult result = klondike::Solver::Solve(position);
                milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                if (result.Outcome != klondike::SolverOutcome::Unknown)
                    nodes.push_back(result.Nodes);
                settledLost += result.Outcome == klondike::SolverOutcome::Unsolvable ? 1 : 0;
                unsettled += result.Outcome == klondike::SolverOutcome::Unknown ? 1 : 0;
            }
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto share = [&](double limit) {
        const auto within = std::upper_bound(milliseconds.begin(), milliseconds.end(), limit) - milliseconds.begin();
        return static_cast<double>(within) / static_cast<double>(milliseconds.size());
    };
    const auto percentile = [&](double p) {
        return milliseconds[std::min(milliseconds.size() - 1, static_cast<size_t>(p * static_cast<double>(milliseconds.size())))];
    };
    state.counters["solves"] = static_cast<double>(milliseconds.size());
    state.counters["median_ms"] = percentile(0.5);
    state.counters["p90_ms"] = percentile(0.9);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["worst_ms"] = milliseconds.back();
    state.counters["within_100ms"] = share(100);
    state.counters["within_250ms"] = share(250);
    state.counters["lost"] = static_cast<double>(settledLost) / static_cast<double>(milliseconds.size());
    state.counters["unsettled"] = static_cast<double>(unsettled) / static_cast<double>(milliseconds.size());
    // The positions a solve needed: the share of all solves that a smaller node limit would still settle.
    std::sort(nodes.begin(), nodes.end());
    const auto settledWithin = [&](int64_t limit) {
        const auto within = std::upper_bound(nodes.begin(), nodes.end(), limit) - nodes.begin();
        return static_cast<double>(within) / static_cast<double>(milliseconds.size());
    };
    state.counters["settled_p99_nodes"] = static_cast<double>(nodes[std::min(nodes.size() - 1, nodes.size() * 99 / 100)]);
    state.counters["settled_worst_nodes"] = static_cast<double>(nodes.back());
    for (const int64_t limit : {50'000, 100'000, 250'000, 1'000'000})
        state.counters["within_" + std::to_string(limit / 1000) + "k_nodes"] = settledWithin(limit);
    state.counters["within_hint_node_limit"] = settledWithin(klondike::RoundSolver::HintNodeLimit);
}
BENCHMARK(HintSolveAfterAMoveOffTheSolution)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
