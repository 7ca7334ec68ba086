#include "ui/PopupSystem.h"

#include "ui/PopupInformPanel.h"
#include "ui/PopupQuestionPanel.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <utility>

namespace klondike {

void PopupSystem::Question(std::string text, std::string buttonYes, std::string buttonNo, std::function<void()> onYes,
    std::function<void()> onNo)
{
    Enqueue([this, text = std::move(text), buttonYes = std::move(buttonYes),
                              buttonNo = std::move(buttonNo), onYes = std::move(onYes),
                              onNo = std::move(onNo)]() -> PopupPanelBase* {
        PopupQuestionPanel* panel = QuestionPanel.Get();
        if (!panel)
            throw std::runtime_error(fmt::format("there is no question popup to ask '{}'", text));
        panel->Show(text, buttonYes, buttonNo, onYes, onNo);
        return panel;
    });
}

void PopupSystem::Inform(std::string text, std::string buttonOk, std::function<void()> onOk)
{
    Enqueue([this, text = std::move(text), buttonOk = std::move(buttonOk),
                              onOk = std::move(onOk)]() -> PopupPanelBase* {
        PopupInformPanel* panel = InformPanel.Get();
        if (!panel)
            throw std::runtime_error(fmt::format("there is no information popup to show '{}'", text));
        panel->Show(text, buttonOk, onOk);
        return panel;
    });
}

void PopupSystem::Enqueue(ShowAction action)
{
    showActions.push_back(std::move(action));
    StartShowingIfIdle();
}

void PopupSystem::OnEnable()
{
    StartShowingIfIdle();
}

// The routine runs only while there is a popup to show or showing, so an idle queue lets the window loop
// rest.
void PopupSystem::StartShowingIfIdle()
{
    if (!showActions.empty() && IsActiveAndEnabled() && !waiting.IsRunning())
        waiting = StartRoutine(ShowQueued());
}

void PopupSystem::OnDisable()
{
    StopRoutine(waiting);
}

PopupPanelBase* PopupSystem::RunShowAction(const ShowAction& action)
{
    try {
        return action();
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("PopupSystem: a popup could not be shown: {}", error.what()));
    }
    return nullptr;
}

engine::Routine PopupSystem::ShowQueued()
{
    co_await engine::ThisFrame();
    while (!showActions.empty()) {
        const ShowAction action = std::move(showActions.front());
        showActions.pop_front();
        const engine::Ref<PopupPanelBase> popup(RunShowAction(action));
        co_await engine::WaitUntil([popup] { return !popup || !popup->IsVisible(); });
        co_await engine::NextFrame();
    }
}

} // namespace klondike
