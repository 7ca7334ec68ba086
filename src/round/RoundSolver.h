#pragma once

#include "data/ComponentSingleton.h"
#include "logic/DealPreparer.h"
#include "logic/GameCardMove.h"
#include "logic/GameState.h"
#include "logic/solver/SolverHintService.h"
#include "logic/solver/SolverMove.h"
#include "round/RoundSources.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace klondike {

class RoundController;

// The solver behind the round of the game scene. Its winnable deals are proven winnable: a DealPreparer
// makes and proves them on a thread of its own while the player plays, so a new one is there at once.
// Its hint is the next move of a solution from the round's position whenever the background solver has
// one, else GameHints' hint. The hint is not ready while the background solver works on the position:
// the round controller then waits a moment for the report (RoundController::LongestHintWait), frames
// running on; nothing here ever waits for the solving thread.
//
// The round controller reaches it through RoundSources: Sources() is put in place once at start-up, and
// its functions use the scene's RoundSolver while one lives, the rules' own otherwise. A RoundSolver
// starts the threads for what the sources in use ask of it and no others, and stops them when the
// scene ends: a solve in progress is abandoned, nothing outlives the scene.
//
// After every change of the round (each time the card views are sent to their places: moves, draws,
// undo, replay, a new deal, a resume) the position goes to the background solver. A solve that settles
// is reported on the main thread through MainThread, and is taken only while the round still shows the
// position it was made for; a report for any other position is dropped. Main thread only.
class RoundSolver : public ComponentSingleton<RoundSolver> {
public:
    // The longest the table waits for a proven deal when none is ready yet (the very first start, or a
    // quick run of new games). The preparer proves one in tens of milliseconds as a rule; waiting longer
    // means the solver is failing, and the deal is then made by the rules alone, unproven, and logged.
    static constexpr std::chrono::milliseconds LongestDealWait{1500};
    // Proven deals kept ready, so that two new games in quick succession both start at once.
    static constexpr int32_t DealsReady = 2;
    // The most positions the background solve of a round's position may visit. Of 9,731 positions that
    // players reach off a solution (bench_HintSolve with 2,000 deals) 99.91 in a hundred settle within
    // 96 thousand, 99.97 within this limit and all within 200 thousand. A position that the limit leaves
    // unsettled gets GameHints' hint. The limit is what bounds the solve's memory: its table of positions
    // takes 4 MB at most (6 MB while it grows), where 500 thousand would take 16 MB (24 MB).
    static constexpr int64_t HintNodeLimit = 192'000;

    // Proven winnable deals and solver hints for the round controller.
    static RoundSources Sources();

    // A proven winnable deal (see LongestDealWait); its solution is taken as known for the hints.
    GameState NewWinning();
    // The solver's next move for `state` when it has one, else GameHints' hint. None also when the
    // solution turns the waste over: the round controller does that itself when the hint is none and only
    // the turn is left. Never waits.
    std::optional<GameCardMove> NextHint(const GameState& state) const;
    // `state` is the round's position and the background solver works on it: its report is not in yet.
    bool IsSolving(const GameState& state) const;
    // The solution's next move from `state`, when the solver's report for this very position is in.
    std::optional<SolverMove> SolverHint(const GameState& state) const;

    // What the hints know of the round's position now: Solved once the solution's move is in, Solving
    // while it is not yet (the solve runs, or its report is on its way), Lost or Unknown as reported.
    // Idle when no solver runs.
    SolverHintService::Status SolverStatus() const;
    // The solver's report for `state`, the round's position, is in and proves it lost. Never true for a
    // position left unsettled, nor before its report arrives.
    bool IsProvenLost(const GameState& state) const;
    // A solution from `state` is known (the deal's own, or one found for a position of the round).
    bool IsKnownWinnable(const GameState& state) const;
    // A solve of `state` proved it lost (the round's position now or an earlier one).
    bool IsKnownLost(const GameState& state) const;
    // Takes a solution found elsewhere as known, so the hints follow it from `start` without a solve.
    void Learn(const GameState& start, const std::vector<SolverMove>& solution);

    // Waits until the background solver has settled the position it was given last (its report is then
    // queued for the main thread); false when `timeout` passed first or no solver runs. For tests.
    bool WaitForSolver(std::chrono::milliseconds timeout) const;
    // Reports dropped because the round had moved on from their position.
    int32_t DroppedReports() const { return dropped; }
    // A proven deal is ready: NewWinning starts it at once.
    bool HasReadyDeal() const { return preparer && preparer->HasReady(); }
    // The number of proven deals taken from the preparer, and of deals made without one in time.
    int32_t ProvenDealsTaken() const { return provenTaken; }
    int32_t UnprovenDeals() const { return unproven; }

protected:
    void OnInitSingleton() override;
    void Start() override;
    void OnDestroySingleton() override;

private:
    // What the main thread knows of one position's solve.
    struct Report {
        std::string Position;           // PositionText
        std::optional<SolverMove> Next; // the solution's move from there; none when lost or unsettled
        SolverHintService::Status Outcome = SolverHintService::Status::Unknown;
    };

    void PositionChanged();
    void Receive(const SolverHintService::Settled& settled);

    std::unique_ptr<DealPreparer> preparer;
    std::unique_ptr<SolverHintService> hints;
    // Reports queued on the main thread reach this object only while it lives: they hold a weak pointer.
    std::shared_ptr<RoundSolver*> self;
    engine::Ref<RoundController> round;
    engine::Subscription moveSubscription;
    std::string position;          // PositionText of the round's position as last handed over
    std::optional<Report> known;   // the report for `position`, once it is in
    int32_t dropped = 0;
    int32_t provenTaken = 0;
    int32_t unproven = 0;
};

} // namespace klondike
