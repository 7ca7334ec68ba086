/*
 * Shows the round controller's move count and playing time and hands the clicks of three buttons
 * on to it. Start takes the click subscriptions, Update reads the controller every frame, and
 * OnDestroy gives the subscriptions back. The controller is looked up anew at each use, so a frame
 * or a click without one does nothing.
 */
#include "round/Hud.h"

#include "logic/CommonHelper.h"
#include "round/RoundController.h"
#include "services/GameAnalytics.h"
#include "ui/Localization.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace klondike {

std::string Hud::MovesText(int32_t moves)
{
    return fmt::format("{} {:02}", Localization::Get("hud_moves"), moves);
}

std::string Hud::TimeText(float seconds)
{
    return Localization::Get("hud_time") + " " + CommonHelper::ToTimeText(seconds);
}

void Hud::Start()
{
    undoButton = Undo;
    hintButton = Hint;
    if (Undo)
        undoClick = Undo->OnClick.Subscribe([this] { OnUndo(); });
    if (Hint)
        hintClick = Hint->OnClick.Subscribe([this] { OnHint(); });
    autoCompleteButton = AutoComplete;
    if (AutoComplete)
        autoCompleteClick = AutoComplete->OnClick.Subscribe([this] { OnAutoComplete(); });
}

void Hud::OnDestroy()
{
    // The handlers capture this, so they must be gone before the component is; a button the Ref no
    // longer yields is skipped.
    if (engine::Button* button = undoButton.Get())
        button->OnClick.Unsubscribe(undoClick);
    if (engine::Button* button = hintButton.Get())
        button->OnClick.Unsubscribe(hintClick);
    if (engine::Button* button = autoCompleteButton.Get())
        button->OnClick.Unsubscribe(autoCompleteClick);
}

void Hud::Update()
{
    const RoundController* round = RoundController::Instance();
    if (!round)
        return;
    if (Moves)
        Moves->SetText(MovesText(round->GetMovesCount()));
    if (Time)
        Time->SetText(TimeText(round->GetGameTime()));
    if (AutoComplete) {
        // The same three conditions StartAutoComplete checks, so the button disappears as soon as
        // a run begins.
        const bool offered = round->HasRound() && round->CanAutoComplete() && !round->IsAutoCompleteActive;
        if (AutoComplete->Owner().ActiveSelf() != offered)
            AutoComplete->Owner().SetActive(offered);
    }
}

void Hud::OnUndo()
{
    RoundController* round = RoundController::Instance();
    // The controller refuses an undo during autocomplete as well; testing here also keeps such a
    // press out of the analytics.
    if (!round || round->IsAutoCompleteActive)
        return;
    round->Undo();
    GameAnalytics::UseUndo();
}

void Hud::OnHint()
{
    if (RoundController* round = RoundController::Instance())
        round->DoHint();
}

void Hud::OnAutoComplete()
{
    if (RoundController* round = RoundController::Instance())
        round->StartAutoComplete();
}

} // namespace klondike
