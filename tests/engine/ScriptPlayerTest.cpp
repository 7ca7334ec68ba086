#include "engine/script/ScriptPlayer.h"

#include "engine/app/Application.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptGameBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/PointerRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace engine;
using namespace testing_support;

namespace {

using Journal = std::vector<std::string>;

Journal journal;
int updates = 0;
int backFrames = 0;
std::vector<bool> focusChanges;

// Counts frames, back-key frames and focus changes.
class Witness : public Component {
protected:
    void Update() override
    {
        ++updates;
        backFrames += Input::BackKeyDown() ? 1 : 0;
    }
    void OnApplicationFocus(bool hasFocus) override { focusChanges.push_back(hasFocus); }
};

// A game that answers for one card, "KH", a world box in the top-right quarter of the 200 x 200 window.
class TestBridge : public ScriptGameBridge {
public:
    bool idle = true;
    bool canRotate = true;

    Target CardTarget(const std::string& card) override
    {
        if (card != "KH")
            throw std::runtime_error("there is no card " + card);
        GameObject* box = SceneManager::ActiveScene().FindRoot("Box");
        return {{150, 150}, box};
    }
    Target PileTarget(const std::string& pile) override
    {
        if (pile != "Waste")
            throw std::runtime_error("there is no pile " + pile);
        return {{50, 50}, nullptr};
    }
    bool IsIdle() override { return idle; }
    Json Dump() override { return Json{{"Scene", "Test"}, {"Updates", updates}}; }
    bool CanRotate() override { return canRotate; }
};

// The scene: a camera showing 2 x 2 world units; a world box with a recorder in the top-right quarter
// of the screen; a canvas whose button "Go" fills the bottom-left quarter; the witness.
void BuildScene()
{
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(1);
    GameObject* box = GameObject::Create("Box");
    box->GetTransform().SetPosition({0.5f, 0.5f, 0});
    box->AddComponent<BoxCollider2D>();
    auto* recorder = box->AddComponent<PointerRecorder>();
    recorder->journal = &journal;
    recorder->label = "box";

    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Go", &canvas->Owner());
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 100});
    go->AddComponent<Image>();
    go->AddComponent<Button>()->OnClick.Subscribe([] { journal.push_back("Go.click"); });
    GameObject::Create("Witness")->AddComponent<Witness>();
}

class ScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        updates = 0;
        backFrames = 0;
        focusChanges.clear();
    }
    void TearDown() override
    {
        ScriptGameBridge::Register(nullptr);
        SceneManager::Shutdown();
        Renderer2D::Reset();
        Time::Reset();
        EventSystem::Reset();
        Input::Reset();
        SettingsStore::SetMain(std::make_unique<SettingsStore>());
    }

    // Runs the scene headless at 200 x 200 with a fixed step of 0.1 s, playing the script; returns the
    // exit code. extra runs in the scene after it is built.
    int Play(const std::string& script, std::function<void()> extra = {})
    {
        const std::filesystem::path path = folder / "test.script";
        std::ofstream(path) << script;
        AppOptions options;
        options.headless = true;
        options.width = 200;
        options.height = 200;
        options.fixedDeltaTime = 0.1f;
        options.frames = 2000; // a safety net: no test needs this many
        options.script = path.string();
        Application::Config config;
        config.title = "test";
        config.defaultScene = "Test";
        config.setup = [extra](Application& app) {
            SceneManager::Register("Test", [extra] {
                BuildScene();
                if (extra)
                    extra();
            });
            Input::Install(app);
            ScriptPlayer::Install(app);
        };
        Application app(options, config);
        return app.Run();
    }

    TempFolder folder;
    TestBridge bridge;
};

} // namespace

TEST_F(ScriptPlayerTest, FramesAndSecondsRunThatMuchOfTheGame)
{
    EXPECT_EQ(Play("frames 5\nquit\n"), 0);
    EXPECT_EQ(updates, 5);
    updates = 0;
    EXPECT_EQ(Play("seconds 0.5\nframes 0\nquit\n"), 0);
    EXPECT_EQ(updates, 5) << "0.5 s at 0.1 s a frame";
}

TEST_F(ScriptPlayerTest, TheEndOfTheScriptEndsTheRunInOrder)
{
    EXPECT_EQ(Play("# nothing but a comment\nframes 2\n"), 0);
    EXPECT_EQ(updates, 2);
    updates = 0;
    EXPECT_EQ(Play("frames 1\r\nframes 2"), 0) << "lines may end in CR LF, and the last needs no end";
    EXPECT_EQ(updates, 3);
}

TEST_F(ScriptPlayerTest, PressClicksTheButtonOfThatName)
{
    EXPECT_EQ(Play("press Go\nframes 1\nquit\n"), 0);
    EXPECT_EQ(journal, (Journal{"Go.click"}));
}

