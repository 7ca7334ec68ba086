// The ads as a player meets them, through the real game: a headless process driven by scripted play, with a
// copy of the resources whose configuration shows an interstitial at every attempt past the grace count,
// and the log of ad requests and outcomes (ads.jsonl) it leaves in its data folder.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using testing_support::GameProcess;

constexpr const char* MotionFrames = "frames 20"; // longer than a panel's show or hide motion

class AdsPlayTest : public testing_support::GameProcessFixture {
protected:
    void SetUp() override
    {
        std::filesystem::copy(std::filesystem::path(KLONDIKE_BINARY_DIR) / "resources", Resources(),
            std::filesystem::copy_options::recursive);
        const std::filesystem::path config = Resources() / "GameConfig.json";
        std::ifstream in(config);
        engine::Json json = engine::Json::parse(in);
        json["InterstitialProbability"] = 1;
        json["InterstitialSkipTimes"] = 1;
        std::ofstream(config, std::ios::trunc) << json.dump(2);
    }

    std::filesystem::path Resources() const { return copy.Path() / "resources"; }

    std::unique_ptr<GameProcess> StartWithAds(std::vector<std::string> extra = {})
    {
        extra.insert(extra.begin(), {"--seed", "3", "--resources", Resources().string()});
        return Start(extra);
    }

    static void Press(GameProcess& game, const std::string& button)
    {
        game.Send("press " + button);
        game.Send(MotionFrames);
    }

    // Settings, New game, a random deal.
    static void AskForANewDeal(GameProcess& game)
    {
        Press(game, "Settings");
        Press(game, "NewGame");
        Press(game, "RandomGame");
    }

    static bool Shown(const engine::Json& dump, const char* panel) { return dump.at("Panels").at(panel).get<bool>(); }

    // "kind event" for each line of ads.jsonl, in order.
    std::vector<std::string> AdLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(Data() / "ads.jsonl");
        for (std::string line; std::getline(in, line);) {
            const engine::Json json = engine::Json::parse(line);
            EXPECT_TRUE(json.at("time").is_string()) << line;
            lines.push_back(json.at("kind").get<std::string>() + " " + json.at("event").get<std::string>());
        }
        return lines;
    }

    testing_support::TempFolder copy;
};

TEST_F(AdsPlayTest, PastTheGraceCountTheInterstitialShowsFirstAndItsCloseDealsTheNewRound)
{
    GiveConsent();
    auto game = StartWithAds();
    game->Send("tap-pile Hand");
    game->Send("idle");
    const e2e::GameState before = e2e::StateOf(game->Dump());

    // The first attempt is the grace count's: the deal comes at once.
    AskForANewDeal(*game);
    game->Send("idle");
    engine::Json dump = game->Dump();
    EXPECT_FALSE(Shown(dump, "InterstitialPanel"));
    EXPECT_EQ(dump.at("Moves"), 0);
    const e2e::GameState first = e2e::StateOf(dump);
    EXPECT_NE(first.Tableau, before.Tableau);

    // The second shows the interstitial, and the round waits behind it.
    game->Send("tap-pile Hand");
    game->Send("idle");
    AskForANewDeal(*game);
    dump = game->Dump();
    EXPECT_TRUE(Shown(dump, "InterstitialPanel"));
    EXPECT_EQ(dump.at("Moves"), 1);
    EXPECT_EQ(e2e::StateOf(dump).Tableau, first.Tableau);

    // Its close button comes only after the countdown.
    game->Send("press CloseAd");
    EXPECT_NE(game->Wait(), 0) << "the script stops at a press of a hidden button";
    EXPECT_NE(game->Log().find("the button 'CloseAd' is hidden"), std::string::npos) << game->Log();

    game = StartWithAds();
    game->Send("tap-pile Hand");
    game->Send("idle");
    const e2e::GameState resumed = e2e::StateOf(game->Dump());
    AskForANewDeal(*game);
    game->Send("seconds 3");
    game->Send("frames 2");
    Press(*game, "CloseAd");
    game->Send("idle");
    dump = game->Dump();
    EXPECT_FALSE(Shown(dump, "InterstitialPanel"));
    EXPECT_FALSE(Shown(dump, "NewGamePopup"));
    EXPECT_EQ(dump.at("Moves"), 0);
    EXPECT_NE(e2e::StateOf(dump).Tableau, resumed.Tableau);
    EXPECT_EQ(game->Quit(), 0);

    // Each start sets the SDK up and requests one ad of each kind; each close requests the next one.
    const std::vector<std::string> start{"sdk initialize", "banner request", "banner hide", "rewarded request",
        "interstitial request", "banner loaded", "rewarded loaded", "interstitial loaded"};
    std::vector<std::string> expected = start;
    expected.insert(expected.end(), {"interstitial show", "interstitial shown"}); // the first game stopped here
    expected.insert(expected.end(), start.begin(), start.end());
    expected.insert(expected.end(),
        {"interstitial show", "interstitial shown", "interstitial closed", "interstitial request", "interstitial loaded"});
    EXPECT_EQ(AdLines(), expected);
}

TEST_F(AdsPlayTest, WhenEveryLoadFailsTheNewDealComesAtOnceAndTheLoadsAreRetried)
{
    GiveConsent();
    auto game = StartWithAds({"--ads", "fail"});
    const e2e::GameState before = e2e::StateOf(game->Dump());
    AskForANewDeal(*game); // the grace count's
    AskForANewDeal(*game); // due, but nothing is loaded
    game->Send("idle");
    engine::Json dump = game->Dump();
    EXPECT_FALSE(Shown(dump, "InterstitialPanel"));
    EXPECT_FALSE(Shown(dump, "NewGamePopup"));
    EXPECT_NE(e2e::StateOf(dump).Tableau, before.Tableau);
    game->Send("seconds 10.5");
    game->Dump();
    EXPECT_EQ(game->Quit(), 0);

    const std::vector<std::string> requested{"sdk initialize", "banner request", "banner hide", "rewarded request",
        "interstitial request", "banner failed", "rewarded failed", "interstitial failed",
        // Ten seconds later the interstitial and the video, not the banner.
        "rewarded request", "interstitial request", "rewarded failed", "interstitial failed"};
    EXPECT_EQ(AdLines(), requested);
    EXPECT_NE(game->Log().find("Ads: Interstitial probability test True"), std::string::npos) << game->Log();
}

TEST_F(AdsPlayTest, WithoutThePlayersConsentNoAdIsRequestedAndDealsComeAtOnce)
{
    // Opened straight onto the table, so the record holds no consent.
    auto game = StartAsStored({"--seed", "3", "--resources", Resources().string(), "--scene", "Game"});
    for (int deal = 0; deal < 3; ++deal)
        AskForANewDeal(*game);
    const engine::Json dump = game->Dump();
    EXPECT_FALSE(Shown(dump, "InterstitialPanel"));
    EXPECT_FALSE(Shown(dump, "NewGamePopup"));
    EXPECT_EQ(game->Quit(), 0);
    EXPECT_FALSE(std::filesystem::exists(Data() / "ads.jsonl"));
}

} // namespace
