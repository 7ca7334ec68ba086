/*
 * One worker thread solves positions one at a time, and two maps keyed by position text remember
 * the results. Submit answers from the maps, or leaves the position in `pending` and asks the
 * running solve to stop. Work takes it from there, solves with the lock released, stores the
 * result through Learn, tells the listener and then wakes the waiters. Teach adds a ready solution
 * to the same maps, which Hint and StatusOf read. The mutex guards the maps and the fields that
 * describe the pending, running and latest positions.
 */
#include "logic/solver/SolverHintService.h"

#include "logic/GameRules.h"
#include "logic/PositionText.h"

namespace klondike {

namespace {

// Known positions kept before the memory is cleared: some dozens of solutions.
constexpr size_t MaxKnownPositions = 20'000;

// The piles of a state without its history, which the solver does not need.
GameState PositionOf(const GameState& state)
{
    GameState position;
    position.WinningDeal = state.WinningDeal;
    position.Foundations = state.Foundations;
    position.Tableau = state.Tableau;
    position.Hand = state.Hand;
    position.Waste = state.Waste;
    position.OpenCards = state.OpenCards;
    return position;
}

SolverHintService::Settled SettledOf(std::string position, const SolverResult& result)
{
    SolverHintService::Settled settled{std::move(position), SolverHintService::Status::Unknown, std::nullopt};
    if (result.Outcome == SolverOutcome::Solvable) {
        settled.Outcome = SolverHintService::Status::Solved;
        // A solution without moves leaves Next empty although the status is Solved.
        if (!result.Moves.empty())
            settled.Next = result.Moves.front();
    } else if (result.Outcome == SolverOutcome::Unsolvable) {
        settled.Outcome = SolverHintService::Status::Lost;
    }
    return settled;
}

} // namespace

SolverHintService::SolverHintService(SolverOptions settings, Listener onSettled)
    : options(settings), listener(std::move(onSettled)), worker([this](std::stop_token stop) { Work(stop); })
{
}

SolverHintService::~SolverHintService()
{
    worker.request_stop();
    {
        std::lock_guard lock(mutex);
        if (running)
            running->request_stop();
    }
    changed.notify_all();
}

bool SolverHintService::Submit(const GameState& state)
{
    GameState position = PositionOf(state);
    std::string text = PositionText(position);
    const bool finished = GameRules::IsGameFinished(position);
    bool knownAlready = false;
    {
        std::lock_guard lock(mutex);
        latest = text;
        // A solve already asked to stop does not count, since it may end without a result; the
        // position is then queued again.
        if (running && !running->stop_requested() && runningPosition == text) {
            pending.reset(); // being solved already
            return false;
        }
        if (running)
            running->request_stop(); // superseded
        knownAlready = finished || nextMove.contains(text) || outcomes.contains(text);
        if (knownAlready) {
            pending.reset();
            settled = true;
        } else {
            // Replaces a position still waiting, so after quick moves A, B, C only C may be left
            // to solve.
            pending = std::move(position);
            settled = false;
        }
    }
    changed.notify_all();
    return knownAlready;
}

void SolverHintService::Teach(const GameState& start, const std::vector<SolverMove>& solution)
{
    if (solution.empty())
        return;
    const GameState position = PositionOf(start);
    const std::string text = PositionText(position);
    {
        std::lock_guard lock(mutex);
        // The new solution is counted before it is stored: 19,950 known positions and 100 moves
        // exceed 20,000, so both maps are emptied first. Positions already known are counted
        // twice, which only clears earlier.
        if (nextMove.size() + outcomes.size() + solution.size() > MaxKnownPositions) {
            nextMove.clear();
            outcomes.clear();
        }
        LearnPath(position, solution);
        if (text == latest) { // handed over already: no solve is needed any more
            pending.reset();
            if (running && runningPosition == text)
                running->request_stop();
            settled = true;
        }
    }
    changed.notify_all();
}

std::optional<SolverMove> SolverHintService::Hint(const GameState& state) const
{
    const std::string text = PositionText(state);
    std::lock_guard lock(mutex);
    const auto known = nextMove.find(text);
    if (known == nextMove.end())
        return std::nullopt;
    return known->second;
}

SolverHintService::Status SolverHintService::StatusOf(const GameState& state) const
{
    const std::string text = PositionText(state);
    const bool finished = GameRules::IsGameFinished(state);
    std::lock_guard lock(mutex);
    // A finished game has no next move and so no entry in nextMove; it is recognised by the rules
    // instead.
    if (finished || nextMove.contains(text))
        return Status::Solved;
    if (const auto known = outcomes.find(text); known != outcomes.end())
        return known->second;
    if (latest.empty())
        return Status::Idle;
    return text == latest && !settled ? Status::Solving : Status::Unknown;
}

bool SolverHintService::WaitUntilSettled(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [this] { return settled; });
}

void SolverHintService::Work(std::stop_token stop)
{
    while (true) {
        GameState job;
        std::string text;
        // Made anew for each job, because a stop request cannot be taken back.
        std::stop_source source;
        {
            std::unique_lock lock(mutex);
            if (!engine::WaitUnlessStopped(changed, lock, stop, [this] { return pending.has_value(); }))
                return; // the service is closing
            job = std::move(*pending);
            pending.reset();
            text = PositionText(job);
            running = source; // shares the stop state with `source`
            runningPosition = text;
        }
        // Passes the thread's stop on to the solve, at once if it was requested before this line.
        // Declared after `source`, it is destroyed first and never refers to a dead one.
        const std::stop_callback closing(stop, [&source] { source.request_stop(); });
        const SolverResult result = Solver::Solve(job, options, source.get_token());
        // A solve cut short says nothing; a finished one is worth keeping even when superseded.
        const bool finished = result.Outcome != SolverOutcome::Unknown || !source.stop_requested();
        {
            std::lock_guard lock(mutex);
            running.reset();
            runningPosition.clear();
            if (finished)
                Learn(job, text, result);
        }
        // Heard before the waiters below are woken, so a waiter finds whatever the listener passed on.
        if (finished && listener)
            listener(SettledOf(text, result));
        {
            std::lock_guard lock(mutex);
            // If B was handed over while A was being solved, the end of A leaves `settled` false
            // and waiters go on waiting for B.
            if (text == latest)
                settled = true;
        }
        changed.notify_all();
    }
}

void SolverHintService::Learn(const GameState& start, const std::string& position, const SolverResult& result)
{
    // Checks only what is stored already, so a long solution may take the maps past the limit
    // until the next call.
    if (nextMove.size() + outcomes.size() > MaxKnownPositions) {
        nextMove.clear();
        outcomes.clear();
    }
    if (result.Outcome != SolverOutcome::Solvable) {
        // Unknown is kept as well, so handing over the same position again does not repeat the
        // solve while the entry lasts.
        outcomes[position] = result.Outcome == SolverOutcome::Unsolvable ? Status::Lost : Status::Unknown;
        return;
    }
    LearnPath(start, result.Moves);
}

void SolverHintService::LearnPath(const GameState& start, const std::vector<SolverMove>& solution)
{
    GameState state = start;
    for (const SolverMove& move : solution) {
        // Stored before the move is applied, since the key is the position the move is made from.
        // Three moves give three entries, and the final position gets none.
        nextMove[PositionText(state)] = move;
        move.ApplyTo(state);
    }
}

} // namespace klondike