TEST_F(ScriptPlayerTest, TapAndDragGoThroughTheRealInputPath)
{
    // Window pixels, origin top-left: the box is the top-right quarter.
    EXPECT_EQ(Play("tap 150 50\ndrag 120 50 180 50 6\nquit\n"), 0);
    EXPECT_EQ(journal, (Journal{"box.down", "box.up", "box.click", "box.down", "box.begin", "box.drag", "box.drag", "box.drag",
                           "box.drag", "box.drag", "box.drag", "box.up", "box.end"}));
    EXPECT_EQ(updates, 2 + 8) << "a tap takes two frames; a drag of 6 steps eight";
}

TEST_F(ScriptPlayerTest, ADragMovesEvenlyOneStepAFrame)
{
    std::vector<Vec2> moves;
    struct MoveRecorder : PointerRecorder {
        std::vector<Vec2>* moves;
        void OnDrag(PointerEventData& e) override { moves->push_back(e.Position); }
    };
    EXPECT_EQ(Play("drag 120 50 180 20 3\nquit\n", [&] {
        auto* recorder = SceneManager::ActiveScene().FindRoot("Box")->AddComponent<MoveRecorder>();
        recorder->moves = &moves;
    }),
        0);
    // Screen pixels, origin bottom-left, of a 200 pixel high window.
    EXPECT_EQ(moves, (std::vector<Vec2>{{140, 160}, {160, 170}, {180, 180}}));
}

TEST_F(ScriptPlayerTest, KeyBackIsTheBackKeyForOneFrame)
{
    EXPECT_EQ(Play("key back\nframes 3\nquit\n"), 0);
    EXPECT_EQ(backFrames, 1);
}

TEST_F(ScriptPlayerTest, FocusResizeAndScreenshot)
{
    const std::filesystem::path shot = folder / "shot.png";
    EXPECT_EQ(Play("focus lost\nfocus gained\nresize 300 120\nframes 1\nscreenshot " + shot.string() + "\nquit\n",
                  [] {}),
        0);
    EXPECT_EQ(focusChanges, (std::vector<bool>{false, true}));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(ScriptPlayerTest, AResizeChangesTheScreenAtOnce)
{
    int width = 0;
    int height = 0;
    struct Probe : Component {
        int* w;
        int* h;
        void Update() override
        {
            *w = Screen::Width();
            *h = Screen::Height();
        }
    };
    EXPECT_EQ(Play("resize 300 120\nframes 1\nquit\n", [&] {
        auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
        probe->w = &width;
        probe->h = &height;
    }),
        0);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 120);
}

TEST_F(ScriptPlayerTest, TheGamesBridgeAnswersForCardsPilesIdleDumpAndRotation)
{
    ScriptGameBridge::Register(&bridge);
    const std::filesystem::path dump = folder / "dump.json";
    int width = 0;
    struct Probe : Component {
        int* w;
        void Update() override { *w = Screen::Width(); }
    };
    EXPECT_EQ(Play("tap-card KH\ndrag-card KH Waste\nidle\nframes 2\ndump " + dump.string() + "\nresize 200 100\nrotate\nframes 1\nquit\n",
                  [&] {
                      auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
                      probe->w = &width;
                  }),
        0);
    EXPECT_EQ(journal.front(), "box.down");
    EXPECT_EQ(journal[2], "box.click");
    EXPECT_EQ(journal.back(), "box.end") << "the drag ends on the pile";
    std::ifstream in(dump);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, R"({"Scene":"Test","Updates":16})");
    EXPECT_EQ(width, 100) << "200 x 100 turned";
}

TEST_F(ScriptPlayerTest, DumpToStandardOutputIsOneLine)
{
    ScriptGameBridge::Register(&bridge);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Play("frames 1\ndump -\nquit\n"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"Scene\":\"Test\",\"Updates\":1}\n");
}

TEST_F(ScriptPlayerTest, ALockedOrientationDoesNotTurn)
{
    ScriptGameBridge::Register(&bridge);
    bridge.canRotate = false;
    int width = 0;
    struct Probe : Component {
        int* w;
        void Update() override { *w = Screen::Width(); }
    };
    EXPECT_EQ(Play("resize 200 100\nrotate\nframes 1\nquit\n", [&] {
        auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
        probe->w = &width;
    }),
        0);
    EXPECT_EQ(width, 200);
}

