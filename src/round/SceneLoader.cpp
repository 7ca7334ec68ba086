#include "round/SceneLoader.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"

#include <fmt/format.h>

namespace klondike {
namespace {

// Each switch is logged, so a run's log shows which screens the player went through.
void Load(const char* scene)
{
    engine::Log::Info(fmt::format("SceneLoader: opening the scene '{}'", scene));
    engine::SceneManager::LoadScene(scene);
}

} // namespace

void SceneLoader::LoadGame()
{
    Load(GameScene);
}

void SceneLoader::LoadGdpr()
{
    Load(GdprScene);
}

} // namespace klondike
