#include "services/MainThread.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

#include <exception>
#include <string>
#include <utility>

namespace klondike {

void MainThread::Run(Action action)
{
    if (!action)
        return;
    std::lock_guard lock(actionsLock);
    actions.push_back(std::move(action));
}

size_t MainThread::PendingCount()
{
    std::lock_guard lock(actionsLock);
    return actions.size();
}

void MainThread::OnInitSingleton()
{
    engine::GameObject::DontDestroyOnLoad(&Owner());
}

void MainThread::Update()
{
    std::vector<Action> due;
    {
        std::lock_guard lock(actionsLock);
        due.swap(actions);
    }
    for (Action& action : due) {
        try {
            action();
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("MainThread: a queued action failed: ") + error.what());
        } catch (...) {
            engine::Log::Error("MainThread: a queued action failed with an unknown exception");
        }
    }
}

} // namespace klondike
