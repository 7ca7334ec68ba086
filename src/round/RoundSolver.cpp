#include "round/RoundSolver.h"

#include "logic/GameHints.h"
#include "logic/GameRules.h"
#include "logic/PositionText.h"
#include "round/RoundController.h"
#include "services/MainThread.h"

#include "engine/base/Log.h"

#include <utility>

namespace klondike {
namespace {

using Status = SolverHintService::Status;

GameState ProvenDeal()
{
    if (RoundSolver* solver = RoundSolver::Instance())
        return solver->NewWinning();
    return GameRules::NewGameWinning();
}

std::optional<GameCardMove> SolverOrRulesHint(const GameState& state)
{
    if (const RoundSolver* solver = RoundSolver::Instance())
        return solver->NextHint(state);
    return GameHints::GetNextMove(state);
}

bool SolverHintReady(const GameState& state)
{
    const RoundSolver* solver = RoundSolver::Instance();
    return !solver || !solver->IsSolving(state);
}

using DealFunction = GameState (*)();
using HintFunction = std::optional<GameCardMove> (*)(const GameState&);

// Whether the round controller takes that source from here.
bool DealsWired()
{
    const DealFunction* deal = RoundSources::Current().NewWinning.target<DealFunction>();
    return deal && *deal == &ProvenDeal;
}

bool HintsWired()
{
    const HintFunction* hint = RoundSources::Current().NextHint.target<HintFunction>();
    return hint && *hint == &SolverOrRulesHint;
}

} // namespace

RoundSources RoundSolver::Sources()
{
    return {&ProvenDeal, {}, &SolverOrRulesHint, &SolverHintReady};
}

// ---- Scene lifetime -----------------------------------------------------------------------------------

void RoundSolver::OnInitSingleton()
{
    self = std::make_shared<RoundSolver*>(this);
    if (DealsWired())
        preparer = std::make_unique<DealPreparer>(WinnableDealOptions{}, DealsReady);
    if (HintsWired()) {
        // Runs on the solving thread: it only queues the report, which finds this object (or not) later.
        auto report = [alive = std::weak_ptr<RoundSolver*>(self)](const SolverHintService::Settled& settled) {
            MainThread::Run([alive, settled] {
                if (const std::shared_ptr<RoundSolver*> solver = alive.lock())
                    (*solver)->Receive(settled);
            });
        };
        hints = std::make_unique<SolverHintService>(SolverOptions{HintNodeLimit}, std::move(report));
    }
}

void RoundSolver::Start()
{
    if (!hints)
        return;
    RoundController* controller = RoundController::Instance();
    if (!controller)
        return;
    round = controller;
    moveSubscription = controller->OnMoveCardViews.SubscribeScoped([this] { PositionChanged(); });
    if (controller->HasRound()) // the round started before this component did
        PositionChanged();
}

void RoundSolver::OnDestroySingleton()
{
    self.reset(); // reports still queued are dropped
    // Each stops its thread, abandoning a solve under way, and waits for it.
    hints.reset();
    preparer.reset();
}

// ---- Deals --------------------------------------------------------------------------------------------

GameState RoundSolver::NewWinning()
{
    std::optional<WinnableDealResult> deal;
    if (preparer)
        deal = preparer->TakeWithin(LongestDealWait);
    if (!deal) {
        if (preparer)
            engine::Log::Error("RoundSolver: no proven deal ready in time; dealing one that is not proven");
        ++unproven;
        return GameRules::NewGameWinning();
    }
    ++provenTaken;
    if (deal->Proven && hints)
        hints->Teach(deal->Deal, deal->Solution);
    return std::move(deal->Deal);
}

// ---- Hints --------------------------------------------------------------------------------------------

void RoundSolver::PositionChanged()
{
    const RoundController* controller = round.Get();
    if (!controller || !hints)
        return;
    const GameState& state = controller->State;
    std::string text = PositionText(state);
    if (text == position && known)
        return; // the same position shown again (a turn of the screen, say)
    position = std::move(text);
    known.reset();
    // A position the service knows already is settled at once, and no report will come for it. Any other
    // is known only once its report arrives, however quickly its solve ends: the hints then see one order
    // of events, whatever the threads do.
    if (hints->Submit(state))
        known = Report{position, hints->Hint(state), hints->StatusOf(state)};
}

void RoundSolver::Receive(const SolverHintService::Settled& settled)
{
    if (settled.Position != position) {
        ++dropped;
        return;
    }
    known = Report{settled.Position, settled.Next, settled.Outcome};
}

std::optional<SolverMove> RoundSolver::SolverHint(const GameState& state) const
{
    if (!known || !known->Next || known->Position != PositionText(state))
        return std::nullopt;
    return known->Next;
}

bool RoundSolver::IsSolving(const GameState& state) const
{
    return hints && !known && !position.empty() && PositionText(state) == position;
}

std::optional<GameCardMove> RoundSolver::NextHint(const GameState& state) const
{
    std::optional<SolverMove> move = SolverHint(state);
    // A solve that settled just now is known on the solving thread before its report comes.
    if (!move && hints)
        move = hints->Hint(state);
    if (move) {
        if (move->Type == SolverMoveType::ResetHand)
            return std::nullopt;
        return GameCardMove(move->Card, move->To);
    }
    return GameHints::GetNextMove(state);
}

SolverHintService::Status RoundSolver::SolverStatus() const
{
    if (!hints || position.empty())
        return Status::Idle;
    return known ? known->Outcome : Status::Solving;
}

bool RoundSolver::IsProvenLost(const GameState& state) const
{
    return known && known->Outcome == Status::Lost && known->Position == PositionText(state);
}

bool RoundSolver::IsKnownWinnable(const GameState& state) const
{
    return hints && hints->StatusOf(state) == Status::Solved;
}

bool RoundSolver::IsKnownLost(const GameState& state) const
{
    return hints && hints->StatusOf(state) == Status::Lost;
}

void RoundSolver::Learn(const GameState& start, const std::vector<SolverMove>& solution)
{
    if (hints)
        hints->Teach(start, solution);
}

bool RoundSolver::WaitForSolver(std::chrono::milliseconds timeout) const
{
    return hints && hints->WaitUntilSettled(timeout);
}

} // namespace klondike
