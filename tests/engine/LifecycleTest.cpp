#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string label;
    std::function<void(Recorder&)> onAwake;

protected:
    void Awake() override { Note("Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(label + "." + hook); }
};

Recorder* AddRecorder(GameObject* object, std::string label)
{
    auto* r = object->AddComponent<Recorder>();
    r->label = std::move(label);
    return r;
}

void RunFrame()
{
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Lifecycle::EndFrame();
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void TearDown() override { SceneManager::Shutdown(); journal.clear(); }
};

} // namespace

TEST_F(LifecycleTest, SceneBuildRunsAwakeAfterTheBuilderInBuildOrder)
{
    SceneManager::Register("Test", [] {
        GameObject* camera = GameObject::Create("Camera");
        AddRecorder(camera, "camera");
        GameObject* controller = GameObject::Create("Controller");
        AddRecorder(controller, "controller");
        EXPECT_TRUE(journal.empty()) << "no hook may run while the scene is being built";
    });
    SceneManager::LoadScene("Test");
    Lifecycle::EndFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"camera.Awake", "camera.OnEnable", "controller.Awake", "controller.OnEnable"}));
    journal.clear();
    RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"camera.Start", "controller.Start", "camera.Update", "controller.Update"}));
}

TEST_F(LifecycleTest, RuntimeObjectAwakensAtOnceAndStartsNextFrame)
{
    GameObject::Instantiate([](GameObject* parent) {
        GameObject* object = GameObject::Create("Runtime", parent);
        AddRecorder(object, "r");
        return object;
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // A plain AddComponent outside a build step runs Awake before it returns.
    GameObject::Create("Plain")->AddComponent<Recorder>();
    EXPECT_EQ(journal.back(), ".OnEnable");
    journal.clear();
    RunFrame();
    journal.clear();
    RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Update", ".Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivation)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    AddRecorder(child, "c");
    RunFrame();
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    RunFrame();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.OnDisable"}));
}

TEST_F(LifecycleTest, ObjectActivatedWhileATemplateIsBuiltAwakensWithTheTemplate)
{
    GameObject* dormant = GameObject::Create("Dormant");
    dormant->SetActive(false);
    AddRecorder(dormant, "dormant");
    GameObject::Instantiate([dormant](GameObject* parent) {
        GameObject* fresh = GameObject::Create("Fresh", parent);
        AddRecorder(fresh, "fresh");
        dormant->SetActive(true);
        EXPECT_TRUE(journal.empty()) << "no hook runs inside the build step";
        return fresh;
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"fresh.Awake", "fresh.OnEnable", "dormant.Awake", "dormant.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndStopsUpdatesAtOnce)
{
    GameObject* object = GameObject::Create("Doomed");
    AddRecorder(object, "d");
    Ref<GameObject> handle(object);
    RunFrame();
    journal.clear();
    GameObject::Destroy(object);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    Lifecycle::RunUpdates();
    EXPECT_TRUE(journal.empty());
    Lifecycle::EndFrame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(journal, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
}

TEST_F(LifecycleTest, TransformHandleLivesAndDiesWithItsObject)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    Ref<Transform> handle(&child->GetTransform());
    child->GetTransform().SetParent(nullptr);
    child->GetTransform().SetParent(&parent->GetTransform());
    EXPECT_EQ(handle.Get(), &child->GetTransform()) << "a new parent leaves the transform where it is";
    GameObject::Destroy(parent);
    Lifecycle::EndFrame();
    EXPECT_FALSE(handle) << "gone with the object, destroyed with its parent";
    EXPECT_TRUE(handle.IsSet());
    // The slot is reused by a new object: the handle still finds nothing.
    GameObject::Create("Successor");
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(LifecycleTest, DuplicateDestroyedImmediatelyInAwakeGetsNoFurtherHooks)
{
    GameObject* object = GameObject::Instantiate([](GameObject* parent) {
        GameObject* o = GameObject::Create("Duplicate", parent);
        auto* first = AddRecorder(o, "first");
        first->onAwake = [](Recorder& self) { GameObject::DestroyImmediate(&self.Owner()); };
        AddRecorder(o, "second");
        return o;
    });
    (void)object;
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Awake", "first.OnDestroy"}));
    RunFrame();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(LifecycleTest, SceneSwitchKeepsSurvivorsAndDestroysTheRest)
{
    SceneManager::Register("A", [] {
        AddRecorder(GameObject::Create("Local"), "local");
        GameObject* keeper = GameObject::Create("Keeper");
        AddRecorder(keeper, "keeper");
        GameObject::DontDestroyOnLoad(keeper);
    });
    SceneManager::Register("B", [] { AddRecorder(GameObject::Create("Fresh"), "fresh"); });
    SceneManager::LoadScene("A");
    Lifecycle::EndFrame();
    RunFrame();
    journal.clear();
    SceneManager::LoadScene("B");
    Lifecycle::EndFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"local.OnDisable", "local.OnDestroy", "fresh.Awake", "fresh.OnEnable"}));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "B");
    ASSERT_NE(SceneManager::PersistentScene().FindRoot("Keeper"), nullptr);
    journal.clear();
    RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"fresh.Start", "keeper.Update", "fresh.Update"}));
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPosition)
{
    GameObject* a = GameObject::Create("A");
    a->GetTransform().SetLocalPosition({10, 0, 0});
    a->GetTransform().SetLocalRotation(90);
    GameObject* b = GameObject::Create("B");
    b->GetTransform().SetLocalPosition({10, 5, 1});
    b->GetTransform().SetParent(&a->GetTransform(), true);
    const Vec3 world = b->GetTransform().Position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 5, 1e-4);
    EXPECT_NEAR(world.z, 1, 1e-4);
    EXPECT_NEAR(b->GetTransform().LocalPosition().x, 5, 1e-4); // rotated frame: world +y is local +x
    EXPECT_EQ(a->GetTransform().ChildCount(), 1);
    EXPECT_EQ(SceneManager::ActiveScene().Roots().size(), 1u);
}
