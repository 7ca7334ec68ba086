#include "ui/BackButtonManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using klondike::BackButtonManager;
using klondike::IBackButtonHandler;

// A handler that notes each back key it receives in a shared journal.
class Handler : public IBackButtonHandler {
public:
    Handler(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    virtual ~Handler() = default;
    void OnBackButton() override { journal.push_back(name); }

private:
    std::string name;
    std::vector<std::string>& journal;
};

class BackButtonManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = engine::GameObject::Create("BackButtonManager")->AddComponent<BackButtonManager>();
    }
    void TearDown() override { engine::SceneManager::Shutdown(); }

    // The handlers the next keys reach, top first: asks the key once per entry, popping each after.
    std::vector<std::string> Drain()
    {
        journal.clear();
        while (IBackButtonHandler* top = manager->Top()) {
            manager->OnBackKey();
            manager->Pop(top);
        }
        return journal;
    }

    std::vector<std::string> journal;
    Handler quit{"quit", journal};
    Handler settings{"settings", journal};
    Handler popup{"popup", journal};
    BackButtonManager* manager = nullptr;
};

TEST_F(BackButtonManagerTest, TheKeyReachesTheNewestHandlerAndLeavesItOnTheStack)
{
    manager->Push(&quit);
    manager->Push(&settings);
    manager->OnBackKey();
    manager->OnBackKey();
    EXPECT_EQ(journal, (std::vector<std::string>{"settings", "settings"}));
    EXPECT_EQ(manager->Count(), 2u);
}

TEST_F(BackButtonManagerTest, HandlersLeaveInReverseOrderOfArrival)
{
    manager->Push(&quit);
    manager->Push(&settings);
    manager->Push(&popup);
    EXPECT_EQ(Drain(), (std::vector<std::string>{"popup", "settings", "quit"}));
}

TEST_F(BackButtonManagerTest, PopTakesOnlyTheTopEntryOfThatHandler)
{
    struct Case {
        const char* name;
        std::vector<Handler*> pushed;
        Handler* popped;
        std::vector<std::string> left; // top first
    };
    const std::vector<Case> cases = {
        {"empty stack", {}, &quit, {}},
        {"not on top", {&quit, &settings}, &quit, {"settings", "quit"}},
        {"on top", {&quit, &settings}, &settings, {"quit"}},
        {"twice on the stack, one entry at a time", {&quit, &settings, &quit}, &quit, {"settings", "quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Handler* handler : c.pushed)
            manager->Push(handler);
        manager->Pop(c.popped);
        EXPECT_EQ(Drain(), c.left);
    }
}

TEST_F(BackButtonManagerTest, AHandlerThatGoesAwayLeavesEveryEntryItHad)
{
    manager->Push(&quit);
    manager->Push(&popup);
    manager->Push(&settings);
    manager->Push(&popup);
    manager->RemoveAll(&popup);
    EXPECT_EQ(Drain(), (std::vector<std::string>{"settings", "quit"}));
}

TEST_F(BackButtonManagerTest, TheKeyOnAnEmptyStackReachesNobody)
{
    manager->OnBackKey();
    EXPECT_TRUE(journal.empty());
    manager->Push(nullptr);
    EXPECT_EQ(manager->Count(), 0u);
}

} // namespace
