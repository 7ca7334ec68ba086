#pragma once

#include "data/ComponentSingleton.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <deque>
#include <functional>
#include <string>

namespace klondike {

class PopupInformPanel;
class PopupPanelBase;
class PopupQuestionPanel;

// The queue of the question and information popups: one shows at a time, in the order asked for.
//
//     PopupSystem::Instance()->Question("rate_first_text", "rate_first_yes", "rate_first_no", onYes, onNo);
//
// Nothing shows during the call. Its routine (running while the component is enabled and a popup is
// queued or showing) shows the oldest queued popup, waits until that popup's hide motion has ended, waits
// one more frame and goes on with the next, and ends when none is left; so with popups queued in frame k
// before its routine phase, the first shows in the routine phase of frame k, and the next one frame after
// the first has gone. The queue survives a disable; the next enable goes on with
// it. A show action that throws is logged and the queue goes on with the next.
class PopupSystem : public ComponentSingleton<PopupSystem> {
public:
    using ShowAction = std::function<PopupPanelBase*()>; // shows one popup and returns it

    // Set in the scene.
    engine::Ref<PopupQuestionPanel> QuestionPanel;
    engine::Ref<PopupInformPanel> InformPanel;

    // The texts are localization tags; an action may be empty.
    void Question(std::string text, std::string buttonYes, std::string buttonNo, std::function<void()> onYes,
        std::function<void()> onNo);
    void Inform(std::string text, std::string buttonOk, std::function<void()> onOk);

    // Popups queued and not yet shown.
    size_t QueuedCount() const { return showActions.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enqueue(ShowAction action);
    void StartShowingIfIdle();
    engine::Routine ShowQueued();
    PopupPanelBase* RunShowAction(const ShowAction& action);

    std::deque<ShowAction> showActions;
    engine::RoutineHandle waiting;
};

} // namespace klondike
