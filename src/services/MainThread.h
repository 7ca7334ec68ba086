#pragma once

#include "data/ComponentSingleton.h"
#include "engine/base/compat/Constinit.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace klondike {

// Hands work from any thread to the main thread: Run queues an action, and the live MainThread component
// runs the queue, in queue order, once per frame in its Update.
//
//     MainThread::Run([reward] { completion(reward); }); // from an SDK's thread
//
// The queue is taken out under the lock and run outside it, so an action may queue another (it runs in the
// next frame) and producers never wait for the actions. An action that throws is logged as an error and
// the others still run; it is not run again.
//
// One component serves the whole process: the first one created keeps itself across scene loads (put it on
// a root object), and a later one destroys its own object at once. Nothing empties the queue while no
// MainThread exists.
class MainThread : public ComponentSingleton<MainThread> {
public:
    using Action = std::function<void()>;

    // Any thread.
    static void Run(Action action);
    // Actions queued and not run yet. Any thread.
    static size_t PendingCount();

protected:
    void OnInitSingleton() override;
    void Update() override;

private:
    // Constant-initialised, so they outlive every other static that might still queue work at exit.
    static constinit inline std::mutex actionsLock{};
    static KLONDIKE_CONSTINIT_VECTOR inline std::vector<Action> actions{};
};

} // namespace klondike
