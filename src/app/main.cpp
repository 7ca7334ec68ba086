// The game's entry point. The engine's Application owns the command line, the window and the frame
// loop, and finds the resources (--resources, else the build tree's) and the language (--lang, else the
// device's); the game adds its scenes, scripted play's view of the table, and a check of its configuration that refuses to start on
// files the game cannot run with.
#include "data/ConfigCheck.h"
#include "data/GameData.h"
#include "data/GameConfig.h"
#include "round/GameScriptBridge.h"
#include "round/RoundSolver.h"
#include "round/RoundSources.h"
#include "round/SceneLoader.h"
#include "scenes/GameScene.h"
#include "scenes/GdprScene.h"
#include "themes/AssetCacheNew.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptPlayer.h"

#if defined(__ANDROID__)
#include "platform/android/AndroidServices.h"
#endif

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every problem of the configuration is logged; an error stops the start.
void CheckConfiguration(const std::filesystem::path& resources)
{
    const std::vector<klondike::ConfigProblem> problems = klondike::ConfigCheck::Run(resources);
    for (const klondike::ConfigProblem& problem : problems) {
        if (problem.Level == klondike::ConfigProblem::Severity::Error)
            engine::Log::Error(problem.ToString());
        else
            engine::Log::Info(problem.ToString());
    }
    if (klondike::ConfigCheck::HasErrors(problems))
        throw std::runtime_error("The game cannot start with the configuration in " + resources.string());
}

// Every background of the catalogue must have a registered template; one without stops the start.
void CheckBackgroundTemplates()
{
    const klondike::GameConfig* config = klondike::GameConfig::Config();
    if (!config)
        return;
    const std::vector<std::string> missing = klondike::ConfigCheck::CheckBackgroundTemplates(*config);
    for (const std::string& problem : missing)
        engine::Log::Error(problem);
    if (!missing.empty())
        throw std::runtime_error("The game cannot start: a background has no template");
}

void SetUpGame(engine::Application& application)
{
    const std::filesystem::path resources = engine::Resources::Root();
    CheckConfiguration(resources);
    engine::AudioClip::RegisterLoader(); // sounds by path

    engine::Input::Install(application);        // pointers, the back key, the gyroscope
    engine::ScriptPlayer::Install(application); // --script FILE|-
    static klondike::GameScriptBridge bridge;
    engine::ScriptGameBridge::Register(&bridge);

    // Winnable deals proven by the solver, and hints along its solutions.
    klondike::RoundSources::Set(klondike::RoundSolver::Sources());
    klondike::scene::RegisterGdprScene();
    klondike::scene::RegisterGameScene();
    CheckBackgroundTemplates();

    // The card art is packed before the first frame, whichever scene opens: while it is packed the game
    // holds its pictures and the atlas at once, the most it ever holds, and this way not on top of the
    // buffers of a frame drawn already (the consent screen's). The game scene finds it in place.
    klondike::AssetCacheNew::Load(klondike::GameData::CardBackName(), klondike::GameData::CardFaceName());
}

} // namespace

// On Android, SDL's header (through Application.h) renames this to SDL_main, which SDL's activity calls
// from the native library "main".
int main(int argc, char** argv)
{
#if defined(__ANDROID__)
    klondike::android::InstallAndroidServices(); // the device's log, the rotation lock through the activity
#endif
    engine::Application::Config config;
    config.title = "Klondike";
    // The consent screen, which passes on to the table by itself when consent is on record.
    config.defaultScene = klondike::SceneLoader::GdprScene;
    config.prefOrganization = "Klondike";
    config.prefApplication = "Klondike";
    config.setup = &SetUpGame;
    return engine::RunApplication(argc, argv, std::move(config));
}
