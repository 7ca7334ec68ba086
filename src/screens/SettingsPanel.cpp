#include "screens/SettingsPanel.h"

#include "data/GameData.h"
#include "round/RoundController.h"
#include "screens/NewGamePopup.h"
#include "screens/WithdrawConsentPopup.h"
#include "services/GameAnalytics.h"
#include "services/Interstitials.h"
#include "ui/BackButtonManager.h"
#include "ui/PanelShowBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace klondike {
namespace {

// A switch shows one of its two pictures, and the button tints the one shown when pressed.
void ShowSwitch(engine::Button* button, engine::GameObject* on, engine::GameObject* off, bool isOn)
{
    engine::GameObject* shown = isOn ? on : off;
    if (button && shown)
        if (engine::Graphic* graphic = shown->GetComponent<engine::Graphic>())
            button->SetTargetGraphic(graphic);
    if (on)
        on->SetActive(isOn);
    if (off)
        off->SetActive(!isOn);
}

} // namespace

void SettingsPanel::Start()
{
    buttons.Bind(NewGame, [this] { OnNewGame(); });
    buttons.Bind(Replay, [this] { OnReplay(); });
    buttons.Bind(Sounds, [this] { OnSounds(); });
    buttons.Bind(LockScreen, [this] { OnLockScreen(); });
    buttons.Bind(Consent, [this] { OnConsent(); });
    buttons.Bind(Close, [this] { OnClose(); });
}

void SettingsPanel::OnDestroy()
{
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

bool SettingsPanel::IsOpen() const { return PanelShow && PanelShow->IsShown(); }

void SettingsPanel::Show()
{
    if (PanelShow)
        PanelShow->Show();
    UpdateSoundsState();
    UpdateLockScreenState();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(this);
}

void SettingsPanel::Hide()
{
    if (PanelShow)
        PanelShow->Hide();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Pop(this);
}

void SettingsPanel::OnNewGame()
{
    Hide();
    if (NewGamePopup)
        NewGamePopup->Show();
}

void SettingsPanel::OnReplay()
{
    engine::Ref<SettingsPanel> self(this);
    Interstitials::ShowIfDue([self] {
        if (SettingsPanel* panel = self.Get())
            panel->OnInterstitialFinish();
    });
}

void SettingsPanel::OnInterstitialFinish()
{
    Hide();
    RoundController* round = RoundController::Instance();
    if (!round)
        return;
    round->Replay();
    GameAnalytics::ReplayGame(round->State.WinningDeal);
}

void SettingsPanel::OnSounds()
{
    GameData::SetIsSounds(!GameData::IsSounds());
    UpdateSoundsState();
}

void SettingsPanel::OnLockScreen()
{
    GameData::SetIsLockScreen(!GameData::IsLockScreen());
    UpdateLockScreenState();
}

void SettingsPanel::OnConsent()
{
    Hide();
    if (WithdrawConsent)
        WithdrawConsent->Show();
}

void SettingsPanel::UpdateSoundsState()
{
    ShowSwitch(Sounds.Get(), SoundOn.Get(), SoundOff.Get(), GameData::IsSounds());
}

void SettingsPanel::UpdateLockScreenState()
{
    ShowSwitch(LockScreen.Get(), LockScreenOn.Get(), LockScreenOff.Get(), GameData::IsLockScreen());
}

} // namespace klondike
