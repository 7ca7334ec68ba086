#pragma once

#include "ui/ButtonBindings.h"
#include "ui/IBackButtonHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Button;
} // namespace engine

namespace klondike {

class PanelShowBase;

// The choice of the next deal, opened from the settings panel: a deal known to be winnable or a random
// one. The choice may wait for an interstitial; then the popup hides, the deal is dealt and the start of
// a new game is reported to analytics. The close buttons and the back key only hide it.
class NewGamePopup : public engine::Component, public IBackButtonHandler {
public:
    // Set in the scene.
    engine::Ref<PanelShowBase> PanelShow;
    std::vector<engine::Ref<engine::Button>> CloseButtons;
    engine::Ref<engine::Button> WinningGame;
    engine::Ref<engine::Button> RandomGame;

    bool IsShown() const;
    void Show();
    void Hide();

    void OnClose() { Hide(); }
    void OnWinningGame() { Choose(true); }
    void OnRandomGame() { Choose(false); }
    // The chosen deal, once the interstitial step is over.
    void OnInterstitialFinish(bool forEasyMode);
    void OnBackButton() override { Hide(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Choose(bool forEasyMode);

    ButtonBindings buttons;
};

} // namespace klondike
