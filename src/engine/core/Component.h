#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <utility>

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. The engine calls the hooks at fixed moments:
//   Awake              once, when the component is created (after its object's build step has finished,
//                      so fields set by the builder are in place), or when its object first becomes active
//   OnEnable/OnDisable whenever it becomes active and enabled / stops being so
//   Start              once, before its first Update
//   Update             every frame while active and enabled
//   OnApplicationFocus when the app gains or loses focus
//   OnDestroy          when it is destroyed, if Awake ran
// Components built together get their hooks in the order they were added.
class Component : public Object {
public:
    GameObject& Owner() const { return *owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Destroy() was called on the component or its object; it gets no further Update.
    bool IsBeingDestroyed() const;

    // Routines of this component (see Routine.h): they stop when it is destroyed or its object becomes
    // inactive. StopRoutine stops any started routine, whichever component owns it.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }
    void StopAllRoutines() { Routines::StopAll(*this); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Routines;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool enableDelivered = false; // OnEnable was the last of OnEnable/OnDisable it received
    bool started = false;
    bool destroyRequested = false;
    bool destroyed = false;
    size_t creationIndex = 0; // place in the creation-order list of every component
    int routineCount = 0;     // routines started for it that are still running
};

} // namespace engine
