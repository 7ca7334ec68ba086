/*
 * Redraws the game scene's bar every frame from the current RoundController and passes button
 * presses on to it, to the settings panel, the lost banner or the win shows. Start binds the
 * buttons once; Update then polls the state, so nothing has to notify the bar of a change. The
 * press handlers check for themselves whether a press is allowed, since a button may still be
 * visible when it is not.
 */
#include "round/Hud.h"

#include "celebration/AllCardsAnimManager.h"
#include "celebration/ResultScreenPanel.h"
#include "logic/CommonHelper.h"
#include "round/LostBanner.h"
#include "round/RoundController.h"
#include "screens/SettingsPanel.h"
#include "services/GameAnalytics.h"
#include "ui/ButtonShake.h"
#include "ui/Localization.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace klondike {
namespace {

// Changes the button's shown state only when it differs.
void ShowWhen(engine::Button* button, bool shown)
{
    if (button && button->Owner().ActiveSelf() != shown)
        button->Owner().SetActive(shown);
}

// The button's answer to a press that changed nothing.
void ShakeRefused(engine::Button* button)
{
    // A missing button or one without a ButtonShake gives no answer at all.
    if (ButtonShake* shake = button ? button->Owner().GetComponent<ButtonShake>() : nullptr)
        shake->Shake();
}

} // namespace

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
    buttons.Bind(Undo, [this] { OnUndo(); });
    buttons.Bind(Hint, [this] { OnHint(); });
    buttons.Bind(AutoComplete, [this] { OnAutoComplete(); });
    buttons.Bind(Settings, [this] { OnSettings(); });
    buttons.Bind(AllCardsAnimOverlay, [this] { OnCancelAllCardsAnim(); });
}

void Hud::Update()
{
    // Comes before the test for a round, so the overlay also follows the shows while there is no
    // controller.
    const AllCardsAnimManager* shows = AllCardsAnimManager::Instance();
    ShowWhen(AllCardsAnimOverlay.Get(), shows && shows->IsPlaying());
    const RoundController* round = RoundController::Instance();
    if (!round)
        return;
    if (Moves)
        Moves->SetText(MovesText(round->GetMovesCount()));
    if (Time)
        Time->SetText(TimeText(round->GetGameTime()));
    if (AutoComplete) {
        const bool offered = round->HasRound() && round->CanAutoComplete() && !round->IsAutoCompleteActive;
        if (AutoComplete->Owner().ActiveSelf() != offered)
            AutoComplete->Owner().SetActive(offered);
    }
    const bool menuShown = SettingsPanel && SettingsPanel->IsOpen();
    ShowWhen(Undo.Get(), !menuShown);
    ShowWhen(Settings.Get(), !menuShown);
}

bool Hud::TakesInput() const
{
    return !(ResultScreen && ResultScreen->IsOffered());
}

void Hud::OnUndo()
{
    RoundController* round = RoundController::Instance();
    if (!round || !TakesInput())
        return;
    // RoundController::Undo would refuse here too; returning early keeps the press out of the
    // UseUndo count.
    if (round->IsAutoCompleteActive) {
        ShakeRefused(Undo.Get());
        return;
    }
    if (!round->Undo())
        ShakeRefused(Undo.Get());
    GameAnalytics::UseUndo();
}

void Hud::OnHint()
{
    if (!TakesInput())
        return;
    // Asked before the round: in a proven lost position the banner takes the press, and neither a
    // hint nor a shake follows.
    if (LostBanner && LostBanner->OfferWayBack())
        return;
    RoundController* round = RoundController::Instance();
    // DoHint also returns true for a hint it is still waiting for, so a wait that ends without a
    // move shakes nothing.
    if (round && !round->DoHint())
        ShakeRefused(Hint.Get());
}

void Hud::OnAutoComplete()
{
    if (!TakesInput())
        return;
    if (RoundController* round = RoundController::Instance())
        round->StartAutoComplete();
}

void Hud::OnSettings()
{
    const RoundController* round = RoundController::Instance();
    if (!SettingsPanel || !TakesInput() || (round && round->IsAutoCompleteActive))
        return;
    SettingsPanel->Show();
}

void Hud::OnCancelAllCardsAnim()
{
    AllCardsAnimManager* shows = AllCardsAnimManager::Instance();
    if (shows && shows->IsPlaying())
        shows->Cancel();
}

} // namespace klondike
