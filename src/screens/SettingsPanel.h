#pragma once

#include "ui/ButtonBindings.h"
#include "ui/IBackButtonHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace klondike {

class NewGamePopup;
class PanelShowBase;
class WithdrawConsentPopup;

// The game's menu, opened from the HUD: a new game (through the new-game popup), a replay of the current
// deal, and the sound and rotation-lock switches. An entry that opens another screen closes the menu
// first. The panel keeps no state of its own: the switches show the player's record (GameData's IsSounds
// and IsLockScreen), refreshed on every Show and after every toggle.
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
    engine::Ref<engine::Button> Consent; // opens the consent-withdrawal popup
    engine::Ref<engine::Button> Close;
    engine::Ref<klondike::NewGamePopup> NewGamePopup;
    engine::Ref<WithdrawConsentPopup> WithdrawConsent;

    bool IsOpen() const;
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
    void OnConsent();

    void UpdateSoundsState();
    void UpdateLockScreenState();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ButtonBindings buttons;
};

} // namespace klondike
