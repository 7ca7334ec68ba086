#include "engine/core/Routine.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace detail {

// One started routine: the coroutine it began with (root), the innermost one now running or waiting
// (leaf, the root or a child it awaits), and what the leaf waits for.
struct RoutineTask {
    enum class Wait { None, Frame, Seconds, Until };

    uint64_t id = 0;
    Routine::Handle root;
    Routine::Handle leaf;
    Ref<Component> owner;
    Wait wait = Wait::None;
    int64_t waitFrame = 0; // the frame in which the wait began; that frame's routine phase does not count
    double secondsLeft = 0;
    std::function<bool()> until;
    bool running = false;  // being resumed: its frames cannot be freed now
    bool finished = false; // the root returned
    bool stopRequested = false;
    bool removed = false; // stopped or ended; its frames are freed
};

} // namespace detail

using detail::RoutineTask;

namespace {

struct Scheduler {
    std::vector<std::unique_ptr<RoutineTask>> tasks; // in start order
    std::unordered_map<uint64_t, RoutineTask*> byId;
    uint64_t nextId = 1;
    int busy = 0; // inside Update or freeing frames: the task list must not shrink
    bool hasRemoved = false;
};

Scheduler& TheScheduler()
{
    static Scheduler scheduler;
    return scheduler;
}

void Compact()
{
    Scheduler& s = TheScheduler();
    if (s.busy > 0 || !s.hasRemoved)
        return;
    std::erase_if(s.tasks, [](const auto& task) { return task->removed; });
    s.hasRemoved = false;
}

class BusyScope {
public:
    BusyScope() { ++TheScheduler().busy; }
    ~BusyScope()
    {
        --TheScheduler().busy;
        Compact();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

RoutineTask& TaskOf(Routine::Handle handle)
{
    return *handle.promise().task;
}

std::string OwnerName(const RoutineTask& task)
{
    const Component* owner = task.owner.Get();
    return owner ? owner->Owner().Name() : std::string("(destroyed)");
}

} // namespace

// ---- Coroutine plumbing ------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle)
            handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle ending) noexcept
{
    promise_type& promise = ending.promise();
    if (promise.parent) {
        promise.task->leaf = promise.parent;
        return promise.parent;
    }
    promise.task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle awaiting) noexcept
{
    if (child.done())
        return awaiting; // a routine that already ran: nothing to wait for
    promise_type& promise = child.promise();
    promise.parent = awaiting;
    promise.task = awaiting.promise().task;
    promise.task->leaf = child;
    return child;
}

void Routine::ChildAwaiter::await_resume() const
{
    if (child && child.promise().error)
        std::rethrow_exception(child.promise().error);
}

void WaitSeconds::await_suspend(Routine::Handle waiting) const noexcept
{
    RoutineTask& task = TaskOf(waiting);
    task.leaf = waiting;
    task.wait = RoutineTask::Wait::Seconds;
    task.secondsLeft = seconds;
    task.waitFrame = Time::FrameCount();
}

void NextFrame::await_suspend(Routine::Handle waiting) const noexcept
{
    RoutineTask& task = TaskOf(waiting);
    task.leaf = waiting;
    task.wait = RoutineTask::Wait::Frame;
    task.waitFrame = Time::FrameCount();
}

// A frame other than this one: the scheduler resumes the routine in the first routine phase that visits it,
// which is this frame's unless the phase has begun (routines started during it wait for the next frame).
void ThisFrame::await_suspend(Routine::Handle waiting) const noexcept
{
    RoutineTask& task = TaskOf(waiting);
    task.leaf = waiting;
    task.wait = RoutineTask::Wait::Frame;
    task.waitFrame = Time::FrameCount() - 1;
}

void WaitUntil::await_suspend(Routine::Handle waiting)
{
    RoutineTask& task = TaskOf(waiting);
    task.leaf = waiting;
    task.wait = RoutineTask::Wait::Until;
    task.until = std::move(predicate);
    task.waitFrame = Time::FrameCount();
}

bool RoutineHandle::IsRunning() const
{
    return Routines::IsRunning(*this);
}

// ---- Scheduler ---------------------------------------------------------------------------------------

void Routines::Free(RoutineTask& task)
{
    Scheduler& s = TheScheduler();
    task.removed = true;
    s.hasRemoved = true;
    s.byId.erase(task.id);
    if (Component* owner = task.owner.Get())
        --owner->routineCount;
    Routine::Handle root = std::exchange(task.root, {});
    task.leaf = {};
    task.until = nullptr;
    if (root) {
        // Destroying the frames runs the destructors of their locals, which may stop other routines.
        BusyScope scope;
        root.destroy();
    }
}

void Routines::Resume(RoutineTask& task)
{
    task.running = true;
    task.wait = RoutineTask::Wait::None;
    task.until = nullptr;
    task.leaf.resume();
    task.running = false;
    if (task.finished) {
        if (std::exception_ptr error = task.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(fmt::format("A routine of '{}' stopped with an error: {}", OwnerName(task), e.what()));
            } catch (...) {
                Log::Error(fmt::format("A routine of '{}' stopped with an unknown error", OwnerName(task)));
            }
        }
        Free(task);
    } else if (task.stopRequested) {
        Free(task);
    }
}

