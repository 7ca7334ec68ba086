#include "engine/core/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <memory>

namespace engine {
namespace {

struct LifecycleState {
    std::vector<Component*> components; // creation order; nullptr where one was destroyed
    bool hasGaps = false;
    int buildDepth = 0;
    std::vector<Ref<Component>> pendingAwake;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
};

LifecycleState& State()
{
    static LifecycleState state;
    return state;
}

// Hooks run on what an object has, its components or its children, may destroy any of them or add more.
// So they are visited through handles taken before the first visit: one destroyed before its turn is
// skipped, and one added meanwhile waits for another time.
template <class T, class Visit>
void VisitLive(const std::vector<Ref<T>>& handles, Visit visit)
{
    for (const Ref<T>& handle : handles)
        if (T* target = handle.Get())
            visit(*target);
}

std::vector<Ref<Component>> ComponentsOf(const GameObject& object)
{
    std::vector<Ref<Component>> handles;
    for (const auto& component : object.Components())
        handles.emplace_back(component.get());
    return handles;
}

std::vector<Ref<GameObject>> ChildrenOf(const GameObject& object)
{
    std::vector<Ref<GameObject>> handles;
    for (Transform* child : object.GetTransform().Children())
        handles.emplace_back(&child->Owner());
    return handles;
}

} // namespace

const std::vector<Component*>& Lifecycle::Components()
{
    return State().components;
}

void Lifecycle::Forget(Component* component)
{
    LifecycleState& s = State();
    if (component->creationIndex < s.components.size() && s.components[component->creationIndex] == component) {
        s.components[component->creationIndex] = nullptr;
        s.hasGaps = true;
    }
}

void Lifecycle::CompactComponents()
{
    LifecycleState& s = State();
    if (!s.hasGaps)
        return;
    std::erase(s.components, nullptr);
    for (size_t i = 0; i < s.components.size(); ++i)
        s.components[i]->creationIndex = i;
    s.hasGaps = false;
}

void Lifecycle::Reset()
{
    LifecycleState& s = State();
    s.pendingAwake.clear();
    s.destroyQueue.clear();
    s.componentDestroyQueue.clear();
    s.buildDepth = 0;
}

// ---- Creation and activation ---------------------------------------------------------------------------

void Lifecycle::BeginBuild()
{
    ++State().buildDepth;
}

void Lifecycle::EndBuild()
{
    LifecycleState& s = State();
    if (--s.buildDepth > 0)
        return;
    // Hooks may add components of their own (outside any build step, so they activate at once).
    std::vector<Ref<Component>> pending = std::move(s.pendingAwake);
    s.pendingAwake.clear();
    VisitLive(pending, [](Component& c) { Activate(&c); });
}

void Lifecycle::Register(Component* component)
{
    LifecycleState& s = State();
    component->creationIndex = s.components.size();
    s.components.push_back(component);
    if (s.buildDepth > 0)
        s.pendingAwake.emplace_back(component);
    else
        Activate(component);
}

void Lifecycle::Activate(Component* component)
{
    if (component->destroyed || !component->owner->ActiveInHierarchy())
        return;
    Ref<Component> self(component);
    if (!component->awoken) {
        if (State().buildDepth > 0) {
            // The closing build step activates it; it may not be on that step's list yet (an object built
            // earlier that becomes active while a template is being built).
            State().pendingAwake.emplace_back(component);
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
    VisitLive(ComponentsOf(object), [](Component& c) { Activate(&c); });
    if (!self)
        return;
    VisitLive(ChildrenOf(object), [](GameObject& child) {
        if (child.activeSelf && child.ActiveInHierarchy())
            ActivateTree(child);
    });
}

void Lifecycle::DeactivateTree(GameObject& object)
{
    VisitLive(ComponentsOf(object), [](Component& c) {
        // An inactive object runs no routines, those of disabled components included.
        Ref<Component> self(&c);
        Routines::StopAll(c);
        if (self)
            Deactivate(&c);
    });
    VisitLive(ChildrenOf(object), [](GameObject& child) { DeactivateTree(child); });
}

// ---- Frame phases --------------------------------------------------------------------------------------

void Lifecycle::RunStarts()
{
    LifecycleState& s = State();
    const size_t count = s.components.size();
    for (size_t i = 0; i < count && i < s.components.size(); ++i) {
        Component* c = s.components[i];
        if (c && !c->started && c->awoken && c->enableDelivered && !c->IsBeingDestroyed()) {
            c->started = true;
            c->Start();
        }
    }
}

void Lifecycle::RunUpdates()
{
    LifecycleState& s = State();
    const size_t count = s.components.size();
    for (size_t i = 0; i < count && i < s.components.size(); ++i) {
        Component* c = s.components[i];
        if (c && c->started && c->enableDelivered && !c->IsBeingDestroyed())
            c->Update();
    }
}

void Lifecycle::BroadcastFocus(bool hasFocus)
{
    LifecycleState& s = State();
    const size_t count = s.components.size();
    for (size_t i = 0; i < count && i < s.components.size(); ++i) {
        Component* c = s.components[i];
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

// ---- Destruction ---------------------------------------------------------------------------------------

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
    State().destroyQueue.emplace_back(object);
}

void Lifecycle::RequestDestroy(Component* component)
{
    if (component->destroyRequested || component->destroyed)
        return;
    component->destroyRequested = true;
    State().componentDestroyQueue.emplace_back(component);
}

void Lifecycle::ProcessDestroyQueue()
{
    LifecycleState& s = State();
    // Destruction hooks may ask for more destruction; keep going until nothing is left.
    while (!s.destroyQueue.empty() || !s.componentDestroyQueue.empty()) {
        std::vector<Ref<GameObject>> objects = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        VisitLive(objects, [](GameObject& object) { DestroyNow(&object); });
        std::vector<Ref<Component>> components = std::move(s.componentDestroyQueue);
        s.componentDestroyQueue.clear();
        VisitLive(components, [](Component& c) { DestroyComponentNow(&c); });
    }
}

bool Lifecycle::EndComponent(Component& component)
{
    Ref<Component> self(&component);
    Routines::StopAll(component);
    if (self)
        Deactivate(&component);
    if (self && component.awoken)
        component.OnDestroy();
    if (!self)
        return false;
    component.destroyed = true;
    Forget(&component);
    return true;
}

void Lifecycle::RunDestroyHooks(GameObject& object)
{
    object.destroying = true;
    object.destroyRequested = true;
    VisitLive(ComponentsOf(object), [](Component& c) {
        if (!c.destroyed)
            EndComponent(c);
    });
    VisitLive(ChildrenOf(object), [](GameObject& child) {
        if (!child.destroying)
            RunDestroyHooks(child);
    });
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
        // Create and SetParent give a child to its parent's list and its transform to the parent together.
        assert(it != siblings.end() && "Lifecycle::DestroyNow: the object is missing from its parent's children");
        owned = std::move(*it);
        siblings.erase(it);
        std::erase(parent->children, &object->transform);
    } else {
        owned = object->scene->ReleaseRoot(object);
    }
    // owned goes out of scope here and frees the object, its components and its children.
}

void Lifecycle::DestroyRoots(Scene& scene)
{
    std::vector<Ref<GameObject>> roots(scene.Roots().begin(), scene.Roots().end());
    VisitLive(roots, [](GameObject& root) { DestroyNow(&root); });
}

void Lifecycle::DestroyComponentNow(Component* component)
{
    if (!EndComponent(*component))
        return;
    auto& list = component->owner->components;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end())
        list.erase(it);
}

} // namespace engine
