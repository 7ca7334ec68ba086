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

// Asks whether to leave the game. It is what the back key reaches when no other panel is open: it keeps
// a permanent entry at the bottom of the back-key stack, so the key on the bare table shows it, and the
// next key, reaching the entry it pushed on showing, hides it. Yes ends the app.
class QuitGamePopup : public engine::Component, public IBackButtonHandler {
public:
    // Set in the scene.
    engine::Ref<PanelShowBase> PanelShow;
    std::vector<engine::Ref<engine::Button>> CloseButtons;
    engine::Ref<engine::Button> Yes;

    bool IsShown() const;
    void Show();
    void Hide();

    void OnClose() { Hide(); }
    void OnYes();
    // Hides the popup when it is shown and its entry is on the stack, otherwise shows it.
    void OnBackButton() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ButtonBindings buttons;
    int shownEntries = 0; // entries pushed by Show and still on the stack (the permanent one not counted)
};

} // namespace klondike
