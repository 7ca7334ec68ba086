#pragma once

// <stop_token> and std::jthread, with our own stop_token, stop_source, stop_callback and jthread where the
// standard library lacks them (the web build's C++ library), behaving as the standard describes: a request
// runs each registered callback once, on the requesting thread; a callback registered after the request runs
// at once; destroying a callback waits for it to finish when another thread is running it. A jthread asks its
// function to stop and joins it when destroyed.
//
// WaitUnlessStopped stands in for condition_variable_any's wait with a stop token, which cannot be added to
// the library's class: a request for stop wakes the wait.
#include <condition_variable>
#include <mutex>
#include <thread>
#include <version>

#include <list>
#include <memory>
#include <type_traits>
#include <utility>

#if defined(__cpp_lib_jthread)
#include <stop_token>
#endif

// Always compiled, so the desktop build's tests can check these beside its standard library's.
namespace engine::compat {
namespace stop_impl {
using namespace std; // the standard's names, as they read inside the library; ours below hide its own

namespace stop_detail {

class StopState {
public:
    bool Requested() const
    {
        const lock_guard lock(guard);
        return requested;
    }
    bool Possible() const
    {
        const lock_guard lock(guard);
        return requested || sources > 0;
    }
    bool Request();
    // Registers a callback to run on the request; false (and nothing registered) when it was already made.
    bool Add(void* owner, void (*run)(void*));
    void Remove(void* owner);

    int sources = 0; // stop sources sharing this state; guarded by guard
    mutable mutex guard;

private:
    struct Callback {
        void* owner;
        void (*run)(void*);
    };
    list<Callback> callbacks;
    bool requested = false;
    void* running = nullptr;
    thread::id runningThread;
    condition_variable finished;
};

inline bool StopState::Request()
{
    unique_lock lock(guard);
    if (requested)
        return false;
    requested = true;
    while (!callbacks.empty()) {
        const Callback callback = callbacks.front();
        callbacks.pop_front();
        running = callback.owner;
        runningThread = this_thread::get_id();
        lock.unlock();
        callback.run(callback.owner);
        lock.lock();
        running = nullptr;
        finished.notify_all();
    }
    return true;
}

inline bool StopState::Add(void* owner, void (*run)(void*))
{
    const lock_guard lock(guard);
    if (requested)
        return false;
    callbacks.push_back({owner, run});
    return true;
}

inline void StopState::Remove(void* owner)
{
    unique_lock lock(guard);
    for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
        if (it->owner == owner) {
            callbacks.erase(it);
            return;
        }
    }
    // Not registered any more: it runs now, or ran. A callback that removes itself must not wait for itself.
    if (runningThread != this_thread::get_id())
        finished.wait(lock, [&] { return running != owner; });
}

} // namespace stop_detail

struct nostopstate_t {
    explicit nostopstate_t() = default;
};
inline constexpr nostopstate_t nostopstate{};

class stop_token {
public:
    stop_token() noexcept = default;

    bool stop_requested() const noexcept { return state && state->Requested(); }
    bool stop_possible() const noexcept { return state && state->Possible(); }
    void swap(stop_token& other) noexcept { state.swap(other.state); }
    friend bool operator==(const stop_token& a, const stop_token& b) noexcept { return a.state == b.state; }

private:
    friend class stop_source;
    template <class Callback>
    friend class stop_callback;

    explicit stop_token(shared_ptr<stop_detail::StopState> s) : state(std::move(s)) {}

    shared_ptr<stop_detail::StopState> state;
};

class stop_source {
public:
    stop_source() : state(make_shared<stop_detail::StopState>()) { state->sources = 1; }
    explicit stop_source(nostopstate_t) noexcept {}
    stop_source(const stop_source& other) noexcept : state(other.state) { Join(); }
    stop_source(stop_source&& other) noexcept : state(std::move(other.state)) {}
    stop_source& operator=(const stop_source& other) noexcept
    {
        if (this != &other) {
            Leave();
            state = other.state;
            Join();
        }
        return *this;
    }
    stop_source& operator=(stop_source&& other) noexcept
    {
        if (this != &other) {
            Leave();
            state = std::move(other.state);
        }
        return *this;
    }
    ~stop_source() { Leave(); }

    bool request_stop() noexcept { return state && state->Request(); }
    bool stop_requested() const noexcept { return state && state->Requested(); }
    bool stop_possible() const noexcept { return state != nullptr; }
    stop_token get_token() const noexcept { return stop_token(state); }
    void swap(stop_source& other) noexcept { state.swap(other.state); }

private:
    void Join() noexcept
    {
        if (state) {
            const lock_guard lock(state->guard);
            ++state->sources;
        }
    }
    void Leave() noexcept
    {
        if (state) {
            const lock_guard lock(state->guard);
            --state->sources;
        }
    }

