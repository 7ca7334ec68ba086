#pragma once

#include "logic/GameState.h"
#include "logic/solver/Solver.h"
#include "logic/solver/SolverMove.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace klondike {

// The earlier positions of a round, reached by taking back its steps one by one: each with the number
// of steps taken back to reach it, latest first. A position met again further back (a pass through the
// stock returns to one) is listed once, at its latest place; so is none equal to the round's own.
struct EarlierPosition {
    int32_t StepsBack = 0;
    GameState Position; // the piles only, without the history
};
std::vector<EarlierPosition> EarlierPositions(const GameState& round);

// Solves earlier positions of a round, latest first, on a thread of its own, until one is proven
// winnable; the listener hears once, on that thread, which one it was (with its solution) or that none
// within the node limit was. A position left unsettled by the limit is passed over like a lost one:
// only a proof counts. The destructor abandons the solve under way and waits for the thread.
class WinnableAncestorSearch {
public:
    struct Found {
        int32_t StepsBack = 0;
        GameState Position;               // the piles only
        std::vector<SolverMove> Solution; // from that position to the win
    };
    // Found, or none when no position was proven winnable.
    using Listener = std::function<void(const std::optional<Found>&)>;

    WinnableAncestorSearch(std::vector<EarlierPosition> positions, SolverOptions options, Listener listener);
    ~WinnableAncestorSearch();
    WinnableAncestorSearch(const WinnableAncestorSearch&) = delete;
    WinnableAncestorSearch& operator=(const WinnableAncestorSearch&) = delete;

    // Waits until the listener has been called; false when `timeout` passed first. For tests.
    bool WaitUntilDone(std::chrono::milliseconds timeout) const;

private:
    void Work(std::stop_token stop);

    const std::vector<EarlierPosition> positions;
    const SolverOptions options;
    const Listener listener;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool done = false;
    std::jthread worker; // last: starts once everything above exists, and is joined first
};

} // namespace klondike
