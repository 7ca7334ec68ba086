#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace klondike {

// Base of scene components of which one may exist at a time, reached through T::Instance():
//
//     class RoundController : public ComponentSingleton<RoundController> { ... };
//
// The component registers when it is created (Awake). If another live component of type T is already
// registered, the newcomer's whole scene object is destroyed at once, with everything on it, and the
// newcomer never registers. When the registered component is destroyed, OnDestroySingleton runs and the
// slot is empty again, so the next T created (in a newly loaded scene, say) registers itself.
//
// Awake and OnDestroy belong to this class; a derived class does its set-up and tear-down in
// OnInitSingleton and OnDestroySingleton. Main thread only.
template <class T>
class ComponentSingleton : public engine::Component {
public:
    // The registered component, or nullptr.
    static T* Instance() { return instance.Get(); }

protected:
    ComponentSingleton() = default;

    virtual void OnInitSingleton() {}
    virtual void OnDestroySingleton() {}

    void Awake() final
    {
        if (instance) {
            engine::GameObject::DestroyImmediate(&Owner());
            return;
        }
        instance = engine::Ref<T>(static_cast<T*>(this));
        OnInitSingleton();
    }

    void OnDestroy() final
    {
        if (instance.Get() != static_cast<T*>(this))
            return; // a duplicate that never registered
        OnDestroySingleton();
        instance = engine::Ref<T>();
    }

private:
    static inline engine::Ref<T> instance;
};

} // namespace klondike
