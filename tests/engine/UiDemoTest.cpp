// Scripted play of the UI demo (tools/uidemo), run as a program the way a test of the game runs the game:
// headless by default, or in a real window when KLONDIKE_DEMO_WINDOWED is set (the ctest
// UiDemoInRealWindow runs these tests under xvfb-run with SDL's x11 driver).
#include "engine/base/Json.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

bool Windowed()
{
    const char* flag = std::getenv("KLONDIKE_DEMO_WINDOWED");
    return flag && *flag && std::string(flag) != "0";
}

std::vector<std::string> DemoArguments(const std::string& script)
{
    std::vector<std::string> arguments{ENGINE_UI_DEMO_EXE, "--size", "540x960", "--fixed-dt", "0.0166667", "--script", script};
    if (!Windowed())
        arguments.push_back("--headless");
    return arguments;
}

// One run of the demo with a script given on standard input, answering each "dump -" with a line.
class DemoRun {
public:
    DemoRun() : process(DemoArguments("-")) {}

    // Sends the commands, then a dump, and returns the dumped state.
    engine::Json Do(const std::string& commands)
    {
        process.Write(commands + "\ndump -\n");
        const std::string line = process.ReadLine();
        const engine::Result<engine::Json> state = engine::ParseJson(line);
        if (!state) {
            ADD_FAILURE() << "no dump (" << state.error() << "); the demo wrote to standard error:\n" << process.Errors();
            return engine::Json::object();
        }
        return state.value();
    }

    // Sends the last commands and waits for the end.
    int Finish(const std::string& commands = "quit")
    {
        process.Write(commands + "\n");
        return process.Wait();
    }

    const std::string& Errors() const { return process.Errors(); }

private:
    ChildProcess process;
};

std::string Point(const engine::Json& point)
{
    return std::to_string(point.at(0).get<float>()) + " " + std::to_string(point.at(1).get<float>());
}

std::vector<std::string> Events(const engine::Json& state)
{
    return state.value("Events", std::vector<std::string>{});
}

// The events after the first `skip`.
std::vector<std::string> EventsSince(const engine::Json& state, size_t skip)
{
    const std::vector<std::string> all = Events(state);
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end()};
}

} // namespace

TEST(UiDemoTest, PressOnTheButtonChangesTheLabel)
{
    DemoRun demo;
    EXPECT_EQ(demo.Do("frames 2").at("PressLabel"), "Not pressed yet");
    const engine::Json pressed = demo.Do("press Press\nframes 1");
    EXPECT_EQ(pressed.at("PressLabel"), "Pressed once");
    EXPECT_EQ(Events(pressed), std::vector<std::string>{"Press.click"});
    EXPECT_EQ(demo.Do("press Press\nframes 1").at("PressLabel"), "Pressed 2 times");
    EXPECT_EQ(demo.Finish(), 0) << demo.Errors();
}

TEST(UiDemoTest, ADragPastTheThresholdIsBeginDragAndEndWithoutAClick)
{
    DemoRun demo;
    const engine::Json start = demo.Do("frames 1");
    const engine::Json side = start.at("TilePoints").at("SideTile");
    const float x = side.at(0).get<float>();
    const float y = side.at(1).get<float>();
    const engine::Json after = demo.Do("drag " + Point(side) + " " + std::to_string(x - 120) + " " + std::to_string(y) + " 8\nidle");
    std::vector<std::string> expected{"SideTile.down", "SideTile.begin"};
    for (int i = 0; i < 8; ++i)
        expected.push_back("SideTile.drag");
    expected.insert(expected.end(), {"SideTile.up", "SideTile.end"});
    EXPECT_EQ(Events(after), expected);
    EXPECT_EQ(after.at("TilePoints").at("SideTile"), side) << "the tile glides back when released";
    EXPECT_EQ(demo.Finish(), 0) << demo.Errors();
}

