#pragma once

// One depth-first search of the solver, from a position to a win, over positions not yet seen. Internal
// to the solver.

#include "logic/SolverOutline.h"
#include "logic/SolverPosition.h"
#include "logic/SolverTable.h"

#include <cstdint>
#include <stop_token>
#include <vector>

namespace klondike::solver {

enum class SearchEnd {
    Won,       // Path() leads to a won game
    Exhausted, // every position reachable with the moves offered was seen: the game cannot be won
    OutOfNodes,
    Stopped,
};

class SolverSearch {
public:
    // `salt` orders moves that rank alike (see GenerateSteps); `nodeBudget` bounds the positions
    // visited. The layout and the outline must outlive the search.
    SolverSearch(const Layout& layout, SolverOutline& outline, uint64_t salt, int64_t nodeBudget, std::stop_token stop);

    SearchEnd Run(const Position& start);

    // The steps from `start` to the won game (after Won), safe moves home included.
    const std::vector<Step>& Path() const { return path; }
    int64_t Nodes() const { return nodes; }
    // False when some move could not be represented (a column too long): Exhausted then proves nothing.
    bool Exact() const { return exact; }

private:
    // One position on the way and the moves from it still to try (a range of `steps`).
    struct Frame {
        Position Here;
        size_t FirstStep = 0;
        size_t NextStep = 0;
        size_t EndStep = 0;
        size_t PathLength = 0; // steps of `path` that lead to this position
    };

    void Enter(const Position& position);

    const Layout& layout;
    SolverOutline& outline;
    uint64_t salt;
    int64_t nodeBudget;
    std::stop_token stop;

    SolverTable table;
    std::vector<Frame> frames;
    std::vector<Step> steps;
    std::vector<Step> path;
    int64_t nodes = 0;
    bool exact = true;
};

} // namespace klondike::solver
