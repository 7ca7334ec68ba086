#include "engine/core/Scene.h"

#include "engine/base/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

struct World {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::map<std::string, SceneManager::Builder> builders;
    std::optional<std::string> pendingLoad;

    std::vector<Component*> components; // creation order; nullptr where one was destroyed
    bool hasGaps = false;
    int buildDepth = 0;
    std::vector<Ref<Component>> pendingAwake;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
};

World& TheWorld()
{
    static World world;
    return world;
}

} // namespace

void Lifecycle::Forget(Component* component)
{
    World& w = TheWorld();
    if (component->creationIndex < w.components.size() && w.components[component->creationIndex] == component) {
        w.components[component->creationIndex] = nullptr;
        w.hasGaps = true;
    }
}

void Lifecycle::CompactComponents()
{
    World& w = TheWorld();
    if (!w.hasGaps)
        return;
    std::erase(w.components, nullptr);
    for (size_t i = 0; i < w.components.size(); ++i)
        w.components[i]->creationIndex = i;
    w.hasGaps = false;
}

// ---- Scene -------------------------------------------------------------------------------------------

Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& objectName) const
{
    for (GameObject* root : roots)
        if (root->Name() == objectName)
            return root;
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object, int index)
{
    GameObject* raw = object.get();
    ownedRoots.push_back(std::move(object));
    if (index < 0 || index > static_cast<int>(roots.size()))
        roots.push_back(raw);
    else
        roots.insert(roots.begin() + index, raw);
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* object)
{
    auto it = std::find_if(ownedRoots.begin(), ownedRoots.end(), [object](const auto& p) { return p.get() == object; });
    if (it == ownedRoots.end())
        return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    ownedRoots.erase(it);
    std::erase(roots, object);
    return released;
}

// ---- SceneManager ------------------------------------------------------------------------------------

void SceneManager::Register(const std::string& name, Builder builder)
{
    TheWorld().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name)
{
    return TheWorld().builders.contains(name);
}

void SceneManager::LoadScene(const std::string& name)
{
    if (!IsRegistered(name))
        throw std::invalid_argument("SceneManager::LoadScene: no scene named '" + name + "' is registered");
    TheWorld().pendingLoad = name;
}

bool SceneManager::HasPendingLoad()
{
    return TheWorld().pendingLoad.has_value();
}

Scene& SceneManager::ActiveScene()
{
    return *TheWorld().active;
}

Scene& SceneManager::PersistentScene()
{
    return *TheWorld().persistent;
}

const std::vector<Component*>& SceneManager::ComponentsInCreationOrder()
{
    return TheWorld().components;
}

void SceneManager::SwitchIfPending()
{
    World& w = TheWorld();
    if (!w.pendingLoad)
        return;
    const std::string name = *std::exchange(w.pendingLoad, std::nullopt);

    // Everything of the old scene goes, with its hooks, before the new one is built.
    std::vector<Ref<GameObject>> oldRoots(w.active->roots.begin(), w.active->roots.end());
    for (const Ref<GameObject>& root : oldRoots)
        if (GameObject* object = root.Get())
            Lifecycle::DestroyNow(object);
    Lifecycle::CompactComponents();

    w.active = std::make_unique<Scene>(name);
    BuildScope scope;
    w.builders.at(name)();
}

void SceneManager::Shutdown()
{
    World& w = TheWorld();
    for (Scene* scene : {w.active.get(), w.persistent.get()}) {
        std::vector<Ref<GameObject>> roots(scene->roots.begin(), scene->roots.end());
        for (const Ref<GameObject>& root : roots)
            if (GameObject* object = root.Get())
                Lifecycle::DestroyNow(object);
    }
    Lifecycle::CompactComponents();
    Routines::StopEverything();
    Tweens::KillAll();
    w.active = std::make_unique<Scene>("");
    w.builders.clear();
    w.pendingLoad.reset();
    w.pendingAwake.clear();
    w.destroyQueue.clear();
    w.componentDestroyQueue.clear();
    w.buildDepth = 0;
}

