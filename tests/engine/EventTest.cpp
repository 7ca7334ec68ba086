#include "engine/core/Event.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheArguments)
{
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Raise(2, "x");
    event(3, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a2x", "b2x", "a3y", "b3y"}));
}

TEST(EventTest, UnsubscribeRemovesOnlyThatTokensHandler)
{
    Event<> event;
    Event<> other;
    std::vector<char> calls;
    const EventToken a = event.Subscribe([&] { calls.push_back('a'); });
    // The same function subscribed twice is two subscriptions.
    auto b = [&] { calls.push_back('b'); };
    const EventToken b1 = event.Subscribe(b);
    event.Subscribe(b);
    EXPECT_FALSE(other.Unsubscribe(a)) << "a token of another event removes nothing";
    EXPECT_TRUE(event.Unsubscribe(b1));
    EXPECT_FALSE(event.Unsubscribe(b1)) << "already gone";
    EXPECT_FALSE(event.Unsubscribe(EventToken{}));
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(EventTest, HandlersMayUnsubscribeThemselvesOrOthersWhileRaised)
{
    Event<> event;
    std::vector<char> calls;
    EventToken self, later;
    self = event.Subscribe([&] {
        calls.push_back('s');
        event.Unsubscribe(self);
    });
    event.Subscribe([&] {
        calls.push_back('k');
        event.Unsubscribe(later); // not called in this raise any more
    });
    later = event.Subscribe([&] { calls.push_back('l'); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'s', 'k'}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'k'}));
}

TEST(EventTest, HandlerSubscribedDuringARaiseWaitsForTheNext)
{
    Event<> event;
    int added = 0;
    event.Subscribe([&] {
        event.Subscribe([&] { ++added; });
    });
    event.Raise();
    EXPECT_EQ(added, 0);
    event.Raise();
    EXPECT_EQ(added, 1);
}

TEST(EventTest, NestedRaiseAndThrowingHandlerLeaveTheEventUsable)
{
    Event<int> event;
    std::vector<int> calls;
    EventToken thrower = event.Subscribe([&](int depth) {
        calls.push_back(depth);
        if (depth == 0)
            event.Raise(1);
        if (depth == 2)
            throw std::runtime_error("handler failed");
    });
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    EXPECT_THROW(event.Raise(2), std::runtime_error);
    EXPECT_TRUE(event.Unsubscribe(thrower));
    EXPECT_FALSE(event.HasSubscribers()) << "removal works after a handler threw";
}

TEST(EventTest, SubscriptionUnsubscribesWhenItsHolderGoesFirst)
{
    Event<int> event;
    std::vector<int> calls;
    {
        Subscription subscription = event.SubscribeScoped([&](int n) { calls.push_back(n); });
        EXPECT_TRUE(subscription.IsSubscribed());
        event.Raise(1);
    }
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_FALSE(event.HasSubscribers());

    Subscription reset = event.SubscribeScoped([&](int n) { calls.push_back(n); });
    reset.Reset();
    EXPECT_FALSE(reset.IsSubscribed());
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<int>{1})) << "Reset unsubscribes before the subscription is destroyed";
}

TEST(EventTest, SubscriptionOutlivingItsEventLeavesItAlone)
{
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscription subscription = event->SubscribeScoped([&] { ++calls; });
    // A handler that owns a subscription to its own event: it is freed while the event goes down.
    auto own = std::make_shared<Subscription>();
    *own = event->SubscribeScoped([own] {});
    own.reset();
    event->Raise();
    EXPECT_EQ(calls, 1);

    event.reset();
    EXPECT_FALSE(subscription.IsSubscribed()) << "the event is gone";
    subscription.Reset(); // must not reach the freed event (the sanitizer build checks)
    EXPECT_FALSE(subscription.IsSubscribed());
}

TEST(EventTest, SubscriptionMovesAndLeavesTheSourceEmpty)
{
    Event<> event;
    std::vector<char> calls;
    Subscription first = event.SubscribeScoped([&] { calls.push_back('a'); });
    Subscription moved = std::move(first);
    EXPECT_FALSE(first.IsSubscribed()); // a move leaves the source empty
    first.Reset();
    EXPECT_TRUE(moved.IsSubscribed()) << "resetting the emptied source ends nothing";
    event.Raise();

    // Assigning over a held subscription ends the one it held.
    moved = event.SubscribeScoped([&] { calls.push_back('b'); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(event.SubscriberCount(), 1u);

    std::vector<Subscription> held;
    held.push_back(std::move(moved));
    held.push_back(event.SubscribeScoped([&] { calls.push_back('c'); }));
    held.reserve(16); // moves the subscriptions to new storage: they stay subscribed
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'b', 'c'}));
    held.clear();
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, SubscriptionEndedDuringARaise)
{
    Event<> event;
    std::vector<char> calls;
    Subscription self;
    std::unique_ptr<Subscription> later;
    self = event.SubscribeScoped([&] {
        calls.push_back('s');
        self.Reset(); // its own: it runs to the end of this call and not again
    });
    Subscription killer = event.SubscribeScoped([&] {
        calls.push_back('k');
        later.reset(); // one whose turn has not come: not called in this raise
    });
    later = std::make_unique<Subscription>(event.SubscribeScoped([&] { calls.push_back('l'); }));
    Subscription last = event.SubscribeScoped([&] { calls.push_back('z'); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'s', 'k', 'z'}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'k', 'z'}));
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

namespace {

class Publisher : public Component {
public:
    Event<> OnPing;
};

// Counts the publisher's pings through a subscription it holds from its Start on.
class Listener : public Component {
public:
    Publisher* Source = nullptr;
    int* Pings = nullptr;

protected:
    void Start() override { ping = Source->OnPing.SubscribeScoped([this] { ++*Pings; }); }

private:
    Subscription ping;
};

} // namespace

TEST(EventTest, SubscriptionHeldByAComponentEndsWhicheverObjectGoesFirst)
{
    struct Case {
        const char* name;
        bool sameObject;
        bool publisherFirst;
    };
    const Case cases[] = {
        {"the publisher's object first", false, true},
        {"the listener's object first", false, false},
        {"both on one object", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int liveBefore = Object::LiveCount();
        GameObject* publisherObject = GameObject::Create("Publisher");
        GameObject* listenerObject = c.sameObject ? publisherObject : GameObject::Create("Listener");
        auto* publisher = publisherObject->AddComponent<Publisher>();
        int pings = 0;
        auto* listener = listenerObject->AddComponent<Listener>();
        listener->Source = publisher;
        listener->Pings = &pings;
        Lifecycle::RunStarts();
        publisher->OnPing.Raise();
        EXPECT_EQ(pings, 1);

        if (!c.publisherFirst) {
            GameObject::DestroyImmediate(listenerObject);
            EXPECT_FALSE(publisher->OnPing.HasSubscribers());
            publisher->OnPing.Raise();
            EXPECT_EQ(pings, 1) << "a destroyed listener hears nothing";
        }
        GameObject::DestroyImmediate(publisherObject); // with the listener, when it is on the same object
        if (c.publisherFirst && !c.sameObject)
            GameObject::DestroyImmediate(listenerObject); // its subscription outlived the event
        EXPECT_EQ(Object::LiveCount(), liveBefore);
        SceneManager::Shutdown();
    }
}
