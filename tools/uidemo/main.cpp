// The UI demo: the engine's UI toolkit, pointer routing and scripted play in one scene. Not part of the game.
//   engine_ui_demo [the game's options]   e.g. --headless --fixed-dt 0.0166667 --frames 10 --screenshot ui.png
//   engine_ui_demo --headless --fixed-dt 0.0166667 --script -    then commands on standard input
#include "DemoBridge.h"
#include "UiDemoScene.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptPlayer.h"

int main(int argc, char** argv)
{
    static uidemo::DemoBridge bridge;
    engine::Application::Config config;
    config.title = "UI demo";
    config.defaultScene = uidemo::UiDemoScene::Name;
    config.setup = [](engine::Application& app) {
        engine::SceneManager::Register(uidemo::UiDemoScene::Name, uidemo::UiDemoScene::Build);
        engine::Input::Install(app);
        engine::ScriptPlayer::Install(app);
        engine::ScriptGameBridge::Register(&bridge);
    };
    return engine::RunApplication(argc, argv, std::move(config));
}