    shared_ptr<stop_detail::StopState> state;
};

template <class Callback>
class stop_callback {
public:
    using callback_type = Callback;

    template <class C>
    explicit stop_callback(const stop_token& token, C&& callback) : callback(std::forward<C>(callback))
    {
        Register(token.state);
    }
    template <class C>
    explicit stop_callback(stop_token&& token, C&& callback) : callback(std::forward<C>(callback))
    {
        Register(token.state);
    }
    ~stop_callback()
    {
        if (state)
            state->Remove(this);
    }
    stop_callback(const stop_callback&) = delete;
    stop_callback& operator=(const stop_callback&) = delete;

private:
    void Register(const shared_ptr<stop_detail::StopState>& s)
    {
        if (!s)
            return;
        if (s->Add(this, &Run))
            state = s;
        else if (s->Requested())
            std::move(callback)();
    }
    static void Run(void* self) { std::move(static_cast<stop_callback*>(self)->callback)(); }

    Callback callback;
    shared_ptr<stop_detail::StopState> state;
};

template <class Callback>
stop_callback(stop_token, Callback) -> stop_callback<Callback>;

class jthread {
public:
    using id = thread::id;

    jthread() noexcept : source(nostopstate) {}
    template <class F, class... Args>
        requires(!is_same_v<remove_cvref_t<F>, jthread>)
    explicit jthread(F&& f, Args&&... args)
    {
        if constexpr (is_invocable_v<decay_t<F>, stop_token, decay_t<Args>...>)
            worker = thread(std::forward<F>(f), source.get_token(), std::forward<Args>(args)...);
        else
            worker = thread(std::forward<F>(f), std::forward<Args>(args)...);
    }
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept
    {
        if (this != &other) {
            Stop();
            worker = std::move(other.worker);
            source = std::move(other.source);
        }
        return *this;
    }
    ~jthread() { Stop(); }

    bool joinable() const noexcept { return worker.joinable(); }
    void join() { worker.join(); }
    void detach() { worker.detach(); }
    id get_id() const noexcept { return worker.get_id(); }
    stop_source get_stop_source() noexcept { return source; }
    stop_token get_stop_token() const noexcept { return source.get_token(); }
    bool request_stop() noexcept { return source.request_stop(); }

private:
    void Stop()
    {
        if (worker.joinable()) {
            source.request_stop();
            worker.join();
        }
    }

    stop_source source;
    thread worker;
};

// Waits on changed until pred holds or a stop is requested; returns pred(). The callback takes the waiter's
// lock before it wakes it, so a request cannot slip in between the waiter's last look and its sleep. It is
// registered unlocked, since a request already made runs it at once.
template <class Lock, class Predicate>
bool WaitUnlessStopped(condition_variable_any& changed, Lock& lock, stop_token stop, Predicate pred)
{
    bool held = false;
    lock.unlock();
    {
        const stop_callback wake(stop, [&] {
            const lock_guard hold(*lock.mutex());
            changed.notify_all();
        });
        lock.lock();
        while (!(held = pred()) && !stop.stop_requested())
            changed.wait(lock);
        // Unregistered unlocked: a callback running on the requesting thread may be waiting for the lock.
        lock.unlock();
    }
    lock.lock();
    return held;
}

} // namespace stop_impl

using stop_impl::WaitUnlessStopped;
using stop_impl::jthread;
using stop_impl::nostopstate;
using stop_impl::nostopstate_t;
using stop_impl::stop_callback;
using stop_impl::stop_source;
using stop_impl::stop_token;

} // namespace engine::compat

#if !defined(__cpp_lib_jthread)
namespace std {

using engine::compat::jthread;
using engine::compat::nostopstate;
using engine::compat::nostopstate_t;
using engine::compat::stop_callback;
using engine::compat::stop_source;
using engine::compat::stop_token;

} // namespace std
#endif

namespace engine {

// Waits on changed until pred holds or a stop is requested; returns pred().
template <class Lock, class Predicate>
bool WaitUnlessStopped(std::condition_variable_any& changed, Lock& lock, std::stop_token stop, Predicate pred)
{
#if defined(__cpp_lib_jthread)
    return changed.wait(lock, std::move(stop), std::move(pred));
#else
    return compat::WaitUnlessStopped(changed, lock, std::move(stop), std::move(pred));
#endif
}

} // namespace engine
