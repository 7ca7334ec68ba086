/*
 * Polls the round every frame and shows, fills in or hides the lost banner to match. Update
 * compares the position's text with the remembered one, drops the flags that belonged to the old
 * position, asks Wanted whether to show, and lets Refresh set the texts and buttons from WayBack's
 * status. Place picks the rectangle when the banner appears or the screen turns. OfferWayBack
 * enters from the hint button and runs the same Update, so both ways of showing share one path.
 */
#include "round/LostBanner.h"

#include "data/GameData.h"
#include "logic/PositionText.h"
#include "round/RoundController.h"
#include "round/RoundSolver.h"
#include "round/WayBack.h"
#include "screens/NewGamePopup.h"
#include "services/GameAnalytics.h"
#include "table/DragManager.h"
#include "table/OrientationManager.h"
#include "table/TableView.h"
#include "table/WorldRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace klondike {

void LostBanner::Start()
{
    buttons.Bind(BackToWinnable, [this] { OnBackToWinnable(); });
    buttons.Bind(NewDeal, [this] { OnNewDeal(); });
    if (OrientationManager* orientation = OrientationManager::Instance())
        orientationSubscription = orientation->OnOrientationChange.SubscribeScoped([this] {
            // A hidden banner is left alone, as Update places it whenever it shows it.
            if (IsShown())
                Place();
        });
    if (Banner)
        Banner->SetActive(false);
}

bool LostBanner::IsShown() const
{
    return Banner && Banner->ActiveSelf();
}

std::string LostBanner::ShownState() const
{
    const WayBack* wayBack = WayBack::Instance();
    if (!IsShown() || !wayBack)
        return {};
    switch (wayBack->GetStatus()) {
    case WayBack::Status::CanGoBack:
        return "CanGoBack";
    case WayBack::Status::CannotBeWon:
        return "CannotBeWon";
    case WayBack::Status::Searching:
        return "Searching";
    case WayBack::Status::None:
        break;
    }
    return {};
}

bool LostBanner::OfferWayBack()
{
    const RoundController* round = RoundController::Instance();
    const RoundSolver* solver = RoundSolver::Instance();
    if (!round || !solver || !round->HasRound() || !solver->IsProvenLost(round->State))
        return false;
    Update(); // takes the position as the one shown now before marking it offered
    offered = true;
    // Shows the banner within this call instead of a frame later.
    Update();
    return true;
}

bool LostBanner::Wanted() const
{
    const RoundController* round = RoundController::Instance();
    const WayBack* wayBack = WayBack::Instance();
    if (!round || !wayBack || !round->HasRound() || round->IsGameFinished() || round->IsAutoCompleteActive)
        return false;
    // An offered banner may rest on the solver's proof alone, so it can show while WayBack still
    // reports None.
    const bool lost = wayBack->GetStatus() != WayBack::Status::None
        || (offered && RoundSolver::Instance() && RoundSolver::Instance()->IsProvenLost(round->State));
    return lost && (offered || GameData::IsLostBanner());
}

void LostBanner::Update()
{
    const RoundController* round = RoundController::Instance();
    if (!Banner || !round || !round->HasRound())
        return;
    // Leaving a position and coming back to it counts as a change each time: an offer made there
    // is forgotten and its event may go out again.
    if (std::string text = PositionText(round->State); text != position) {
        position = std::move(text);
        offered = false;
        reported = false;
    }
    const bool wanted = Wanted();
    const DragManager* drag = DragManager::Instance();
    // Nothing appears under a finger that carries a card; what is shown stays until the drop.
    if (wanted && !IsShown() && drag && drag->IsDragging())
        return;
    if (wanted != IsShown()) {
        Banner->SetActive(wanted);
        if (wanted)
            Place();
    }
    if (wanted)
        Refresh();
}

void LostBanner::Refresh()
{
    const WayBack* wayBack = WayBack::Instance();
    // Without a WayBack the banner looks as it does while searching: the way back is visible but
    // cannot be pressed.
    const WayBack::Status status = wayBack ? wayBack->GetStatus() : WayBack::Status::Searching;
    const bool cannot = status == WayBack::Status::CannotBeWon;
    // The tests with == are for objects shown when cannot is false: with cannot true and the text
    // still active, both sides are equal and the text is hidden.
    if (LostText && LostText->ActiveSelf() == cannot)
        LostText->SetActive(!cannot);
    if (CannotText && CannotText->ActiveSelf() != cannot)
        CannotText->SetActive(cannot);
    if (BackToWinnable) {
        if (BackToWinnable->Owner().ActiveSelf() == cannot)
            BackToWinnable->Owner().SetActive(!cannot);
        const bool ready = status == WayBack::Status::CanGoBack;
        if (BackToWinnable->IsInteractable() != ready)
            BackToWinnable->SetInteractable(ready);
    }
    if (NewDeal && NewDeal->Owner().ActiveSelf() != cannot)
        NewDeal->Owner().SetActive(cannot);
    // The event waits for an answer, so a position left while the search still runs is not
    // reported.
    if (!reported && (status == WayBack::Status::CanGoBack || cannot)) {
        reported = true;
        GameAnalytics::ShowLostBanner(!cannot);
    }
}

void LostBanner::Place()
{
    engine::RectTransform* rect = Banner ? Banner->GetComponent<engine::RectTransform>() : nullptr;
    const OrientationManager* orientation = OrientationManager::Instance();
    if (!rect)
        return;
    if (orientation && !orientation->IsPortrait()) {
        Landscape.ApplyTo(*rect);
        return;
    }
    // The low place must be applied before measuring, since ScreenCorners is read from the
    // rectangle as it then stands. Without corners the banner stays low.
    PortraitLow.ApplyTo(*rect);
    const std::optional<std::array<engine::Vec2, 4>> corners = rect->ScreenCorners();
    if (corners && !ColumnsClearOf((*corners)[2].y))
        PortraitHigh.ApplyTo(*rect);
}

bool LostBanner::ColumnsClearOf(float top) const
{
    const RoundController* round = RoundController::Instance();
    const TableView* table = TableView::Instance();
    if (!round || !table)
        return true;
    const GameState& state = round->State;
    for (int32_t c = 0; c < static_cast<int32_t>(state.Tableau.size()); ++c) {
        const int32_t count = state.Tableau[static_cast<size_t>(c)].Count();
        if (count == 0)
            continue;
        engine::Vec3 lowest = table->GetTableauPos(state, c, count - 1);
        // The position is taken as the card's centre; at a CardHeight of 2.8 the lower edge is 1.4
        // units below it. An edge exactly at top still counts as clear.
        lowest.y -= CardHeight / 2;
        if (WorldRect::FromWorldToPixels(lowest).y < top)
            return false;
    }
    return true;
}

void LostBanner::OnBackToWinnable()
{
    if (WayBack* wayBack = WayBack::Instance())
        wayBack->GoBack();
}

void LostBanner::OnNewDeal()
{
    if (NewGamePopup)
        NewGamePopup->Show();
}

} // namespace klondike
