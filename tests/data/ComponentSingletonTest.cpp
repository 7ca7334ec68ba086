#include "data/ComponentSingleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::Ref;

namespace {

std::vector<std::string> journal;

class Counter : public klondike::ComponentSingleton<Counter> {
public:
    std::string label;

protected:
    void OnInitSingleton() override { journal.push_back(label + ".init"); }
    void OnDestroySingleton() override
    {
        // The slot still names this component while its tear-down runs.
        journal.push_back(label + (Instance() == this ? ".destroy(registered)" : ".destroy(?)"));
    }
};

// Another component on the same object, to see whether it survives its object.
class Bystander : public engine::Component {
protected:
    void Awake() override { journal.emplace_back("bystander.Awake"); }
    void OnDestroy() override { journal.emplace_back("bystander.OnDestroy"); }
};

// Builds an object carrying a Counter (labelled) and, after it, a Bystander; returns a handle to the object.
// The handle is taken inside the build: a duplicate's object is gone by the time Instantiate returns.
Ref<GameObject> Spawn(const std::string& label)
{
    Ref<GameObject> handle;
    GameObject::Instantiate([&label, &handle](GameObject* parent) {
        GameObject* object = GameObject::Create(label, parent);
        object->AddComponent<Counter>()->label = label;
        object->AddComponent<Bystander>();
        handle = Ref<GameObject>(object);
        return object;
    });
    return handle;
}

class ComponentSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void TearDown() override
    {
        engine::SceneManager::Shutdown();
        journal.clear();
    }
};

} // namespace

TEST_F(ComponentSingletonTest, FirstComponentRegistersAndInitialises)
{
    EXPECT_EQ(Counter::Instance(), nullptr);
    Ref<GameObject> first = Spawn("first");
    ASSERT_NE(Counter::Instance(), nullptr);
    EXPECT_EQ(&Counter::Instance()->Owner(), first.Get());
    EXPECT_EQ(Counter::Instance()->label, "first");
    EXPECT_EQ(journal, (std::vector<std::string>{"first.init", "bystander.Awake"}));
}

TEST_F(ComponentSingletonTest, DuplicateTakesItsWholeObjectWithIt)
{
    Ref<GameObject> first = Spawn("first");
    journal.clear();
    Ref<GameObject> second = Spawn("second");

    EXPECT_FALSE(second) << "the duplicate's object is destroyed at once";
    EXPECT_TRUE(first);
    EXPECT_EQ(Counter::Instance()->label, "first");
    // No init for the newcomer, no tear-down by it (it never registered), and its bystander never woke.
    EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
}

TEST_F(ComponentSingletonTest, SlotEmptiesWhenTheRegisteredOneGoesAndTheNextOneRegisters)
{
    Ref<GameObject> first = Spawn("first");
    journal.clear();
    GameObject::Destroy(first.Get());
    EXPECT_EQ(Counter::Instance()->label, "first") << "destruction waits for the end of the frame";
    engine::Lifecycle::EndFrame();
    EXPECT_EQ(Counter::Instance(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.destroy(registered)", "bystander.OnDestroy"}));

    journal.clear();
    Ref<GameObject> second = Spawn("second");
    ASSERT_TRUE(second);
    EXPECT_EQ(Counter::Instance()->label, "second");
    EXPECT_EQ(journal.front(), "second.init");
}

TEST_F(ComponentSingletonTest, NewSceneGetsItsOwnInstance)
{
    engine::SceneManager::Register("Game", [] { Spawn("scene"); });
    engine::SceneManager::LoadScene("Game");
    engine::Lifecycle::EndFrame();
    Counter* firstScene = Counter::Instance();
    ASSERT_NE(firstScene, nullptr);
    journal.clear();

    engine::SceneManager::LoadScene("Game");
    engine::Lifecycle::EndFrame();
    ASSERT_NE(Counter::Instance(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"scene.destroy(registered)", "bystander.OnDestroy", "scene.init",
                           "bystander.Awake"}));
}
