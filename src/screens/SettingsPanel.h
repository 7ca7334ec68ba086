#pragma once

#include "ui/ButtonBindings.h"
#include "ui/IBackButtonHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace klondike {

class NewGamePopup;
class PanelShowBase;
class StatsPanel;
class ThemesPanel;
class WithdrawConsentPopup;

// The game's menu, opened from the HUD: a new game (through the new-game popup), a replay of the current
// deal, the themes shop, the statistics, sharing the app, and the sound, rotation-lock and lost-round
// switches. An entry that opens another screen closes the menu first; the entries act only while the menu
// is open and not on its way out, so a second tap in a hurry neither replays twice nor opens a screen
// twice. The panel keeps no state of its own: the switches show the player's record (GameData's IsSounds,
// IsLockScreen and IsLostBanner), refreshed on every Show and after every toggle.
class SettingsPanel : public engine::Component, public IBackButtonHandler {
public:
    // Set in the scene.
    engine::Ref<PanelShowBase> PanelShow;
    engine::Ref<engine::Button> NewGame;
    engine::Ref<engine::Button> Replay;
    engine::Ref<engine::Button> Sounds;
    engine::Ref<engine::GameObject> SoundOn;  // the switch's picture while sounds are on
    engine::Ref<engine::GameObject> SoundOff; // and while they are off
    engine::Ref<engine::Button> LockScreen;
    engine::Ref<engine::GameObject> LockScreenOn;
    engine::Ref<engine::GameObject> LockScreenOff;
    engine::Ref<engine::Button> TellLost; // the lost-round banner's switch
    engine::Ref<engine::GameObject> TellLostOn;
    engine::Ref<engine::GameObject> TellLostOff;
    engine::Ref<engine::Button> Close;
    engine::Ref<klondike::NewGamePopup> NewGamePopup;
    engine::Ref<engine::Button> Themes;
    engine::Ref<engine::Button> Stats;
    engine::Ref<engine::Button> Share;
    // The resource path of the picture sent with the shared text: it is loaded for the share and released
    // after it, as nothing else shows it.
    std::string ShareImage;
    engine::Ref<klondike::ThemesPanel> ThemesPanel;
    engine::Ref<klondike::StatsPanel> StatsPanel;
    engine::Ref<engine::Button> Consent; // opens the consent-withdrawal popup
    engine::Ref<WithdrawConsentPopup> WithdrawConsent;

    bool IsOpen() const;
    // Open and not on its way out: the entries act only then.
    bool TakesEntries() const;
    // Does nothing while the panel is open.
    void Show();
    void Hide();

    void OnBackButton() override { Hide(); }
    void OnClose() { Hide(); }
    void OnNewGame();
    void OnReplay();
    // The replay, once the interstitial step is over.
    void OnInterstitialFinish();
    void OnSounds();
    void OnLockScreen();
    void OnTellLost();
    void OnThemes();
    void OnStats();
    void OnShare();
    void OnConsent();

    void UpdateSoundsState();
    void UpdateLockScreenState();
    void UpdateTellLostState();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ButtonBindings buttons;
};

} // namespace klondike
