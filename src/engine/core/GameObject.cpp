#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

#include <sstream>

namespace engine {

GameObject::GameObject(std::string objectName, Scene* ownerScene) : name(std::move(objectName)), scene(ownerScene) {}

GameObject::~GameObject()
{
    // Children and components go with the object; hooks have already run (Lifecycle::DestroyNow).
    ownedChildren.clear();
    components.clear();
}

GameObject* GameObject::Create(std::string objectName, GameObject* parent)
{
    Scene* target = parent ? parent->scene : &SceneManager::ActiveScene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(objectName), target));
    GameObject* raw = object.get();
    if (parent) {
        raw->transform.parent = &parent->transform;
        parent->ownedChildren.push_back(std::move(object));
        parent->transform.children.push_back(&raw->transform);
    } else {
        target->AdoptRoot(std::move(object));
    }
    return raw;
}

GameObject* GameObject::Instantiate(const Template& objectTemplate, GameObject* parent)
{
    Ref<GameObject> built;
    {
        BuildScope scope;
        built = objectTemplate(parent);
    }
    // The hooks ran as the scope closed; one of them may have destroyed the new object (a duplicate singleton).
    return built.Get();
}

void GameObject::Destroy(GameObject* object)
{
    if (object)
        Lifecycle::RequestDestroy(object);
}

void GameObject::Destroy(Component* component)
{
    if (component)
        Lifecycle::RequestDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object)
{
    if (object)
        Lifecycle::DestroyNow(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    if (!object || object->Parent() || object->scene == &SceneManager::PersistentScene())
        return;
    std::unique_ptr<GameObject> self = object->scene->ReleaseRoot(object);
    object->MoveToScene(&SceneManager::PersistentScene());
    SceneManager::PersistentScene().AdoptRoot(std::move(self));
}

void GameObject::MoveToScene(Scene* newScene)
{
    scene = newScene;
    for (auto& child : ownedChildren)
        child->MoveToScene(newScene);
}

GameObject* GameObject::Parent() const
{
    return transform.parent ? &transform.parent->Owner() : nullptr;
}

bool GameObject::ActiveInHierarchy() const
{
    for (const GameObject* o = this; o; o = o->Parent())
        if (!o->activeSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    const bool parentActive = !Parent() || Parent()->ActiveInHierarchy();
    activeSelf = value;
    if (!parentActive)
        return;
    if (value)
        Lifecycle::ActivateTree(*this);
    else
        Lifecycle::DeactivateTree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    component->owner = this;
    Component* raw = component.get();
    components.push_back(std::move(component));
    Lifecycle::Register(raw);
}

GameObject* GameObject::FindChild(const std::string& path) const
{
    const GameObject* current = this;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        Transform* child = current->transform.Find(part);
        if (!child)
            return nullptr;
        current = &child->Owner();
    }
    return const_cast<GameObject*>(current);
}

} // namespace engine
