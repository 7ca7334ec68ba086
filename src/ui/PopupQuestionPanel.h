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

// A question with two answers. Show gives it the texts (localization tags) and an action for each answer;
// an answer hides the popup, takes it off the back-key stack and then runs its action, so the action may
// open another panel or queue another popup. The back key answers No.
//
// Each question is answered once: the first answer takes both actions and clears them before it runs its
// own, so a second tap during the hide motion, or the back key, does nothing.
class PopupQuestionPanel : public PopupPanelBase, public IBackButtonHandler {
public:
    // Set in the scene.
    engine::Ref<PanelShowBase> PanelShow;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> YesText;
    engine::Ref<engine::Text> NoText;
    engine::Ref<engine::Button> YesButton;
    engine::Ref<engine::Button> NoButton;

    bool IsVisible() const override;
    void Show(const std::string& text, const std::string& buttonYes, const std::string& buttonNo,
        std::function<void()> onYes, std::function<void()> onNo);
    void Hide();

    void OnYes() { Answer(true); }
    void OnNo() { Answer(false); }
    void OnBackButton() override { OnNo(); }

    // Whether the question shown waits for its answer.
    bool IsAwaitingAnswer() const { return awaitingAnswer; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Answer(bool yes);

    std::function<void()> callbackYes;
    std::function<void()> callbackNo;
    bool awaitingAnswer = false;
    ButtonBindings buttons;
};

} // namespace klondike
