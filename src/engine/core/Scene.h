#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One open scene: its name and the root objects it owns, in sibling order.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    const std::vector<GameObject*>& Roots() const { return roots; }
    // The root object of that name, or nullptr.
    GameObject* FindRoot(const std::string& objectName) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend class SceneManager;

    void AdoptRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);

    std::string name;
    std::vector<std::unique_ptr<GameObject>> ownedRoots;
    std::vector<GameObject*> roots;
};

// Scenes by name: builders register once; LoadScene replaces the open scene at the end of the frame.
// Objects marked DontDestroyOnLoad live in a scene of their own that is never replaced.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Asks for the scene to replace the open one at the end of this frame. An unknown name is an error.
    static void LoadScene(const std::string& name);
    static bool HasPendingLoad();

    static Scene& ActiveScene();
    static Scene& PersistentScene();

    // Every live component of type T, in creation order; only those on active objects unless asked.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false)
    {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Destroys every object of every scene, with their hooks, stops every routine and kills every tween,
    // and forgets the registered builders.
    static void Shutdown();

private:
    friend class Lifecycle;
    static const std::vector<Component*>& ComponentsInCreationOrder();
    // Replaces the open scene now, if a load was asked for. Called by the frame's last phase.
    static void SwitchIfPending();
};

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> result;
    for (Component* c : ComponentsInCreationOrder()) {
        if (!c || c->IsBeingDestroyed())
            continue;
        if (auto* found = dynamic_cast<T*>(c); found && (includeInactive || c->Owner().ActiveInHierarchy()))
            result.push_back(found);
    }
    return result;
}

} // namespace engine
