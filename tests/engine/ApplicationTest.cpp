#include "engine/app/Application.h"

#include "engine/base/SettingsStore.h"
#include "engine/core/AppServices.h"
#include "engine/core/Resources.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
using namespace testing_support;

namespace {

std::vector<std::string> journal;

// Notes its Update and focus hooks, and writes to the store when destroyed.
class Witness : public Component {
protected:
    void Update() override { journal.push_back("update"); }
    void OnApplicationFocus(bool hasFocus) override { journal.push_back(hasFocus ? "focus" : "blur"); }
    void OnDestroy() override { SettingsStore::Main().SetString("Witness", "destroyed"); }
};

// A camera and a red square filling the middle of the screen.
void BuildTestScene()
{
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(1);
    camera->SetBackgroundColor(Color::Black());
    auto* square = GameObject::Create("Square")->AddComponent<SpriteRenderer>();
    square->SetSprite(Sprite::FromTexture(SolidTexture(Red, 100, 100)));
    GameObject::Create("Witness")->AddComponent<Witness>();
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void TearDown() override
    {
        SceneManager::Shutdown();
        Renderer2D::Reset();
        Time::Reset();
        SettingsStore::SetMain(std::make_unique<SettingsStore>());
    }

    AppOptions Headless(int64_t frames)
    {
        AppOptions options;
        options.headless = true;
        options.width = 120;
        options.height = 80;
        options.frames = frames;
        options.fixedDeltaTime = 0.1f;
        return options;
    }

    Application::Config TestConfig(Application::FrameDriver driver = {})
    {
        Application::Config config;
        config.title = "test";
        config.defaultScene = "Test";
        config.setup = [driver](Application& app) {
            SceneManager::Register("Test", BuildTestScene);
            app.SetFrameDriver(driver);
        };
        return config;
    }
};

TEST_F(ApplicationTest, RunsTheFramesAskedForAndWritesTheLastAsPng)
{
    TempFolder folder;
    AppOptions options = Headless(5);
    options.screenshot = folder / "last.png";
    int driven = 0;
    Application app(options, TestConfig([&](Application&) { ++driven; }));
    EXPECT_EQ(Application::Current(), &app);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(driven, 5);
    EXPECT_EQ(Time::FrameCount(), 5);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.5, 1e-5);

    SurfacePtr shot(IMG_Load((folder / "last.png").c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(rgba->w, 120);
    EXPECT_EQ(rgba->h, 80);
    EXPECT_EQ(PixelAt(*rgba, 60, 40), Red);
    EXPECT_EQ(PixelAt(*rgba, 5, 40), Black);
}

TEST_F(ApplicationTest, EachFrameRunsDriverThenInputThenUpdate)
{
    Application app(Headless(3), TestConfig([](Application&) {
        journal.push_back("driver");
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    }));
    app.AddEventHandler([](const SDL_Event& e) {
        if (e.type == SDL_USEREVENT)
            journal.push_back("event");
    });
    ASSERT_EQ(app.Run(), 0);
    const std::vector<std::string> frame = {"driver", "event", "update"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(journal, expected);
}

TEST_F(ApplicationTest, HandlersCanBeRemovedAndFocusReachesComponents)
{
    int frame = 0;
    Application app(Headless(4), TestConfig([&](Application&) {
        if (++frame == 2) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&event);
        }
    }));
    int seen = 0;
    int id = 0;
    id = app.AddEventHandler([&](const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            ++seen;
            app.RemoveEventHandler(id);
        }
    });
    ASSERT_EQ(app.Run(), 0);
    EXPECT_EQ(seen, 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "blur"), journal.end());
}

TEST_F(ApplicationTest, QuitEndsTheLoopInAnOrderlyWay)
{
    TempFolder folder;
    AppOptions options = Headless(0); // no frame limit: only Quit ends it
    options.dataDir = folder.Path();
    int frame = 0;
    Application app(options, TestConfig([&](Application& a) {
        if (++frame == 3)
            a.Quit(7);
    }));
    EXPECT_EQ(app.DataFolder(), folder.Path());
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(Time::FrameCount(), 3);
    // The scene was destroyed with its hooks, and what they stored reached the disk.
    std::ifstream prefs(folder / SettingsStore::FileName);
    std::stringstream text;
    text << prefs.rdbuf();
    EXPECT_NE(text.str().find("\"Witness\":\"destroyed\""), std::string::npos) << text.str();
}

