#include "logic/solver/Solver.h"

#include "engine/base/Log.h"
#include "logic/solver/SolverMoves.h"
#include "logic/solver/SolverOutline.h"
#include "logic/solver/SolverPosition.h"
#include "logic/solver/SolverReplay.h"
#include "logic/solver/SolverSearch.h"

#include <algorithm>
#include <optional>

namespace klondike {

std::string_view ToString(SolverOutcome outcome)
{
    switch (outcome) {
    case SolverOutcome::Solvable:
        return "Solvable";
    case SolverOutcome::Unsolvable:
        return "Unsolvable";
    case SolverOutcome::Unknown:
        return "Unknown";
    }
    return {};
}

namespace {

using namespace solver;

// Depth-first search either finds a win within a few dozen positions or wanders into a lost region that
// can take millions to leave; which of the two happens depends on the order of the moves. So the solve
// is a series of searches, each with its own shuffled order and half as many nodes again as the one
// before, the last with what is left of the node limit. They share one table, so a region one of them
// proved lost the next skips: the lost deals lose little by the restarts (a search that runs out of
// positions is a proof that none wins), while the hard winnable deals get many more chances at a lucky
// order. (Measured on 4,000 random deals: the winnable ones took 15 % fewer positions in all than with
// searches that double from 500, and the lost ones no more.)
constexpr int64_t FirstSearchNodes = 100;

constexpr int64_t NextBudget(int64_t budget) { return budget + budget / 2; }

int32_t CardsHeld(const GameState& state)
{
    int32_t count = state.Hand.Count() + state.Waste.Count();
    for (const CardPile& pile : state.Foundations)
        count += pile.Count();
    for (const CardPile& pile : state.Tableau)
        count += pile.Count();
    return count;
}

SolverResult Result(SolverOutcome outcome, int64_t nodes)
{
    SolverResult result;
    result.Outcome = outcome;
    result.Nodes = nodes;
    return result;
}

SolverResult Solved(const GameState& state, const std::vector<Step>& steps, int64_t nodes)
{
    std::optional<std::vector<SolverMove>> moves = ReplaySteps(state, steps);
    if (!moves) {
        engine::Log::Error("Solver: a solution did not replay through the rules");
        return Result(SolverOutcome::Unknown, nodes);
    }
    SolverResult result = Result(SolverOutcome::Solvable, nodes);
    result.Moves = std::move(*moves);
    return result;
}

} // namespace

SolverResult Solver::Solve(const GameState& state, const SolverOptions& options, std::stop_token stop)
{
    const engine::Result<CapturedPosition> capture = CapturePosition(state);
    if (!capture) {
        engine::Log::Error("Solver: cannot read the position: " + capture.error());
        return Result(SolverOutcome::Unknown, 0);
    }
    if (CardsHeld(state) != DeckSize)
        return Result(SolverOutcome::Unsolvable, 0); // a missing card never reaches its foundation
    const Layout& layout = capture->Fixed;
    Position root = capture->Start;

    std::vector<Step> opening;
    SendCardsHome(root, layout, opening);
    if (root.IsWon() || FinishOpenGame(root, layout, opening))
        return Solved(state, opening, 0);
    SolverOutline outline(layout, root);
    if (!outline.CanWin(root))
        return Result(SolverOutcome::Unsolvable, 0);

    // Every position has its own number in the table, so the limit stays below the numbers there are.
    const int64_t nodeLimit = std::min<int64_t>(options.NodeLimit, SolverSearch::Lost - 2);
    SolverTable table(static_cast<size_t>(nodeLimit)); // a position visited adds at most one key
    uint32_t firstNumber = SolverSearch::Unsearched + 1;
    bool exact = true;
    int64_t nodes = 0;
    int64_t budget = FirstSearchNodes;
    for (uint64_t attempt = 0; nodes < nodeLimit; ++attempt, budget = NextBudget(budget)) {
        if (stop.stop_requested())
            break;
        const int64_t left = nodeLimit - nodes;
        if (left < budget + NextBudget(budget))
            budget = left; // the last search (one that would leave too little for another joins it)
        SolverSearch search(layout, outline, table, firstNumber, attempt, budget, stop);
        const SearchEnd end = search.Run(root);
        nodes += search.Nodes();
        firstNumber = search.NextNumber();
        exact = exact && search.Exact();
        switch (end) {
        case SearchEnd::Won: {
            std::vector<Step> steps = opening;
            steps.insert(steps.end(), search.Path().begin(), search.Path().end());
            return Solved(state, steps, nodes);
        }
        case SearchEnd::Exhausted:
            return Result(exact ? SolverOutcome::Unsolvable : SolverOutcome::Unknown, nodes);
        case SearchEnd::Stopped:
            return Result(SolverOutcome::Unknown, nodes);
        case SearchEnd::OutOfNodes:
            break;
        }
    }
    return Result(SolverOutcome::Unknown, nodes);
}

} // namespace klondike