// ---- Lifecycle ---------------------------------------------------------------------------------------

void Lifecycle::BeginBuild()
{
    ++TheWorld().buildDepth;
}

void Lifecycle::EndBuild()
{
    World& w = TheWorld();
    if (--w.buildDepth > 0)
        return;
    // Hooks may add components of their own (outside any build step, so they activate at once).
    std::vector<Ref<Component>> pending = std::move(w.pendingAwake);
    w.pendingAwake.clear();
    for (const Ref<Component>& ref : pending)
        if (Component* c = ref.Get())
            Activate(c);
}

void Lifecycle::Register(Component* component)
{
    World& w = TheWorld();
    component->creationIndex = w.components.size();
    w.components.push_back(component);
    if (w.buildDepth > 0)
        w.pendingAwake.emplace_back(component);
    else
        Activate(component);
}

void Lifecycle::Activate(Component* component)
{
    if (component->destroyed || !component->owner->ActiveInHierarchy())
        return;
    Ref<Component> self(component);
    if (!component->awoken) {
        if (TheWorld().buildDepth > 0) {
            // The closing build step activates it; it may not be on that step's list yet (an object built
            // earlier that becomes active while a template is being built).
            TheWorld().pendingAwake.emplace_back(component);
            return;
        }
        component->awoken = true;
        component->Awake();
        if (!self)
            return; // Awake destroyed its own object
    }
    if (component->enabled && !component->enableDelivered && component->owner->ActiveInHierarchy()) {
        component->enableDelivered = true;
        component->OnEnable();
    }
}

void Lifecycle::Deactivate(Component* component)
{
    if (!component->enableDelivered)
        return;
    component->enableDelivered = false;
    component->OnDisable();
}

void Lifecycle::ActivateTree(GameObject& object)
{
    Ref<GameObject> self(&object);
    std::vector<Ref<Component>> components;
    for (const auto& c : object.components)
        components.emplace_back(c.get());
    for (const Ref<Component>& ref : components)
        if (Component* c = ref.Get())
            Activate(c);
    if (!self)
        return;
    std::vector<Ref<GameObject>> children;
    for (Transform* child : object.transform.Children())
        children.emplace_back(&child->Owner());
    for (const Ref<GameObject>& ref : children)
        if (GameObject* child = ref.Get(); child && child->activeSelf && child->ActiveInHierarchy())
            ActivateTree(*child);
}

void Lifecycle::DeactivateTree(GameObject& object)
{
    std::vector<Ref<Component>> components;
    for (const auto& c : object.components)
        components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
        // An inactive object runs no routines, those of disabled components included.
        if (Component* c = ref.Get())
            Routines::StopAll(*c);
        if (Component* c = ref.Get())
            Deactivate(c);
    }
    std::vector<Ref<GameObject>> children;
    for (Transform* child : object.transform.Children())
        children.emplace_back(&child->Owner());
    for (const Ref<GameObject>& ref : children)
        if (GameObject* child = ref.Get())
            DeactivateTree(*child);
}

void Lifecycle::RunStarts()
{
    World& w = TheWorld();
    const size_t count = w.components.size();
    for (size_t i = 0; i < count && i < w.components.size(); ++i) {
        Component* c = w.components[i];
        if (c && !c->started && c->awoken && c->enableDelivered && !c->IsBeingDestroyed()) {
            c->started = true;
            c->Start();
        }
    }
}

void Lifecycle::RunUpdates()
{
    World& w = TheWorld();
    const size_t count = w.components.size();
    for (size_t i = 0; i < count && i < w.components.size(); ++i) {
        Component* c = w.components[i];
        if (c && c->started && c->enableDelivered && !c->IsBeingDestroyed())
            c->Update();
    }
}

