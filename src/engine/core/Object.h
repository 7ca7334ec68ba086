#pragma once

#include <cstdint>

namespace engine {

// The identity of a live scene object or component: a slot index and the slot's generation. A slot is
// reused after its object dies, with a new generation, so an id of a dead object never finds the new one.
struct ObjectId {
    uint32_t index = 0; // 0 is "no object"
    uint32_t generation = 0;

    constexpr bool operator==(const ObjectId&) const = default;
};

// Base of GameObject and Component: registers itself so that handles (Ref) can tell when it died.
// Main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }

    // The live object with this id, or nullptr.
    static Object* Find(ObjectId id);
    static int LiveCount();

protected:
    Object();

private:
    ObjectId id;
};

// A handle to a scene object, a component or an object's Transform that knows when its target died: Get()
// is nullptr from then on. Routines, tweens and anything else that outlives a frame hold one of these
// instead of a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : id(target ? target->Id() : ObjectId{}), pointer(target) {}

    // An id finds only the object it was taken from, never a later one in the same slot, so a live id
    // means a live target. (A Transform's id is its object's.)
    T* Get() const { return Object::Find(id) ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return id.index != 0; }
    ObjectId Id() const { return id; }

private:
    ObjectId id;
    T* pointer = nullptr;
};

} // namespace engine
