#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A scene object: a name, an active flag, a Transform, components and children. Objects are owned by their
// parent, or, for roots, by their scene; the pointers handed out borrow. Create them with Create or
// Instantiate; remove them with Destroy (at the end of the frame) or DestroyImmediate.
class GameObject : public Object {
public:
    // A template is a function that builds an object, with its components and children, under the given
    // parent (nullptr: a root of the open scene) and returns it.
    using Template = std::function<GameObject*(GameObject* parent)>;

    // A new empty, active object under parent, or a root of the open scene when parent is nullptr.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Builds an object from a template. The components it adds get Awake and OnEnable after the whole
    // template has been built, so the builder's field values are in place when they run. Returns nullptr
    // when one of those hooks destroyed the new object.
    static GameObject* Instantiate(const Template& objectTemplate, GameObject* parent = nullptr);

    // Destroys the object with its children at the end of the frame; from now on its components get no
    // Update. Nothing happens to nullptr or an object already being destroyed.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys the object at once: OnDisable and OnDestroy run now, and the memory is freed.
    static void DestroyImmediate(GameObject* object);
    // Keeps a root object (and its children) alive when another scene is loaded.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    GameObject* Parent() const;
    Scene* GetScene() const { return scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);
    bool IsBeingDestroyed() const { return destroyRequested; }

    // Adds a component. Outside a build step its Awake (and OnEnable) run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyed)
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyed)
                result.push_back(found);
        return result;
    }

    // This object's component of type T, else the first one found depth-first among its children.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (Transform* child : transform.Children())
            if (T* found = child->Owner().template GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }

    // The component of type T on this object or the nearest parent that has one.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->Parent())
            if (T* found = o->GetComponent<T>())
                return found;
        return nullptr;
    }

    // The descendant at a path of child names separated by '/', or nullptr.
    GameObject* FindChild(const std::string& path) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;

    GameObject(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    void MoveToScene(Scene* newScene);

    template <class T>
    void CollectInChildren(std::vector<T*>& result, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (T* c : GetComponents<T>())
            result.push_back(c);
        for (Transform* child : transform.Children())
            child->Owner().template CollectInChildren<T>(result, includeInactive);
    }

    std::string name;
    Scene* scene;
    Transform transform{*this};
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> ownedChildren; // in no particular order; Transform keeps siblings
    bool activeSelf = true;
    bool destroyRequested = false;
    bool destroying = false; // its destruction hooks are running
};

} // namespace engine
