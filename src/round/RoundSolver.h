#pragma once

#include "data/ComponentSingleton.h"
#include "logic/DealPreparer.h"
#include "logic/GameCardMove.h"
#include "logic/GameState.h"
#include "logic/SolverHintService.h"
#include "logic/SolverMove.h"
#include "round/RoundSources.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace klondike {

class RoundController;

// The solver behind the round of the game scene. Its winnable deals are proven winnable: a DealPreparer
// makes and proves them on a thread of its own while the player plays, so a new one is there at once.
// Its hint is the next move of a solution from the round's position whenever the background solver has
// one, else GameHints' hint; a hint asked for while the position is still being solved waits a moment
// for the answer (LongestHintWait).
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
    // The longest a hint waits for the solve of the round's position when it is still running. Nearly
    // every position a player reaches is solved within a millisecond and all but about one in a hundred
    // within a tenth of a second, so the wait is rarely felt; it spares the player a hint by the rules
    // of thumb, which may lead into a dead end, a moment before the solver's answer.
    static constexpr std::chrono::milliseconds LongestHintWait{250};

    // Proven winnable deals and solver hints for the round controller.
    static RoundSources Sources();

    // A proven winnable deal (see LongestDealWait); its solution is taken as known for the hints.
    GameState NewWinning();
    // The solver's next move for `state` when it has one (waiting for a solve of `state` still under way,
    // see LongestHintWait), else GameHints' hint. None also when the solution turns the waste over: the
    // round controller does that itself when the hint is none and only the turn is left.
    std::optional<GameCardMove> NextHint(const GameState& state) const;
    // The solution's next move from `state`, when the solver's report for this very position is in.
    std::optional<SolverMove> SolverHint(const GameState& state) const;

    // What the hints know of the round's position now: Solved once the solution's move is in, Solving
    // while it is not yet (the solve runs, or its report is on its way), Lost or Unknown as reported.
    // Idle when no solver runs.
    SolverHintService::Status SolverStatus() const;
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
    // The solution's move from `state` as the solving thread knows it, once its solve has settled or
    // LongestHintWait has passed; its report may still be on its way to the main thread.
    std::optional<SolverMove> AwaitSolverHint(const GameState& state) const;
    void Receive(const SolverHintService::Settled& settled);

    std::unique_ptr<DealPreparer> preparer;
    std::unique_ptr<SolverHintService> hints;
    // Reports queued on the main thread reach this object only while it lives: they hold a weak pointer.
    std::shared_ptr<RoundSolver*> self;
    engine::Ref<RoundController> round;
    engine::EventToken moveSubscription;
    std::string position;          // PositionText of the round's position as last handed over
    std::optional<Report> known;   // the report for `position`, once it is in
    int32_t dropped = 0;
    int32_t provenTaken = 0;
    int32_t unproven = 0;
};

} // namespace klondike
