// The game's peak resident memory on each screen a player opens from the table, upright and sideways,
// through the real game: a headless process with the Felt in use opens the screen with its buttons, lets
// its motion end and reads the process's peak. The table's own backgrounds are checked in
// BackgroundPlayTest; the target holds only in a build without sanitizers.
#include "support/GameProcessFixture.h"
#include "support/ResidentMemory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testing_support::GameProcess;
using testing_support::TodaysBonus;

constexpr const char* MotionFrames = "frames 30"; // longer than any panel's show motion

struct Screen {
    const char* name;
    std::vector<std::string> presses; // the buttons pressed from the table, in order
    const char* panel;                // the panel shown at the end
    int shopTab = -1;                 // the shop's tab shown at the end, for the shop
    bool dev = false;                 // started with --dev (its menu finishes the round)
    TodaysBonus bonus = TodaysBonus::Taken;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

const Screen Screens[] = {
    {"settings", {"Settings"}, "SettingsPanel"},
    {"shop on its backgrounds", {"Settings", "Themes"}, "ThemesPanel", 0},
    {"shop on its faces", {"Settings", "Themes", "FacesTab"}, "ThemesPanel", 1},
    {"shop on its backs", {"Settings", "Themes", "BacksTab"}, "ThemesPanel", 2},
    {"shop after every tab", {"Settings", "Themes", "FacesTab", "BacksTab", "BackgroundsTab"}, "ThemesPanel", 0},
    {"statistics", {"Settings", "Statistics"}, "StatsPanel"},
    {"settings after sharing", {"Settings", "Share"}, "SettingsPanel"},
    {"result after a win", {"FinishGame"}, "ResultScreenPanel", -1, true},
    {"result after sharing", {"FinishGame", "Share"}, "ResultScreenPanel", -1, true},
    {"daily bonus", {}, "DailyBonusPanel", -1, false, TodaysBonus::Offered},
};

class ScreenMemoryPlayTest : public testing_support::GameProcessFixture,
                             public ::testing::WithParamInterface<std::tuple<Screen, const char*>> {};

TEST_P(ScreenMemoryPlayTest, TheScreenKeepsTheGameUnderItsMemoryTarget)
{
    const auto& [screen, size] = GetParam();
    std::vector<std::string> options{"--seed", "3"};
    if (screen.dev)
        options.emplace_back("--dev");
    auto game = Start(options, size, screen.bonus);
    for (const std::string& button : screen.presses) {
        game->Send("press " + button);
        game->Send("idle"); // a finished round's win show runs to its end
        game->Send(MotionFrames);
    }
    game->Send(MotionFrames);
    const engine::Json dump = game->Dump();
    ASSERT_TRUE(dump.at("Panels").at(screen.panel).get<bool>()) << screen.panel << " is not shown";
    if (screen.shopTab >= 0) {
        ASSERT_EQ(dump.at("Shop").at("Tab"), screen.shopTab);
    }
    const long peak = testing_support::PeakResidentKiB(game->Pid());
    std::cout << screen.name << " at " << size << ": peak resident memory " << peak << " KiB\n";
    EXPECT_GT(peak, 0);
    if (testing_support::ResidentMemoryChecked) {
        EXPECT_LT(peak, testing_support::MostResidentKiB);
    }
    EXPECT_EQ(game->Quit(), 0);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Screen, const char*>>& info)
{
    std::string name;
    bool upper = true;
    for (const char c : std::string(std::get<0>(info.param).name)) {
        if (c == ' ') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name + (std::string(std::get<1>(info.param)) == "1080x1920" ? "Upright" : "Sideways");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenMemoryPlayTest,
    ::testing::Combine(::testing::ValuesIn(Screens), ::testing::Values("1080x1920", "1920x1080")), CaseName);

} // namespace
