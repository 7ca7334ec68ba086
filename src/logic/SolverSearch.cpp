#include "logic/SolverSearch.h"

#include "logic/SolverMoves.h"
#include "logic/SolverOffers.h"
#include "logic/SolverReach.h"

namespace klondike::solver {

namespace {

// How often the stop request is looked at, in positions.
constexpr int64_t StopPollInterval = 4096;

} // namespace

SolverSearch::SolverSearch(const Layout& layout, SolverOutline& outline, uint64_t salt, int64_t nodeBudget, std::stop_token stop)
    : layout(layout), outline(outline), salt(salt), nodeBudget(nodeBudget), stop(std::move(stop))
{
}

SearchEnd SolverSearch::Run(const Position& start)
{
    Position root = start;
    table.Insert(KeyOf(root));
    nodes = 1;
    Enter(root);

    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.NextStep == frame.EndStep) {
            steps.resize(frame.FirstStep);
            frames.pop_back();
            continue;
        }
        const Step step = steps[frame.NextStep++];
        path.resize(frame.PathLength);
        Position child = frame.Here;
        if (!child.Apply(step, layout)) {
            exact = false; // a column too long for the picture: this branch goes unexplored
            continue;
        }
        path.push_back(step);
        SendSafeCardsHome(child, layout, path);
        if (child.IsWon() || FinishOpenGame(child, layout, path))
            return SearchEnd::Won;
        if (!table.Insert(KeyOf(child)))
            continue;
        if (++nodes >= nodeBudget)
            return SearchEnd::OutOfNodes;
        if (nodes % StopPollInterval == 0 && stop.stop_requested())
            return SearchEnd::Stopped;
        if (!outline.CanWin(child) || !EveryCardCanGoHome(child, layout))
            continue; // lost: nothing below can win
        Enter(child);
    }
    return SearchEnd::Exhausted;
}

void SolverSearch::Enter(const Position& position)
{
    const size_t first = steps.size();
    GenerateSteps(position, layout, salt, steps);
    frames.push_back(Frame{position, first, first, steps.size(), path.size()});
}

} // namespace klondike::solver
