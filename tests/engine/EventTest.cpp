#include "engine/core/Event.h"

#include <gtest/gtest.h>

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
