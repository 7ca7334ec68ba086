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

// Asks whether to take the privacy consent back; opened from the settings panel. Yes clears the consent
// (on disk at once) and opens the consent screen, which stores the running round as the table goes; the
// close buttons and the back key keep the consent. Yes acts once: a second tap during the hide motion
// does nothing.
class WithdrawConsentPopup : public engine::Component, public IBackButtonHandler {
public:
    // Set in the scene.
    engine::Ref<PanelShowBase> PanelShow;
    std::vector<engine::Ref<engine::Button>> CloseButtons;
    engine::Ref<engine::Button> Yes;

    bool IsShown() const;
    void Show();
    void Hide();

    void OnClose() { Hide(); }
    void OnBackButton() override { Hide(); }
    void OnYes();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ButtonBindings buttons;
    bool withdrawn = false;
};

} // namespace klondike
