#pragma once

// The real game scene in this process: a headless window, the resources the build assembled, an empty
// data folder, and the scene "Game" built and started on a fixed clock of 60 frames a second.
//
//     class MyTest : public testing_support::GameSceneFixture {};
//     TEST_F(MyTest, Something) { StartGame(); round().ClickOnCard(...); RunUntilIdle(); ... }
//
// StartGame takes an optional round to store first, which the scene then resumes; ShowRound puts a round
// written as StateText on the table. ScreenShapeFixture runs a test on each screen of a parameter list
// (see WindowShapes.h).
// Tests that link the scene assembly (klondike_scenes) use it.

#include "support/StateText.h"
#include "support/TodaysBonus.h"
#include "support/TempFolder.h"
#include "support/WindowShapes.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "logic/GameSaves.h"
#include "retention/DailyBonus.h"
#include "retention/LocalNotifications.h"
#include "round/RoundController.h"
#include "round/RoundSources.h"
#include "scenes/GameScene.h"
#include "table/CardView.h"
#include "table/CardViewManager.h"
#include "table/OrientationManager.h"
#include "table/TableView.h"
#include "themes/AssetCacheNew.h"
#include "ui/Localization.h"

#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ScreenOrientation.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace testing_support {

class GameSceneFixture : public ::testing::Test {
protected:
    static constexpr float FrameStep = 1.0f / 60;

    void SetUp() override
    {
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(FrameStep);
        engine::Random::Seed(7);
        const std::filesystem::path resources = std::filesystem::path(KLONDIKE_BINARY_DIR) / "resources";
        previousResources = engine::Resources::Root();
        engine::Resources::Reset();
        engine::Resources::SetRoot(resources);
        engine::ImageLoader::RegisterResourceLoaders();
        engine::SystemInfo::SetLanguageOverride("en");
        engine::SettingsStore::OpenMain(data.Path());
        StoreBonusTakenToday(engine::SettingsStore::Main()); // the bonus panel would cover the table
        ForgetCaches();
        engine::EventSystem::Reset();
        engine::Input::Reset();
        engine::ScreenOrientation::Reset();
        window = std::make_unique<engine::Window>(engine::Window::Settings{"test", Width(), Height(), true});
    }

    void TearDown() override
    {
        engine::SceneManager::Shutdown();
        engine::Renderer2D::Reset();
        klondike::AssetCacheNew::Reset(); // its atlas lives on this window's device
        engine::Resources::Reset();
        window.reset();
        ForgetCaches();
        klondike::RoundSources::Reset();
        engine::SettingsStore::SetMain(nullptr);
        engine::SystemInfo::SetLanguageOverride(std::nullopt);
        engine::Resources::SetRoot(previousResources);
        engine::Time::Reset();
    }

    // The window size; a test fixture overrides it for another screen.
    virtual int Width() const { return 1080; }
    virtual int Height() const { return 1920; }

    // Builds the scene (storing `stored` first, for the scene to resume) and runs its first frame.
    void StartGame(const std::optional<klondike::GameState>& stored = std::nullopt)
    {
        if (stored)
            klondike::GameSaves::Save(*stored);
        klondike::scene::RegisterGameScene();
        engine::SceneManager::LoadScene("Game");
        engine::Lifecycle::EndFrame();
        RunFrames(1);
    }

    // Puts the round written as StateText (see StateText.h) on the table and lets the cards settle.
    void ShowRound(const char* text)
    {
        round().State = StateFromText(text);
        round().MoveCardViews();
        RunUntilIdle();
    }

    void RunFrames(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine::FrameLoop::Step(0);
    }

    // Runs frames until no card view animates (at most ten seconds of them).
    void RunUntilIdle()
    {
        for (int i = 0; i < 600; ++i) {
            bool busy = false;
            for (const klondike::CardView* view : views().All())
                busy = busy || view->IsAnimating() || view->State() != klondike::CardViewState::None;
            if (!busy)
                return;
            RunFrames(1);
        }
        FAIL() << "the card views are still moving after ten seconds";
    }

    void Resize(int width, int height) { window->SetSize(width, height); }

    static klondike::RoundController& round() { return *klondike::RoundController::Instance(); }
    static klondike::CardViewManager& views() { return *klondike::CardViewManager::Instance(); }
    static klondike::TableView& table() { return *klondike::TableView::Instance(); }
    static klondike::CardView& view(klondike::Card card) { return views().Get(card); }

    engine::Window& GetWindow() { return *window; }

private:
    static void ForgetCaches()
    {
        klondike::GameData::Unload();
        klondike::GameConfig::Unload();
        klondike::Localization::Unload();
        klondike::DailyBonus::Reset();
        klondike::LocalNotifications::Reset();
    }

    TempFolder data;
    std::filesystem::path previousResources;
    std::unique_ptr<engine::Window> window;
};

// The game scene on the window size of the test's parameter:
//     INSTANTIATE_TEST_SUITE_P(Screens, MyTest, testing::Values(ScreenShape{1080, 1920}), ScreenShapeName);
class ScreenShapeFixture : public GameSceneFixture, public ::testing::WithParamInterface<ScreenShape> {
protected:
    int Width() const override { return GetParam().width; }
    int Height() const override { return GetParam().height; }
};

// A language tag ("en") and a window size.
using LanguageScreen = std::tuple<const char*, ScreenShape>;

// "ru_1080x1920": the test name's suffix for a language and a screen.
inline std::string LanguageScreenName(const ::testing::TestParamInfo<LanguageScreen>& info)
{
    const ScreenShape screen = std::get<1>(info.param);
    return std::string(std::get<0>(info.param)) + "_" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

// The game scene in the language and on the window size of the test's parameter; SetUp has set the
// language, so StartGame shows its texts.
class LanguageScreenFixture : public GameSceneFixture, public ::testing::WithParamInterface<LanguageScreen> {
protected:
    int Width() const override { return std::get<1>(GetParam()).width; }
    int Height() const override { return std::get<1>(GetParam()).height; }

    void SetUp() override
    {
        GameSceneFixture::SetUp();
        engine::SystemInfo::SetLanguageOverride(std::string(std::get<0>(GetParam())));
    }
};

} // namespace testing_support
