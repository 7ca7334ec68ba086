// The game started on damaged data, through the real game process: a player record with numbers out of
// range, and a resources folder with a picture missing and one emptied. The game plays on; each fault is
// logged once, with where it is, and the record is written back repaired.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines of the log that contain `part`.
std::vector<std::string> LinesWith(const std::string& log, const std::string& part)
{
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos)
            lines.push_back(line);
    return lines;
}

class DamagedDataPlayTest : public testing_support::GameProcessFixture {};

TEST_F(DamagedDataPlayTest, CountsOutOfRangeAreClampedLoggedAndWrittenBack)
{
    e2e::WritePrefs(Data(), {{"SolitaireGameData", R"({"Coins":1e30,"Stats":{"GamesWon":-4,"TimeMax":"long"}})"}});
    auto game = Start();
    EXPECT_EQ(game->Dump().at("Coins"), 2147483647);
    EXPECT_EQ(game->Quit(), 0);

    const std::string log = game->Log();
    for (const char* line : {R"(Stored record "SolitaireGameData": Coins: 1e+30 was read as 2147483647)",
             R"(Stored record "SolitaireGameData": Stats.GamesWon: -4 was read as 0)",
             R"(Stored record "SolitaireGameData": Stats.TimeMax: "long" is of the wrong type (kept 0))"})
        EXPECT_EQ(LinesWith(log, line).size(), 1u) << line << "\n" << log;
    const engine::Json record = engine::Json::parse(e2e::ReadPrefs(Data()).at("SolitaireGameData").get<std::string>());
    EXPECT_EQ(record.at("Coins"), 2147483647);
    EXPECT_EQ(record.at("Stats").at("GamesWon"), 0);
    EXPECT_EQ(record.at("Stats").at("TimeMax"), 0);

    // The repaired record reads back without a word.
    game = Start();
    EXPECT_EQ(game->Dump().at("Coins"), 2147483647);
    EXPECT_EQ(game->Quit(), 0);
    EXPECT_TRUE(LinesWith(game->Log(), "Stored record").empty()) << game->Log();
}

TEST_F(DamagedDataPlayTest, AMissingAndAnEmptyPictureAreEachLoggedOnceWithTheirPath)
{
    testing_support::TempFolder copy;
    const std::filesystem::path resources = copy / "resources";
    std::filesystem::copy(std::filesystem::path(KLONDIKE_BINARY_DIR) / "resources", resources,
        std::filesystem::copy_options::recursive);
    const std::filesystem::path missing = resources / "UI/PanelWindow.png";   // the panels' window
    const std::filesystem::path emptied = resources / "Table/ColumnOutline.png"; // drawn under all seven columns
    ASSERT_TRUE(std::filesystem::remove(missing));
    std::ofstream(emptied, std::ios::trunc).close();
    ASSERT_EQ(std::filesystem::file_size(emptied), 0u);

    auto game = Start({"--seed", "3", "--resources", resources.string()});
    game->Send("press Settings"); // shows a panel's window
    game->Send("frames 60");
    game->Send("press Close");
    game->Send("frames 60");
    EXPECT_EQ(game->Dump().at("Panels").at("SettingsPanel"), false);
    EXPECT_EQ(game->Quit(), 0);

    const std::string log = game->Log();
    const std::vector<std::string> errors = LinesWith(log, "[error]");
    ASSERT_EQ(errors.size(), 2u) << log;
    EXPECT_EQ(LinesWith(log, (resources / "UI/PanelWindow").string()).size(), 1u) << log;
    EXPECT_EQ(LinesWith(log, emptied.string()).size(), 1u) << log;
}

} // namespace
