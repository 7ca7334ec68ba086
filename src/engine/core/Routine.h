#pragma once

#include "engine/base/compat/Coroutine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

namespace detail {
struct RoutineTask;
}

// A routine: a function that runs across frames on the main thread, written as a C++20 coroutine.
//
//     Routine AutoComplete()
//     {
//         while (auto move = NextMove()) {
//             Perform(*move);
//             co_await WaitSeconds(0.1f);
//         }
//     }
//     RoutineHandle handle = StartRoutine(AutoComplete()); // in a component
//
// A routine belongs to a component. It starts running at once, up to its first co_await, and is then
// resumed in the routine phase of the frame (after every Update). It stops when it returns, when it is
// stopped (StopRoutine, StopAllRoutines), and when its component is destroyed or its object becomes
// inactive; a component that is only disabled keeps its routines. A routine that throws is stopped and the
// error logged.
//
// What a routine can wait for:
//   co_await WaitSeconds(s);        at least s seconds of game time; the first frame counted is the next one
//   co_await NextFrame();           the next frame's routine phase
//   co_await ThisFrame();           this frame's routine phase, or the next frame's when this frame's has
//                                   begun; a routine started by input or an Update runs on in the same frame
//   co_await WaitUntil(predicate);  the predicate is checked at once and then once per frame
//   co_await Child();               another routine, run as a child: it starts at once, and this routine
//                                   goes on as soon as it ends. Stopping this routine stops the child.
//
// A routine must not touch its component after destroying the component's object; a routine's lambda
// captures and references must outlive it as they would a callback.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Where a routine goes when it ends: to the routine awaiting it, or back to the scheduler.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle ending) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr; // the started routine this one runs in
        Handle parent;                       // the routine awaiting this one, if a child
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    // Runs the child and resumes the awaiting routine when it ends; rethrows what the child threw.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a routine that was moved away or started.
    bool IsValid() const { return static_cast<bool>(handle); }

    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle}; }

private:
    friend class Routines;
    explicit Routine(Handle value) : handle(value) {}
    Handle Release() { return std::exchange(handle, {}); }

    Handle handle;
};

// Identifies a started routine; default-constructed it identifies none. Copy it freely.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // The routine has neither ended nor been stopped.
    bool IsRunning() const;
    bool IsSet() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Routines;
    explicit RoutineHandle(uint64_t value) : id(value) {}
    uint64_t id = 0;
};

struct WaitSeconds {
    explicit WaitSeconds(float duration) : seconds(duration) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
    float seconds;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

struct ThisFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

// The scheduler of every started routine. Components reach it through StartRoutine, StopRoutine and
// StopAllRoutines; the frame loop calls Update.
class Routines {
public:
    // Starts the routine for owner and runs it up to its first wait. A routine cannot start on a component
    // whose object is inactive or being destroyed: that is logged and an empty handle returned.
    static RoutineHandle Start(Component& owner, Routine routine);
    // Stops the routine and every child it awaits: their frames are freed and their locals destroyed. A
    // routine that stops itself runs on to its next co_await and stops there. Nothing happens to a routine
    // that already ended.
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component& owner);
    static bool IsRunning(RoutineHandle handle);
    static int RunningCount();

    // The routine phase of the frame: resumes every routine whose wait is over, in the order they started.
    static void Update();
    // Stops every routine (shutdown, tests).
    static void StopEverything();

private:
    static void Resume(detail::RoutineTask& task);
    static void Free(detail::RoutineTask& task);
};

} // namespace engine
