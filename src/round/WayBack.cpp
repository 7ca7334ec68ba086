#include "round/WayBack.h"

#include "logic/PositionText.h"
#include "round/RoundController.h"
#include "round/RoundSolver.h"
#include "services/GameAnalytics.h"
#include "services/MainThread.h"

#include <utility>
#include <vector>

namespace klondike {

void WayBack::OnInitSingleton()
{
    self = std::make_shared<WayBack*>(this);
}

void WayBack::Start()
{
    RoundController* controller = RoundController::Instance();
    if (!controller)
        return;
    round = controller;
    moveSubscription = controller->OnMoveCardViews.SubscribeScoped([this] { PositionChanged(); });
    if (controller->HasRound()) // the round started before this component did
        PositionChanged();
}

void WayBack::OnDestroySingleton()
{
    self.reset(); // reports still queued are dropped
    search.reset();
    realTime.reset();
}

void WayBack::Update()
{
    const RoundController* controller = round.Get();
    const RoundSolver* solver = RoundSolver::Instance();
    if (controller && solver && controller->HasRound() && status == Status::None && !controller->IsGameFinished()
        && solver->IsProvenLost(controller->State))
        BeginSearch();
    if (!SolverBusy())
        realTime.reset();
    else if (!realTime)
        realTime.emplace();
}

bool WayBack::SolverBusy() const
{
    const RoundSolver* solver = RoundSolver::Instance();
    return status == Status::Searching || (solver && solver->SolverStatus() == SolverHintService::Status::Solving);
}

void WayBack::PositionChanged()
{
    const RoundController* controller = round.Get();
    if (!controller)
        return;
    std::string text = PositionText(controller->State);
    if (text == position)
        return; // the same position shown again (a turn of the screen, say)
    position = std::move(text);
    search.reset();
    SetStatus(Status::None);
}

void WayBack::BeginSearch()
{
    const RoundSolver* solver = RoundSolver::Instance();
    // What the solver learned of the round's positions comes first: the deal's own solution, and every
    // solution found for a position the player passed through. Only the positions after the latest of
    // those that the solver has not settled yet (the player moved on before it had) are solved here.
    std::vector<EarlierPosition> unsettled;
    fallback.reset();
    for (EarlierPosition& candidate : EarlierPositions(round->State)) {
        if (solver->IsKnownWinnable(candidate.Position)) {
            fallback = candidate.StepsBack;
            break;
        }
        if (!solver->IsKnownLost(candidate.Position))
            unsettled.push_back(std::move(candidate));
    }
    if (unsettled.empty()) {
        SetStatus(fallback ? Status::CanGoBack : Status::CannotBeWon, fallback.value_or(0));
        return;
    }
    SetStatus(Status::Searching);
    // Runs on the search's thread: it only queues the report, which finds this object (or not) later.
    auto report = [alive = std::weak_ptr<WayBack*>(self), forPosition = position](
                      const std::optional<WinnableAncestorSearch::Found>& found) {
        MainThread::Run([alive, forPosition, found] {
            if (const std::shared_ptr<WayBack*> wayBack = alive.lock())
                (*wayBack)->Receive(forPosition, found);
        });
    };
    search = std::make_unique<WinnableAncestorSearch>(
        std::move(unsettled), SolverOptions{RoundSolver::HintNodeLimit}, std::move(report));
}

void WayBack::Receive(const std::string& forPosition, const std::optional<WinnableAncestorSearch::Found>& found)
{
    if (forPosition != position || status != Status::Searching)
        return;
    search.reset();
    if (!found) {
        SetStatus(fallback ? Status::CanGoBack : Status::CannotBeWon, fallback.value_or(0));
        return;
    }
    // The hints then follow this solution from there at once.
    if (RoundSolver* solver = RoundSolver::Instance())
        solver->Learn(found->Position, found->Solution);
    SetStatus(Status::CanGoBack, found->StepsBack);
}

bool WayBack::GoBack()
{
    RoundController* controller = round.Get();
    if (status != Status::CanGoBack || !controller)
        return false;
    const int32_t steps = stepsBack;
    if (!controller->UndoSteps(steps))
        return false;
    GameAnalytics::GoBackToWinnable(steps);
    return true;
}

void WayBack::SetStatus(Status next, int32_t steps)
{
    if (next == status && steps == stepsBack)
        return;
    status = next;
    stepsBack = steps;
    OnStatusChange.Raise();
}

} // namespace klondike
