#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

// Where a scene object is: its parent, its position, rotation about z (degrees) and scale relative to the
// parent, and its children in sibling order. Every GameObject has exactly one; it is part of the object.
// World x and y come from the chain of 2D transforms; world z is the parent's z plus the local z.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return owner; }
    // Its object's id: a transform lives and dies with its object, so a Ref<Transform> follows that.
    ObjectId Id() const;

    Transform* Parent() const { return parent; }
    // Moves this object under newParent (nullptr: a root of its scene), as the last child. With
    // keepWorldPosition the world position, rotation and scale stay as they were; otherwise the local ones.
    void SetParent(Transform* newParent, bool keepWorldPosition = true);
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* Child(int index) const { return children.at(static_cast<size_t>(index)); }
    // The direct child of that name, or nullptr.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value) { localPosition = value; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value) { localScale = value; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // The scale of this object in the world (the product of the local scales up the chain).
    Vec3 LossyScale() const;

    // The 2D transform from this object's local space to the world.
    Affine2 LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject& owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children; // owned by the GameObjects; this is their sibling order
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
};

} // namespace engine