TEST(UiDemoTest, AShortPressIsAClickAndNoDrag)
{
    DemoRun demo;
    const engine::Json side = demo.Do("frames 1").at("TilePoints").at("SideTile");
    const float x = side.at(0).get<float>();
    const float y = side.at(1).get<float>();
    // A tap, then a press that wanders 4 pixels, less than the drag threshold, before its release.
    const engine::Json after = demo.Do("tap " + Point(side) + "\ndrag " + Point(side) + " " + std::to_string(x + 4) + " "
        + std::to_string(y) + " 2");
    EXPECT_EQ(Events(after), (std::vector<std::string>{"SideTile.down", "SideTile.up", "SideTile.click", "SideTile.down",
                                 "SideTile.up", "SideTile.click"}));
    EXPECT_EQ(after.at("WorldStatus"), "SideTile tapped 2 times");
    EXPECT_EQ(demo.Finish(), 0) << demo.Errors();
}

TEST(UiDemoTest, ATapOnALinkReportsItsIdAndATapBesideItNothing)
{
    DemoRun demo;
    const engine::Json links = demo.Do("frames 1").at("LinkPoints");
    const engine::Json privacy = links.at("privacy");
    const engine::Json onLink = demo.Do("tap " + Point(privacy));
    EXPECT_EQ(onLink.at("LinkStatus"), "Link tapped: <b>privacy</b>");
    EXPECT_EQ(Events(onLink), std::vector<std::string>{"link:privacy"});

    // Left of the link lies "Read the", on the same line of the same label.
    const std::string beside = std::to_string(privacy.at(0).get<float>() - 110) + " " + std::to_string(privacy.at(1).get<float>());
    const engine::Json off = demo.Do("tap " + beside);
    EXPECT_EQ(off.at("LinkStatus"), "Tapped beside the links");
    EXPECT_EQ(EventsSince(off, 1), std::vector<std::string>{"link:none"});

    const engine::Json terms = demo.Do("tap " + Point(links.at("terms")));
    EXPECT_EQ(EventsSince(terms, 2), std::vector<std::string>{"link:terms"});
    EXPECT_EQ(demo.Finish(), 0) << demo.Errors();
}

TEST(UiDemoTest, ThePanelSwallowsATapAboveATileAndTheTileBesideGetsItsTap)
{
    DemoRun demo;
    const engine::Json tiles = demo.Do("frames 1").at("TilePoints");
    const engine::Json covered = demo.Do("tap " + Point(tiles.at("CoveredTile")));
    EXPECT_TRUE(Events(covered).empty()) << "the panel lies over the covered tile's centre";
    const engine::Json beside = demo.Do("tap " + Point(tiles.at("SideTile")));
    EXPECT_EQ(Events(beside), (std::vector<std::string>{"SideTile.down", "SideTile.up", "SideTile.click"}));
    EXPECT_EQ(demo.Finish(), 0) << demo.Errors();
}

TEST(UiDemoTest, PressingAHiddenOrLockedButtonFailsTheScriptWithItsName)
{
    struct Case {
        const char* button;
        const char* problem;
    };
    const Case cases[] = {
        {"HiddenButton", "the button 'HiddenButton' is hidden"},
        {"LockedButton", "the button 'LockedButton' is not interactable"},
        {"NoSuchButton", "there is no button named 'NoSuchButton'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        DemoRun demo;
        EXPECT_EQ(demo.Finish(std::string("frames 1\npress ") + c.button + "\nquit"), 3);
        EXPECT_NE(demo.Errors().find(std::string("line 2 'press ") + c.button + "': " + c.problem), std::string::npos)
            << demo.Errors();
    }
}

TEST(UiDemoTest, ATileCardPressOverThePanelIsRefused)
{
    DemoRun demo;
    EXPECT_EQ(demo.Finish("tap-card CoveredTile"), 3);
    // The panel's note label lies over the tile's centre.
    EXPECT_NE(demo.Errors().find("would reach 'Note' rather than the card CoveredTile"), std::string::npos) << demo.Errors();
}

TEST(UiDemoTest, AScriptFileRunsToItsEndAndTakesAScreenshot)
{
    TempFolder folder;
    const std::filesystem::path script = folder / "demo.script";
    const std::filesystem::path shot = folder / "demo.png";
    std::ofstream(script) << "# press, tap and drag, then a picture\n"
                             "frames 2\npress Press\ntap 390 720\ndrag 390 720 250 700\nidle\n"
                             "screenshot " << shot.string() << "\n";
    ChildProcess demo(DemoArguments(script.string()));
    EXPECT_EQ(demo.Wait(), 0) << demo.Errors();
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}
