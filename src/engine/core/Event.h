#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// What Subscribe hands back, to unsubscribe with. Tokens are unique in the process, so a token of one
// event never removes a handler of another. A default token belongs to no subscription.
struct EventToken {
    uint64_t id = 0;

    constexpr bool IsSet() const { return id != 0; }
    constexpr bool operator==(const EventToken&) const = default;
};

namespace detail {
inline uint64_t NextEventTokenId()
{
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace detail

// A multicast event: handlers run in the order they subscribed. While the event is being raised, a handler
// may subscribe or unsubscribe handlers, itself included: a handler that is unsubscribed before its turn is
// not called, and one subscribed during the raise waits for the next raise. Raising again from inside a
// handler is allowed. Main thread only.
//
//     Event<int> OnAceMovedToFoundation;
//     EventToken token = OnAceMovedToFoundation.Subscribe([this](int id) { PlayAfterCardMove(id); });
//     OnAceMovedToFoundation.Raise(2);
//     OnAceMovedToFoundation.Unsubscribe(token);
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // An event belongs to one object; copying it would copy other objects' subscriptions.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler)
    {
        EventToken token{detail::NextEventTokenId()};
        entries.push_back(std::make_unique<Entry>(Entry{token, std::move(handler), true}));
        return token;
    }

    // Removes the handler of that token; false when the token is not subscribed here (any more).
    bool Unsubscribe(EventToken token)
    {
        if (!token.IsSet())
            return false;
        for (auto& entry : entries) {
            if (entry->token == token && entry->subscribed) {
                entry->subscribed = false;
                hasRemoved = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args)
    {
        RaiseScope scope(*this); // also when a handler throws
        const size_t count = entries.size(); // the handlers subscribed when the raise began
        for (size_t i = 0; i < count; ++i) {
            // The entries are stable (owned by pointer), so a handler may add entries while it runs.
            Entry* entry = entries[i].get();
            if (entry->subscribed && entry->handler)
                entry->handler(args...);
        }
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

    void Clear()
    {
        for (auto& entry : entries)
            entry->subscribed = false;
        hasRemoved = true;
        Compact();
    }

    size_t SubscriberCount() const
    {
        return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e->subscribed; }));
    }
    bool HasSubscribers() const { return SubscriberCount() > 0; }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        bool subscribed;
    };

    struct RaiseScope {
        explicit RaiseScope(Event& e) : event(e) { ++event.raising; }
        ~RaiseScope()
        {
            --event.raising;
            event.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Event& event;
    };

    // Removed entries are freed only when no raise is running, so a handler never frees itself while it runs.
    void Compact()
    {
        if (raising > 0 || !hasRemoved)
            return;
        std::erase_if(entries, [](const auto& e) { return !e->subscribed; });
        hasRemoved = false;
    }

    std::vector<std::unique_ptr<Entry>> entries;
    int raising = 0;
    bool hasRemoved = false;
};

} // namespace engine
