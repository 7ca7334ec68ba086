// The table background the player chose, through the real game process and its store.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/ResidentMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using testing_support::GameProcess;

class BackgroundPlayTest : public testing_support::GameProcessFixture {
protected:
    // Stores a player record that selects the background, as a player who chose it in an earlier run.
    void StoreSelection(const std::string& name) const
    {
        e2e::WritePrefs(Data(), {{"SolitaireGameData", engine::Json{{"Consent", true}, {"BackgroundName", name}}.dump()}});
    }

    std::string StoredSelection() const
    {
        const engine::Json prefs = e2e::ReadPrefs(Data());
        return engine::Json::parse(prefs.at("SolitaireGameData").get<std::string>()).at("BackgroundName");
    }

    // A screenshot for looking at, when KLONDIKE_SCREENSHOTS names a folder.
    static void Screenshot(GameProcess& game, const std::string& name)
    {
        if (const char* folder = std::getenv("KLONDIKE_SCREENSHOTS"))
            game.Send("screenshot " + (std::filesystem::path(folder) / name).string());
    }
};

TEST_F(BackgroundPlayTest, TheStoredBackgroundIsDrawnFromTheStartAndAfterARestart)
{
    StoreSelection("Seaside");
    {
        auto game = Start();
        EXPECT_EQ(game->Dump().at("Background"), "Seaside");
        Screenshot(*game, "background-restart-Seaside.png");
        EXPECT_EQ(game->Quit(), 0);
    }
    EXPECT_EQ(StoredSelection(), "Seaside");
    auto game = Start({"--seed", "3"}, "1920x1080");
    EXPECT_EQ(game->Dump().at("Background"), "Seaside") << "the second start keeps the choice";
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(BackgroundPlayTest, EachBackgroundIsDrawnFromTheStoredChoiceUprightAndSideways)
{
    for (const char* name : {"Felt", "Sky", "Valley", "Autumn", "Seaside"}) {
        SCOPED_TRACE(name);
        StoreSelection(name);
        auto game = Start();
        game->Send("seconds 12"); // the clouds, the bird and the leaves under way
        EXPECT_EQ(game->Dump().at("Background"), name);
        Screenshot(*game, std::string("background-") + name + "-portrait.png");
        game->Send("rotate");
        game->Send("seconds 1");
        const engine::Json dump = game->Dump();
        EXPECT_FALSE(dump.at("Portrait").get<bool>());
        EXPECT_EQ(dump.at("Background"), name) << "a turn keeps the background";
        Screenshot(*game, std::string("background-") + name + "-landscape.png");
        EXPECT_EQ(game->Quit(), 0);
    }
}

// The game stays under its memory target with each background in use, upright and sideways: the pictures
// are loaded, the first deal is dealt and the background's motion is under way.
TEST_F(BackgroundPlayTest, EachBackgroundKeepsTheGameUnderItsMemoryTarget)
{
    for (const char* name : {"Felt", "Sky", "Valley", "Autumn", "Seaside"}) {
        for (const char* size : {"1080x1920", "1920x1080"}) {
            SCOPED_TRACE(std::string(name) + " at " + size);
            StoreSelection(name);
            auto game = Start({"--seed", "3"}, size);
            game->Send("seconds 5");
            ASSERT_EQ(game->Dump().at("Background"), name);
            const long peak = testing_support::PeakResidentKiB(game->Pid());
            std::cout << name << " at " << size << ": peak resident memory " << peak << " KiB\n";
            EXPECT_GT(peak, 0);
            if (testing_support::ResidentMemoryChecked) {
                EXPECT_LT(peak, testing_support::MostResidentKiB);
            }
            EXPECT_EQ(game->Quit(), 0);
        }
    }
}

TEST_F(BackgroundPlayTest, ANameNoLongerInTheCatalogueFallsBackToTheFelt)
{
    StoreSelection("Moon");
    auto game = Start();
    EXPECT_EQ(game->Dump().at("Background"), "Felt");
    EXPECT_EQ(game->Quit(), 0);
    EXPECT_EQ(StoredSelection(), "Felt");
}

} // namespace
