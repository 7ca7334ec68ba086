#pragma once

#include "ui/ButtonBindings.h"
#include "ui/IBackButtonHandler.h"
#include "ui/PopupPanelBase.h"

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace klondike {

class PanelShowBase;

// A message with one button. Show gives it the texts (localization tags) and the button's action; the
// button hides the popup, takes it off the back-key stack and then runs the action, once: a second tap
// during the hide motion does nothing. The back key is the button.
class PopupInformPanel : public PopupPanelBase, public IBackButtonHandler {
public:
    // Set in the scene.
    engine::Ref<PanelShowBase> PanelShow;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> OkText;
    engine::Ref<engine::Button> OkButton;

    bool IsVisible() const override;
    void Show(const std::string& text, const std::string& buttonOk, std::function<void()> onOk);
    void Hide();

    void OnOk();
    void OnBackButton() override { OnOk(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::function<void()> callbackOk;
    bool awaitingAnswer = false;
    ButtonBindings buttons;
};

} // namespace klondike
