#include "engine/core/Scene.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

struct World {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::map<std::string, SceneManager::Builder> builders;
    std::optional<std::string> pendingLoad;
};

World& TheWorld()
{
    static World world;
    return world;
}

} // namespace

// ---- Scene -------------------------------------------------------------------------------------------

Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& objectName) const
{
    for (GameObject* root : roots)
        if (root->Name() == objectName)
            return root;
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object, int index)
{
    GameObject* raw = object.get();
    ownedRoots.push_back(std::move(object));
    if (index < 0 || index > static_cast<int>(roots.size()))
        roots.push_back(raw);
    else
        roots.insert(roots.begin() + index, raw);
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* object)
{
    auto it = std::find_if(ownedRoots.begin(), ownedRoots.end(), [object](const auto& p) { return p.get() == object; });
    if (it == ownedRoots.end())
        return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    ownedRoots.erase(it);
    std::erase(roots, object);
    return released;
}

// ---- SceneManager ------------------------------------------------------------------------------------

void SceneManager::Register(const std::string& name, Builder builder)
{
    TheWorld().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name)
{
    return TheWorld().builders.contains(name);
}

void SceneManager::LoadScene(const std::string& name)
{
    if (!IsRegistered(name))
        throw std::invalid_argument("SceneManager::LoadScene: no scene named '" + name + "' is registered");
    TheWorld().pendingLoad = name;
}

bool SceneManager::HasPendingLoad()
{
    return TheWorld().pendingLoad.has_value();
}

Scene& SceneManager::ActiveScene()
{
    return *TheWorld().active;
}

Scene& SceneManager::PersistentScene()
{
    return *TheWorld().persistent;
}

const std::vector<Component*>& SceneManager::ComponentsInCreationOrder()
{
    return Lifecycle::Components();
}

void SceneManager::SwitchIfPending()
{
    World& w = TheWorld();
    if (!w.pendingLoad)
        return;
    const std::string name = *std::exchange(w.pendingLoad, std::nullopt);

    // Everything of the old scene goes, with its hooks, before the new one is built.
    Lifecycle::DestroyRoots(*w.active);
    Lifecycle::CompactComponents();

    w.active = std::make_unique<Scene>(name);
    BuildScope scope;
    w.builders.at(name)();
}

void SceneManager::Shutdown()
{
    World& w = TheWorld();
    Lifecycle::DestroyRoots(*w.active);
    Lifecycle::DestroyRoots(*w.persistent);
    Lifecycle::CompactComponents();
    Routines::StopEverything();
    Tweens::KillAll();
    w.active = std::make_unique<Scene>("");
    w.builders.clear();
    w.pendingLoad.reset();
    Lifecycle::Reset();
}

} // namespace engine