TEST_F(ScriptPlayerTest, ACommandThatCannotBeCarriedOutEndsTheRunWithItsReason)
{
    struct Case {
        const char* script;
        const char* message;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"frames 1\njump\n", "line 2 'jump': unknown command 'jump'", {}},
        {"press Missing\n", "line 1 'press Missing': there is no button named 'Missing'", {}},
        {"press Go\n", "the button 'Go' is hidden", [] { SceneManager::ActiveScene().FindRoot("Canvas")->FindChild("Go")->SetActive(false); }},
        {"press Go\n", "the button 'Go' is not interactable",
            [] { SceneManager::ActiveScene().FindRoot("Canvas")->FindChild("Go")->GetComponent<Button>()->SetInteractable(false); }},
        {"press Go\n", "the button 'Go' is covered: a press at its centre would reach 'Cover'", [] {
             GameObject* cover = GameObject::Create("Cover", SceneManager::ActiveScene().FindRoot("Canvas"));
             cover->AddComponent<RectTransform>()->Stretch();
             cover->AddComponent<Image>();
         }},
        {"tap-card KH\n", "tap-card needs the game's answers, and no game has registered a ScriptGameBridge", {}},
        {"dump -\n", "dump needs the game's answers", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        LogCapture log;
        EXPECT_EQ(Play(c.script, c.arrange), ScriptPlayer::FailureExitCode);
        EXPECT_TRUE(log.HasErrorContaining(c.message)) << (log.errors.empty() ? "no error" : log.errors.back());
        TearDown();
    }
}

TEST_F(ScriptPlayerTest, ACountPastItsBoundEndsTheRunAtOnce)
{
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\ndrag 10 10 20 20 2000000000\n", "line 2 'drag 10 10 20 20 2000000000': STEPS must be from 1 to 3600"},
        {"frames 2000000000\n", "line 1 'frames 2000000000': N must be from 0 to 216000"},
        {"seconds 100000000\n", "line 1 'seconds 100000000': S must be from 0 to 3600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        LogCapture log;
        updates = 0;
        EXPECT_EQ(Play(c.script), ScriptPlayer::FailureExitCode);
        EXPECT_TRUE(log.HasErrorContaining(c.message)) << (log.errors.empty() ? "no error" : log.errors.back());
        EXPECT_LE(updates, 2) << "refused before it ran";
        TearDown();
    }
}

TEST_F(ScriptPlayerTest, ALineOfMegabytesEndsTheRunWithAShortMessage)
{
    const std::string line = "frames " + std::string(5 << 20, '9');
    for (const std::string& script : {line + "\nquit\n", "frames 1\n" + line}) {
        SCOPED_TRACE(script.substr(0, 20));
        LogCapture log;
        EXPECT_EQ(Play(script), ScriptPlayer::FailureExitCode);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("'frames 9999"), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("...': the line is longer than 8192 bytes"), std::string::npos) << log.errors[0];
        EXPECT_LT(log.errors[0].size(), 300u);
        TearDown();
    }
}

TEST_F(ScriptPlayerTest, BridgeFailuresEndTheRunToo)
{
    ScriptGameBridge::Register(&bridge);
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"tap-card QS\n", "line 1 'tap-card QS': there is no card QS"},
        {"drag-card KH Tableau9\n", "there is no pile Tableau9"},
        {"idle\n", "the table is still busy after 10 seconds of game time"},
    };
    bridge.idle = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        LogCapture log;
        EXPECT_EQ(Play(c.script), ScriptPlayer::FailureExitCode);
        EXPECT_TRUE(log.HasErrorContaining(c.message)) << (log.errors.empty() ? "no error" : log.errors.back());
    }
}

TEST_F(ScriptPlayerTest, ACardPressThatSomethingElseWouldReceiveFails)
{
    ScriptGameBridge::Register(&bridge);
    LogCapture log;
    EXPECT_EQ(Play("tap-card KH\n", [] {
        GameObject* panel = GameObject::Create("Panel", SceneManager::ActiveScene().FindRoot("Canvas"));
        panel->AddComponent<RectTransform>()->Stretch();
        panel->AddComponent<Image>();
    }),
        ScriptPlayer::FailureExitCode);
    EXPECT_TRUE(log.HasErrorContaining("a press at (150, 50) would reach 'Panel' rather than the card KH"))
        << (log.errors.empty() ? "no error" : log.errors.back());
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScriptPlayerTest, AMissingScriptFileEndsTheRun)
{
    AppOptions options;
    options.headless = true;
    options.width = 100;
    options.height = 100;
    options.fixedDeltaTime = 0.1f;
    options.script = (folder / "absent.script").string();
    Application::Config config;
    config.defaultScene = "Test";
    config.setup = [](Application& app) {
        SceneManager::Register("Test", [] {});
        ScriptPlayer::Install(app);
    };
    LogCapture log;
    Application app(options, config);
    EXPECT_EQ(app.Run(), ScriptPlayer::FailureExitCode);
    EXPECT_TRUE(log.HasErrorContaining("the file cannot be read"));
}
