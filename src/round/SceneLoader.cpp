#include "round/SceneLoader.h"

#include "engine/core/Scene.h"

namespace klondike {

void SceneLoader::LoadGame()
{
    engine::SceneManager::LoadScene(GameScene);
}

void SceneLoader::LoadGdpr()
{
    engine::SceneManager::LoadScene(GdprScene);
}

} // namespace klondike
