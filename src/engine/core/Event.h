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

// What a Subscription reaches of its event. The event owns it and frees it before anything else of
// itself, so a subscription that outlives its event finds it gone instead of touching freed memory.
class EventLink {
public:
    virtual bool Unsubscribe(EventToken token) = 0;
    virtual bool IsSubscribed(EventToken token) const = 0;

protected:
    ~EventLink() = default;
};
} // namespace detail

// A handler's subscription that ends with its holder: destroying it, or Reset, unsubscribes the handler.
// It moves and never copies; a move leaves the source empty. It may outlive its event and then does
// nothing, so a component may keep one to another object's event whichever of the two dies first.
// Main thread only.
//
//     class CardView : public Component {
//         Subscription faceChange; // the handler goes when the view goes
//         void Start() override { faceChange = themes->OnUpdateCardFace.SubscribeScoped([this](...) {...}); }
//     };
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept
        : event(std::move(other.event)), token(std::exchange(other.token, {}))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            event = std::move(other.event);
            token = std::exchange(other.token, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now; nothing happens when it is empty or its event is gone.
    void Reset()
    {
        if (const std::shared_ptr<detail::EventLink> live = event.lock())
            live->Unsubscribe(token);
        event.reset();
        token = {};
    }

    // Its handler is subscribed to an event that is still alive.
    bool IsSubscribed() const
    {
        const std::shared_ptr<detail::EventLink> live = event.lock();
        return live && live->IsSubscribed(token);
    }

private:
    template <class...>
    friend class Event;
    Subscription(std::weak_ptr<detail::EventLink> event, EventToken token) : event(std::move(event)), token(token) {}

    std::weak_ptr<detail::EventLink> event;
    EventToken token;
};

// A multicast event: handlers run in the order they subscribed. While the event is being raised, a handler
// may subscribe or unsubscribe handlers, itself included: a handler that is unsubscribed before its turn is
// not called, and one subscribed during the raise waits for the next raise. Raising again from inside a
// handler is allowed. Main thread only.
//
// A handler stays subscribed for as long as its Subscription is kept (SubscribeScoped: what a component
// holds, so that its handler goes with it), or until its token is handed to Unsubscribe (Subscribe).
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

    // Subscribes the handler for as long as the returned Subscription is kept.
    Subscription SubscribeScoped(Handler handler)
    {
        const EventToken token = Subscribe(std::move(handler));
        if (!link)
            link = std::make_shared<Link>(*this);
        return Subscription(link, token);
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
    bool IsSubscribed(EventToken token) const
    {
        return std::any_of(entries.begin(), entries.end(),
            [token](const auto& e) { return e->subscribed && e->token == token; });
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        bool subscribed;
    };

    struct Link final : detail::EventLink {
        explicit Link(Event& owner) : event(owner) {}
        bool Unsubscribe(EventToken token) override { return event.Unsubscribe(token); }
        bool IsSubscribed(EventToken token) const override { return event.IsSubscribed(token); }
        Event& event;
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
    // Made for the first scoped subscription. Declared last so that it dies first: a subscription owned by
    // a handler, freed with the entries, then finds the event gone.
    std::shared_ptr<Link> link;
};

} // namespace engine
