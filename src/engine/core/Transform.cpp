#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

ObjectId Transform::Id() const
{
    return owner.Id();
}

Affine2 Transform::LocalToWorld() const
{
    const Affine2 local = Affine2::FromTrs(localPosition.XY(), localRotation, {localScale.x, localScale.y});
    return parent ? parent->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const
{
    if (!parent)
        return localPosition;
    const Vec2 xy = parent->LocalToWorld().Apply(localPosition.XY());
    return {xy, parent->Position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world)
{
    if (!parent) {
        localPosition = world;
        return;
    }
    const Vec2 xy = parent->InverseTransformPoint(world.XY());
    localPosition = {xy, world.z - parent->Position().z};
}

float Transform::Rotation() const
{
    return parent ? parent->Rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees)
{
    localRotation = parent ? worldDegrees - parent->Rotation() : worldDegrees;
}

Vec3 Transform::LossyScale() const
{
    if (!parent)
        return localScale;
    const Vec3 p = parent->LossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

Transform* Transform::Find(const std::string& name) const
{
    for (Transform* child : children)
        if (child->owner.Name() == name)
            return child;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPosition)
{
    if (newParent == parent)
        return;
    if (newParent && newParent->IsChildOf(*this))
        throw std::invalid_argument("Transform::SetParent: '" + owner.Name() + "' cannot become a child of its own descendant '"
            + newParent->owner.Name() + "'");

    const Vec3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();

    // Take the object out of its current owner...
    std::unique_ptr<GameObject> self;
    if (parent) {
        auto& owned = parent->owner.ownedChildren;
        auto it = std::find_if(owned.begin(), owned.end(), [this](const auto& p) { return p.get() == &owner; });
        self = std::move(*it);
        owned.erase(it);
        parent->children.erase(std::find(parent->children.begin(), parent->children.end(), this));
    } else {
        self = owner.scene->ReleaseRoot(&owner);
    }

    // ...and give it to the new one, as the last sibling.
    const bool wasActive = owner.ActiveInHierarchy();
    parent = newParent;
    if (newParent) {
        owner.MoveToScene(newParent->owner.scene);
        newParent->owner.ownedChildren.push_back(std::move(self));
        newParent->children.push_back(this);
    } else {
        owner.scene->AdoptRoot(std::move(self));
    }

    if (keepWorldPosition) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 p = newParent ? newParent->LossyScale() : Vec3{1, 1, 1};
        localScale = {p.x != 0 ? worldScale.x / p.x : 0, p.y != 0 ? worldScale.y / p.y : 0,
            p.z != 0 ? worldScale.z / p.z : 0};
    }

    const bool isActive = owner.ActiveInHierarchy();
    if (wasActive && !isActive)
        Lifecycle::DeactivateTree(owner);
    else if (!wasActive && isActive)
        Lifecycle::ActivateTree(owner);
}

int Transform::SiblingIndex() const
{
    const std::vector<Transform*>* siblings = &children; // replaced below
    std::vector<Transform*> rootTransforms;
    if (parent) {
        siblings = &parent->children;
    } else {
        for (GameObject* root : owner.scene->Roots())
            rootTransforms.push_back(&root->GetTransform());
        siblings = &rootTransforms;
    }
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index)
{
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        list.erase(it);
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent)
        move(parent->children, this);
    else
        move(owner.scene->roots, &owner);
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(parent ? parent->ChildCount() : static_cast<int>(owner.scene->Roots().size()));
}

} // namespace engine
