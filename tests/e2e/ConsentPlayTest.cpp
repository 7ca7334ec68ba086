// The privacy consent as a player meets it, through the real game: the consent screen of a first start,
// accepting, withdrawing from the menu and accepting again, and a start with consent on record.
#include "support/GameProcessFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using testing_support::GameProcess;

constexpr const char* MotionFrames = "frames 20"; // longer than a panel's show or hide motion

class ConsentPlayTest : public testing_support::GameProcessFixture {
protected:
    static void Press(GameProcess& game, const std::string& button)
    {
        game.Send("press " + button);
        game.Send(MotionFrames);
    }

    // A screenshot for looking at, when KLONDIKE_SCREENSHOTS names a folder.
    static void Screenshot(GameProcess& game, const std::string& name)
    {
        if (const char* folder = std::getenv("KLONDIKE_SCREENSHOTS"))
            game.Send("screenshot " + std::string(folder) + "/" + name);
    }
};

TEST_F(ConsentPlayTest, AFirstStartWaitsOnTheConsentScreenAndTheTableIsBuiltOnlyAfterAccepting)
{
    auto game = StartAsStored();
    game->Send("seconds 3");
    engine::Json dump = game->Dump();
    EXPECT_EQ(dump.at("Scene"), "Gdpr");
    EXPECT_EQ(dump.at("Consent"), false);
    EXPECT_TRUE(dump.at("State").is_null()) << "no round before consent";
    EXPECT_FALSE(dump.contains("Hud")) << "no table before consent";
    Screenshot(*game, "consent-portrait.png");

    game->Send("press Accept");
    game->Send("idle");
    dump = game->Dump();
    EXPECT_EQ(dump.at("Scene"), "Game");
    EXPECT_EQ(dump.at("Consent"), true);
    EXPECT_FALSE(dump.at("State").is_null());
    EXPECT_EQ(game->Quit(), 0);
    EXPECT_EQ(game->Log().find("SceneLoader: opening the scene 'Gdpr'"), std::string::npos) << game->Log();
}

TEST_F(ConsentPlayTest, WithdrawingKeepsTheUnfinishedDealAndAcceptingAgainResumesIt)
{
    auto game = Start();
    game->Send("tap-pile Hand"); // a move, so the deal is one of the player's own
    game->Send("idle");
    const engine::Json before = game->Dump().at("State");

    Press(*game, "Settings");
    Press(*game, "Consent");
    engine::Json dump = game->Dump();
    EXPECT_EQ(dump.at("Panels").at("WithdrawConsentPopup"), true);
    EXPECT_EQ(dump.at("Panels").at("SettingsPanel"), false);
    Press(*game, "No"); // the popup's cancel keeps the consent
    dump = game->Dump();
    EXPECT_EQ(dump.at("Panels").at("WithdrawConsentPopup"), false);
    EXPECT_EQ(dump.at("Consent"), true);
    EXPECT_EQ(dump.at("Scene"), "Game");

    Press(*game, "Settings");
    Press(*game, "Consent");
    Press(*game, "Yes");
    game->Send("seconds 2");
    dump = game->Dump();
    EXPECT_EQ(dump.at("Scene"), "Gdpr") << "the consent screen waits";
    EXPECT_EQ(dump.at("Consent"), false);

    game->Send("press Accept");
    game->Send("idle");
    dump = game->Dump();
    EXPECT_EQ(dump.at("Scene"), "Game");
    // The same deal with the same moves; its clock ran on while the menu was open.
    engine::Json resumed = dump.at("State");
    EXPECT_GE(resumed.at("TimeInSeconds").get<float>(), before.at("TimeInSeconds").get<float>());
    resumed.erase("TimeInSeconds");
    engine::Json played = before;
    played.erase("TimeInSeconds");
    EXPECT_EQ(resumed, played) << "the unfinished deal resumes";
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ConsentPlayTest, AStartWithConsentOnRecordGoesStraightToTheTable)
{
    auto game = Start();
    const engine::Json dump = game->Dump();
    EXPECT_EQ(dump.at("Scene"), "Game");
    EXPECT_FALSE(dump.at("State").is_null());
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ConsentPlayTest, ScreensInBothOrientations)
{
    for (const char* size : {"1080x1920", "1920x1080"}) {
        SCOPED_TRACE(size);
        const std::string shape = std::string(size) == "1080x1920" ? "portrait" : "landscape";
        std::filesystem::remove_all(Data());
        {
            auto game = StartAsStored({"--seed", "3"}, size);
            EXPECT_EQ(game->Dump().at("Scene"), "Gdpr");
            Screenshot(*game, "consent-" + shape + ".png");
            EXPECT_EQ(game->Quit(), 0);
        }
        auto game = Start({"--seed", "3", "--dev"}, size);
        Screenshot(*game, "debug-menu-" + shape + ".png");
        game->Send("press TooltipTest");
        game->Send("frames 40");
        Screenshot(*game, "tooltip-" + shape + ".png");
        game->Send("press Curtains");
        game->Send(MotionFrames);
        game->Send("press AddCoins");
        game->Send(MotionFrames);
        EXPECT_EQ(game->Dump().at("Coins"), 1000);
        EXPECT_EQ(game->Quit(), 0);
    }
}

} // namespace