// The browser calls the frames one by one: Start, RunFrame until it wants no more, then Finish, with the
// same frames, limit, quit code and orderly end as Run.
TEST_F(ApplicationTest, AHostCallingEachFrameRunsTheSameFramesAsRun)
{
    TempFolder folder;
    AppOptions options = Headless(3);
    options.dataDir = folder.Path();
    int driven = 0;
    Application app(options, TestConfig([&](Application&) { ++driven; }));
    ASSERT_TRUE(app.Start());
    std::vector<bool> wanted;
    for (int call = 0; call < 5 && (wanted.empty() || wanted.back()); ++call)
        wanted.push_back(app.RunFrame());
    EXPECT_EQ(wanted, (std::vector<bool>{true, true, false})) << "--frames 3 asks for no fourth frame";
    EXPECT_EQ(driven, 3);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_EQ(app.Finish(), 0);
    std::ifstream prefs(folder / SettingsStore::FileName);
    std::stringstream text;
    text << prefs.rdbuf();
    EXPECT_NE(text.str().find("\"Witness\":\"destroyed\""), std::string::npos) << text.str();
}

TEST_F(ApplicationTest, TheSystemsQuitRequestEndsTheLoop)
{
    int frame = 0;
    Application app(Headless(0), TestConfig([&](Application&) {
        if (++frame == 2)
            AppServices::Quit();
    }));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_FALSE(AppServices::IsQuitRequested()) << "a later run starts afresh";
}

TEST_F(ApplicationTest, HandsTheOtherOptionsOnToTheEngine)
{
    TempFolder folder;
    AppOptions options = Headless(1);
    options.resourcesDir = folder.Path();
    options.language = "ru";
    options.dev = true;
    Application app(options, TestConfig());
    EXPECT_EQ(Resources::Root(), folder.Path());
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::Russian);
    EXPECT_TRUE(AppServices::IsDevelopmentBuild());
    SystemInfo::SetLanguageOverride(std::nullopt);
    AppServices::SetDevelopmentBuild(false);
    Resources::Reset();
}

TEST_F(ApplicationTest, AnUnknownFirstSceneIsAnError)
{
    LogCapture log;
    AppOptions options = Headless(1);
    options.scene = "Nowhere";
    Application app(options, TestConfig());
    EXPECT_EQ(app.Run(), 2);
    EXPECT_TRUE(log.HasErrorContaining("There is no scene named 'Nowhere'"));
}

TEST_F(ApplicationTest, AFailedScreenshotFailsTheRun)
{
    LogCapture log;
    AppOptions options = Headless(1);
    options.screenshot = "/nonexistent-folder/shot.png";
    Application app(options, TestConfig());
    EXPECT_EQ(app.Run(), 1);
    EXPECT_TRUE(log.HasErrorContaining("Could not write the picture"));
}

TEST_F(ApplicationTest, WithoutAFixedStepFramesKeepTheTargetRate)
{
    AppOptions options = Headless(10);
    options.fixedDeltaTime = 0;
    Application app(options, TestConfig());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(app.Run(), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 9.0 / Time::TargetFrameRate()) << "nine waits between ten frames";
}

TEST_F(ApplicationTest, AFixedStepRunKeepsTheTargetRateWhileRealTimeIsHeld)
{
    // Held from the third frame on: frames 3 to 10 are paced, seven waits between them.
    int frame = 0;
    std::optional<RealTimeHold> hold;
    Application app(Headless(10), TestConfig([&](Application&) {
        if (++frame == 3)
            hold.emplace();
    }));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(app.Run(), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 7.0 / Time::TargetFrameRate());
    hold.reset();
    EXPECT_FALSE(Time::IsRealTimeHeld());
}

} // namespace
