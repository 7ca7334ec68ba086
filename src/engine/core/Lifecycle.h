#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

// The phases of a frame that concern scene objects, in the order the frame loop calls them, and the
// component hooks they deliver (see Component.h for when each hook runs).
class Lifecycle {
public:
    // Start for every component that is active and enabled and has not started yet.
    static void RunStarts();
    // Update for every started component that is active and enabled, in creation order.
    static void RunUpdates();
    // Destroys what was asked for this frame, then switches the scene if a load is pending.
    static void EndFrame();
    static void BroadcastFocus(bool hasFocus);

    // While a build step is open, new components wait; their Awake and OnEnable run, in the order they
    // were added, when the outermost step closes.
    static void BeginBuild();
    static void EndBuild();

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Transform;

    // Every component in creation order; nullptr in the place of one destroyed since the list was last
    // compacted (at the end of each frame).
    static const std::vector<Component*>& Components();
    static void Register(Component* component);
    static void Forget(Component* component);
    static void CompactComponents();
    static void Activate(Component* component);
    static void Deactivate(Component* component);
    static void ActivateTree(GameObject& object);
    static void DeactivateTree(GameObject& object);
    static void RequestDestroy(GameObject* object);
    static void RequestDestroy(Component* component);
    static void DestroyNow(GameObject* object);
    // Destroys every root of the scene now, with its hooks.
    static void DestroyRoots(Scene& scene);
    static void DestroyComponentNow(Component* component);
    // Stops the component's routines, runs its OnDisable and OnDestroy and marks it destroyed; false when
    // one of those hooks destroyed it first.
    static bool EndComponent(Component& component);
    static void RunDestroyHooks(GameObject& object);
    static void ProcessDestroyQueue();
    // Forgets pending activations and destruction requests, and closes any build step left open.
    static void Reset();
};

// Opens a build step for its lifetime.
class BuildScope {
public:
    BuildScope() { Lifecycle::BeginBuild(); }
    ~BuildScope() { Lifecycle::EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

} // namespace engine
