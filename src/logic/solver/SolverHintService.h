#pragma once

#include "engine/base/compat/StopToken.h"
#include "logic/GameState.h"
#include "logic/solver/Solver.h"
#include "logic/solver/SolverMove.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace klondike {

// Solves the running round in the background so that the hint button can offer a move that leads to a
// win. The round hands over its position after every move; a new position supersedes the one being
// solved. The hint is the next move of the solution when the position asked about lies on it (so
// following the hints needs no new solve), and none otherwise: still solving, lost, or not settled
// within the node limit; the caller then falls back to GameHints. Safe from any thread; the
// destructor stops the thread promptly.
//
// A listener, when given, hears of every solve that settles (on the solving thread, outside the lock):
// the position's text, its outcome and, when solved, the move to make there. It hears nothing of a
// solve that was abandoned, nor of positions that Submit finds known already.
class SolverHintService {
public:
    enum class Status {
        Idle,     // nothing handed over yet
        Solving,  // the position asked about is being solved
        Solved,   // a solution passes through it
        Lost,     // proven lost
        Unknown,  // not settled within the node limit, or not the position handed over last
    };

    struct Settled {
        std::string Position;           // PositionText of the position solved
        Status Outcome = Status::Unknown; // Solved, Lost or Unknown
        std::optional<SolverMove> Next; // when Solved: the solution's move from there
    };
    using Listener = std::function<void(const Settled&)>;

    explicit SolverHintService(SolverOptions settings = {}, Listener listener = {});
    ~SolverHintService();
    SolverHintService(const SolverHintService&) = delete;
    SolverHintService& operator=(const SolverHintService&) = delete;

    // The round's position after a move, or at the start of a round. Copied; returns at once: true when
    // the position is settled already (on a known solution, or its outcome known), so no listener call
    // will come for it; false when it is being solved.
    bool Submit(const GameState& state);

    // Takes a solution found elsewhere (a proven deal's own) as known: every position on it gets its
    // next move, so hints along it need no solve.
    void Teach(const GameState& start, const std::vector<SolverMove>& solution);

    // The solution's next move from exactly this position, if one is known.
    std::optional<SolverMove> Hint(const GameState& state) const;
    Status StatusOf(const GameState& state) const;

    // Waits until the last position handed over is settled (solved, lost or unknown); false when
    // `timeout` passed first. For tests and tools.
    bool WaitUntilSettled(std::chrono::milliseconds timeout) const;

private:
    void Work(std::stop_token stop);
    // Takes a finished solve of `position` (its text) into the known solution. Under the lock.
    void Learn(const GameState& start, const std::string& position, const SolverResult& result);
    // Every position on the solution from `start` gets its next move. Under the lock.
    void LearnPath(const GameState& start, const std::vector<SolverMove>& solution);

    const SolverOptions options;
    const Listener listener;
    mutable std::mutex mutex;
    mutable std::condition_variable_any changed;
    std::optional<GameState> pending;     // handed over, not yet being solved
    std::string latest;                   // text of the position handed over last
    std::optional<std::stop_source> running; // the solve under way, to be abandoned when superseded
    std::string runningPosition;          // text of the position being solved
    bool settled = true;                  // the latest position is solved, lost or unknown
    // The known solution: the text of each position on it and the move to make there.
    std::unordered_map<std::string, SolverMove> nextMove;
    std::unordered_map<std::string, Status> outcomes; // settled positions that are not on a solution
    std::jthread worker; // last: starts once everything above exists, and is joined first
};

} // namespace klondike