void Lifecycle::BroadcastFocus(bool hasFocus)
{
    World& w = TheWorld();
    const size_t count = w.components.size();
    for (size_t i = 0; i < count && i < w.components.size(); ++i) {
        Component* c = w.components[i];
        if (c && c->enableDelivered && !c->IsBeingDestroyed())
            c->OnApplicationFocus(hasFocus);
    }
}

void Lifecycle::EndFrame()
{
    ProcessDestroyQueue();
    CompactComponents();
    SceneManager::SwitchIfPending();
}

void Lifecycle::RequestDestroy(GameObject* object)
{
    if (object->destroyRequested)
        return;
    auto mark = [](auto& self, GameObject& o) -> void {
        o.destroyRequested = true;
        for (Transform* child : o.transform.Children())
            self(self, child->Owner());
    };
    mark(mark, *object);
    TheWorld().destroyQueue.emplace_back(object);
}

void Lifecycle::RequestDestroy(Component* component)
{
    if (component->destroyRequested || component->destroyed)
        return;
    component->destroyRequested = true;
    TheWorld().componentDestroyQueue.emplace_back(component);
}

void Lifecycle::ProcessDestroyQueue()
{
    World& w = TheWorld();
    // Destruction hooks may ask for more destruction; keep going until nothing is left.
    while (!w.destroyQueue.empty() || !w.componentDestroyQueue.empty()) {
        std::vector<Ref<GameObject>> objects = std::move(w.destroyQueue);
        w.destroyQueue.clear();
        for (const Ref<GameObject>& ref : objects)
            if (GameObject* object = ref.Get())
                DestroyNow(object);
        std::vector<Ref<Component>> components = std::move(w.componentDestroyQueue);
        w.componentDestroyQueue.clear();
        for (const Ref<Component>& ref : components)
            if (Component* c = ref.Get())
                DestroyComponentNow(c);
    }
}

void Lifecycle::RunDestroyHooks(GameObject& object)
{
    object.destroying = true;
    object.destroyRequested = true;
    std::vector<Ref<Component>> components;
    for (const auto& c : object.components)
        components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        if (!c || c->destroyed)
            continue;
        Routines::StopAll(*c);
        if (ref.Get())
            Deactivate(c);
        if (ref.Get() && c->awoken)
            c->OnDestroy();
        if (ref.Get()) {
            c->destroyed = true;
            Forget(c);
        }
    }
    std::vector<Ref<GameObject>> children;
    for (Transform* child : object.transform.Children())
        children.emplace_back(&child->Owner());
    for (const Ref<GameObject>& ref : children)
        if (GameObject* child = ref.Get(); child && !child->destroying)
            RunDestroyHooks(*child);
}

void Lifecycle::DestroyNow(GameObject* object)
{
    if (object->destroying)
        return;
    Ref<GameObject> self(object);
    RunDestroyHooks(*object);
    if (!self)
        return; // a hook destroyed an ancestor, which took this object with it

    // Components that hooks added while the object was going down never got hooks; forget them too.
    auto forgetAll = [](auto& recurse, GameObject& o) -> void {
        for (const auto& c : o.components) {
            c->destroyed = true;
            Forget(c.get());
        }
        for (Transform* child : o.transform.Children())
            recurse(recurse, child->Owner());
    };
    forgetAll(forgetAll, *object);

    std::unique_ptr<GameObject> owned;
    if (Transform* parent = object->transform.Parent()) {
        auto& siblings = parent->Owner().ownedChildren;
        auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
        owned = std::move(*it);
        siblings.erase(it);
        std::erase(parent->children, &object->transform);
    } else {
        owned = object->scene->ReleaseRoot(object);
    }
    // owned goes out of scope here and frees the object, its components and its children.
}

void Lifecycle::DestroyComponentNow(Component* component)
{
    Ref<Component> self(component);
    Routines::StopAll(*component);
    if (self)
        Deactivate(component);
    if (self && component->awoken)
        component->OnDestroy();
    if (!self)
        return;
    component->destroyed = true;
    Forget(component);
    auto& list = component->owner->components;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end())
        list.erase(it);
}

} // namespace engine
