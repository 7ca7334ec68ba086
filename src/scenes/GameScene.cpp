#include "scenes/GameScene.h"

#include "celebration/ResultScreenPanel.h"
#include "round/GameInitializer.h"
#include "round/Hud.h"
#include "round/LostBanner.h"
#include "round/RoundController.h"
#include "round/RoundSolver.h"
#include "round/SceneLoader.h"
#include "round/WayBack.h"
#include "scenes/GameSceneSettings.h"
#include "screens/NewGamePopup.h"
#include "screens/SettingsPanel.h"
#include "services/MainThread.h"
#include "table/DragManager.h"
#include "table/OrientationManager.h"
#include "themes/ThemeController.h"
#include "ui/SoundsManager.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace klondike::scene {

engine::GameObject* BuildCamera()
{
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->GetTransform().SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(TableColor);
    return object;
}

void RegisterGameScene()
{
    RegisterBackgrounds();
    engine::SceneManager::Register(SceneLoader::GameScene, [] {
        // Root objects that serve the whole run; a copy from a later entry removes itself.
        engine::GameObject::Create("MainThread")->AddComponent<MainThread>();
        engine::GameObject::Create("SoundsManager")->AddComponent<SoundsManager>();
        engine::GameObject::Create("GameInitializer")->AddComponent<GameInitializer>();
        BuildCamera();
        engine::GameObject::Create("OrientationManager")->AddComponent<OrientationManager>();
        engine::GameObject::Create("ThemeController")->AddComponent<ThemeController>();
        BuildTable();
        BuildTableBackground();
        BuildCardViews();
        engine::GameObject::Create("DragManager")->AddComponent<DragManager>();
        engine::GameObject::Create("RoundSolver")->AddComponent<RoundSolver>();
        engine::GameObject::Create("RoundController")->AddComponent<RoundController>();
        BuildTableEffects();
        BuildWinShows();
        engine::GameObject::Create("WayBack")->AddComponent<WayBack>();
        auto* hud = BuildHud()->GetComponent<Hud>();
        auto* lostBanner = BuildLostBanner()->GetComponent<LostBanner>();
        engine::GameObject* panels = BuildPanels();
        hud->SettingsPanel = panels->GetComponentInChildren<SettingsPanel>(true);
        hud->ResultScreen = panels->GetComponentInChildren<ResultScreenPanel>(true);
        hud->LostBanner = lostBanner;
        lostBanner->NewGamePopup = panels->GetComponentInChildren<NewGamePopup>(true);
        BuildDebugMenu(hud->SettingsPanel.Get());
        BuildTooltip();
        BuildAds(); // in front of everything; a copy from a later entry removes itself
    });
}

} // namespace klondike::scene
