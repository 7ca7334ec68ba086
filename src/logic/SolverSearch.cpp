#include "logic/SolverSearch.h"

#include "logic/SolverMoves.h"
#include "logic/SolverOffers.h"
#include "logic/SolverReach.h"

#include <algorithm>

namespace klondike::solver {

namespace {

// How often the stop request is looked at, in positions.
constexpr int64_t StopPollInterval = 4096;

} // namespace

SolverSearch::SolverSearch(const Layout& layout, SolverOutline& outline, SolverTable& table, uint32_t firstNumber,
    uint64_t salt, int64_t nodeBudget, std::stop_token stop)
    : layout(layout), outline(outline), table(table), firstNumber(firstNumber), nextNumber(firstNumber), salt(salt),
      nodeBudget(nodeBudget), stop(std::move(stop))
{
}

SearchEnd SolverSearch::Run(const Position& start)
{
    Position root = start;
    const PositionKey rootKey = KeyOf(root);
    bool added = false;
    uint32_t& rootMark = table.Find(rootKey, Unsearched, added);
    if (rootMark == Lost)
        return SearchEnd::Exhausted;
    rootMark = nextNumber;
    nodes = 1;
    Enter(root, rootKey, nextNumber++);

    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.NextStep == frame.EndStep) {
            Leave();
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
        const PositionKey key = KeyOf(child);
        uint32_t& mark = table.Find(key, Unsearched, added);
        if (mark == Lost)
            continue;
        if (mark >= firstNumber) { // entered by this search and not settled: part of a group
            frame.Lowest = std::min(frame.Lowest, mark);
            continue;
        }
        // New, or left unsettled by an earlier search: searched (again).
        if (++nodes >= nodeBudget)
            return SearchEnd::OutOfNodes;
        if (nodes % StopPollInterval == 0 && stop.stop_requested())
            return SearchEnd::Stopped;
        if (!outline.CanWin(child) || !EveryCardCanGoHome(child, layout)) {
            mark = Lost; // lost: nothing below can win
            continue;
        }
        mark = nextNumber;
        Enter(child, key, nextNumber++);
    }
    return SearchEnd::Exhausted;
}

void SolverSearch::Enter(const Position& position, const PositionKey& key, uint32_t number)
{
    const size_t first = steps.size();
    GenerateSteps(position, layout, salt, steps);
    frames.push_back(Frame{position, first, first, steps.size(), path.size(), group.size(), number, number});
    group.push_back(key);
}

void SolverSearch::Leave()
{
    const Frame& frame = frames.back();
    const uint32_t lowest = frame.Lowest;
    if (lowest == frame.Number) {
        bool added = false;
        for (size_t i = frame.GroupStart; i < group.size(); ++i)
            table.Find(group[i], Lost, added) = Lost;
        group.resize(frame.GroupStart);
    }
    steps.resize(frame.FirstStep);
    frames.pop_back();
    if (!frames.empty())
        frames.back().Lowest = std::min(frames.back().Lowest, lowest);
}

} // namespace klondike::solver
