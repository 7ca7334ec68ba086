#include "screens/SettingsPanel.h"

#include "data/GameData.h"
#include "retention/Sharing.h"
#include "round/RoundController.h"
#include "screens/NewGamePopup.h"
#include "screens/StatsPanel.h"
#include "screens/WithdrawConsentPopup.h"
#include "services/GameAnalytics.h"
#include "services/Interstitials.h"
#include "themes/ThemesPanel.h"
#include "ui/BackButtonManager.h"
#include "ui/Localization.h"
#include "ui/PanelShowBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <memory>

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
    buttons.Bind(TellLost, [this] { OnTellLost(); });
    buttons.Bind(Consent, [this] { OnConsent(); });
    buttons.Bind(Close, [this] { OnClose(); });
    buttons.Bind(Themes, [this] { OnThemes(); });
    buttons.Bind(Stats, [this] { OnStats(); });
    buttons.Bind(Share, [this] { OnShare(); });
}

void SettingsPanel::OnDestroy()
{
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

bool SettingsPanel::IsOpen() const { return PanelShow && PanelShow->IsShown(); }

bool SettingsPanel::TakesEntries() const { return IsOpen() && !PanelShow->IsHiding(); }

void SettingsPanel::Show()
{
    if (TakesEntries())
        return; // already open: a second entry on the back-key stack would need a second key press
    if (PanelShow)
        PanelShow->Show();
    UpdateSoundsState();
    UpdateLockScreenState();
    UpdateTellLostState();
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
    if (!TakesEntries())
        return;
    Hide();
    if (NewGamePopup)
        NewGamePopup->Show();
}

void SettingsPanel::OnReplay()
{
    if (!TakesEntries())
        return;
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

void SettingsPanel::OnTellLost()
{
    GameData::SetIsLostBanner(!GameData::IsLostBanner());
    UpdateTellLostState();
}

void SettingsPanel::OnThemes()
{
    if (!TakesEntries())
        return;
    Hide();
    if (ThemesPanel)
        ThemesPanel->Show();
    GameAnalytics::OpenThemePanel();
}

void SettingsPanel::OnStats()
{
    if (!TakesEntries())
        return;
    Hide();
    if (StatsPanel)
        StatsPanel->Show();
}

void SettingsPanel::OnShare()
{
    if (!TakesEntries())
        return;
    std::shared_ptr<engine::Texture> picture = engine::Resources::Load<engine::Texture>(ShareImage);
    Sharing::Share(Localization::Get("share_text"), picture.get());
    picture.reset();
    engine::Resources::UnloadUnusedAssets(); // the cache holds the picture's last reference
}

void SettingsPanel::OnConsent()
{
    if (!TakesEntries())
        return;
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

void SettingsPanel::UpdateTellLostState()
{
    ShowSwitch(TellLost.Get(), TellLostOn.Get(), TellLostOff.Get(), GameData::IsLostBanner());
}

} // namespace klondike