RoutineHandle Routines::Start(Component& owner, Routine routine)
{
    if (!routine.IsValid())
        return {};
    if (owner.IsBeingDestroyed() || !owner.Owner().ActiveInHierarchy()) {
        Log::Error(fmt::format("A routine cannot start on '{}': the object is {}", owner.Owner().Name(),
            owner.IsBeingDestroyed() ? "being destroyed" : "inactive"));
        return {};
    }
    Scheduler& s = TheScheduler();
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* raw = task.get();
    raw->id = s.nextId++;
    raw->root = routine.Release();
    raw->root.promise().task = raw;
    raw->leaf = raw->root;
    raw->owner = &owner;
    ++owner.routineCount;
    s.byId[raw->id] = raw;
    s.tasks.push_back(std::move(task));

    const RoutineHandle handle(raw->id);
    Resume(*raw); // may end it, and free it
    return handle;
}

void Routines::Stop(RoutineHandle handle)
{
    Scheduler& s = TheScheduler();
    auto it = s.byId.find(handle.id);
    if (it == s.byId.end())
        return;
    RoutineTask& task = *it->second;
    if (task.running)
        task.stopRequested = true;
    else
        Free(task);
    Compact();
}

void Routines::StopAll(const Component& owner)
{
    if (owner.routineCount == 0)
        return;
    Scheduler& s = TheScheduler();
    BusyScope scope;
    const size_t count = s.tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *s.tasks[i];
        if (task.removed || task.owner.Id() != owner.Id())
            continue;
        if (task.running)
            task.stopRequested = true;
        else
            Free(task);
    }
}

bool Routines::IsRunning(RoutineHandle handle)
{
    const Scheduler& s = TheScheduler();
    auto it = s.byId.find(handle.id);
    return it != s.byId.end() && !it->second->stopRequested;
}

int Routines::RunningCount()
{
    const Scheduler& s = TheScheduler();
    return static_cast<int>(std::count_if(s.byId.begin(), s.byId.end(), [](const auto& entry) { return !entry.second->stopRequested; }));
}

void Routines::Update()
{
    Scheduler& s = TheScheduler();
    BusyScope scope;
    const int64_t frame = Time::FrameCount();
    const double deltaTime = Time::DeltaTime();
    const size_t count = s.tasks.size(); // routines started during this phase wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *s.tasks[i];
        if (task.removed || task.running)
            continue;
        const Component* owner = task.owner.Get();
        if (!owner || owner->IsBeingDestroyed() || !owner->Owner().ActiveInHierarchy()) {
            Free(task);
            continue;
        }
        if (task.waitFrame == frame)
            continue;
        bool ready = true;
        if (task.wait == RoutineTask::Wait::Seconds) {
            task.secondsLeft -= deltaTime;
            ready = task.secondsLeft <= Time::Tolerance;
        } else if (task.wait == RoutineTask::Wait::Until) {
            try {
                ready = task.until();
            } catch (const std::exception& e) {
                Log::Error(fmt::format("A routine of '{}' stopped: its wait condition threw: {}", OwnerName(task), e.what()));
                Free(task);
                continue;
            }
        }
        if (ready)
            Resume(task);
    }
}

void Routines::StopEverything()
{
    Scheduler& s = TheScheduler();
    {
        BusyScope scope;
        // Freeing frames runs destructors that may start or stop other routines; go by index.
        for (size_t i = 0; i < s.tasks.size(); ++i) {
            RoutineTask& task = *s.tasks[i];
            if (task.removed)
                continue;
            if (task.running)
                task.stopRequested = true;
            else
                Free(task);
        }
    }
}

} // namespace engine
