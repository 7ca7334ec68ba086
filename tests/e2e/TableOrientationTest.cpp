// The table turning and resizing, through the real game.
#include "e2e/TablePlay.h"
#include "support/LogicPrinters.h"

#include "logic/CardHelper.h"
#include "scenes/GameSceneSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using e2e::Card;
using e2e::ContainerRef;
using e2e::ContainerType;
using e2e::GameState;
using klondike::CardRank;
using klondike::CardSuit;
using testing_support::GameProcess;

// A legal round whose last column holds nineteen cards, the most any column can: six face down under a
// King with the whole run down to the Ace built on it from the stock.
GameState NineteenCardColumn()
{
    const std::vector<Card> run{{CardRank::King, CardSuit::Spades}, {CardRank::Queen, CardSuit::Hearts},
        {CardRank::Jack, CardSuit::Spades}, {CardRank::Ten, CardSuit::Hearts}, {CardRank::Nine, CardSuit::Spades},
        {CardRank::Eight, CardSuit::Hearts}, {CardRank::Seven, CardSuit::Spades}, {CardRank::Six, CardSuit::Hearts},
        {CardRank::Five, CardSuit::Spades}, {CardRank::Four, CardSuit::Hearts}, {CardRank::Three, CardSuit::Spades},
        {CardRank::Two, CardSuit::Hearts}, {CardRank::Ace, CardSuit::Spades}};
    std::vector<Card> rest;
    for (CardRank rank : klondike::CardHelper::AllRanks())
        for (CardSuit suit : klondike::CardHelper::AllSuits())
            if (std::find(run.begin(), run.end(), Card(rank, suit)) == run.end())
                rest.emplace_back(rank, suit);

    GameState state;
    size_t next = 0;
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i <= c; ++i)
            state.Tableau[static_cast<size_t>(c)].Add(rest[next++]);
    for (int i = 0; i < 6; ++i)
        state.Tableau[6].Add(rest[next++]);
    state.Tableau[6].Add(run.front());
    // The stock: the other cards, then the run from the Ace up, so the Queen is drawn first.
    while (next < rest.size())
        state.Hand.Add(rest[next++]);
    for (size_t i = run.size() - 1; i >= 1; --i)
        state.Hand.Add(run[i]);
    for (const auto& column : state.Tableau)
        klondike::GameCommon::OpenCard(state, column.PeekLast());

    for (size_t i = 1; i < run.size(); ++i) {
        klondike::GameRules::MoveCard(state, state.Hand.PeekLast(), ContainerRef(ContainerType::Waste));
        klondike::GameRules::MoveCard(state, run[i], ContainerRef(ContainerType::Tableau, 6));
    }
    return state;
}

class TableOrientationTest : public ::testing::Test {
protected:
    std::filesystem::path Data() const { return folder / "data"; }

    std::unique_ptr<GameProcess> Start(std::string size = "1080x1920")
    {
        auto game = std::make_unique<GameProcess>(Data(), std::vector<std::string>{"--seed", "3"}, std::move(size));
        game->Send("idle");
        return game;
    }

    // Where the layout puts the first column in landscape (its x), from the scene's values.
    static float LandscapeFirstColumnX()
    {
        using namespace klondike::scene;
        return -landscape::TableWidth / 2 + landscape::TableauPadding + CardWidth / 2;
    }

    // A screenshot for looking at, when KLONDIKE_SCREENSHOTS names a folder.
    static void Screenshot(GameProcess& game, const std::string& name)
    {
        if (const char* folder = std::getenv("KLONDIKE_SCREENSHOTS"))
            game.Send("screenshot " + (std::filesystem::path(folder) / name).string());
    }

    testing_support::TempFolder folder;
};

TEST_F(TableOrientationTest, AResizeToLandscapeLaysTheTableOutInTheSameFrame)
{
    auto game = Start();
    const GameState state = e2e::StateOf(game->Dump());
    const Card top = state.Tableau[0].PeekLast();
    game->Send("resize 1920 1080");
    game->Send("frames 1");
    engine::Json dump = game->Dump();
    EXPECT_FALSE(dump.at("Portrait").get<bool>());
    EXPECT_NEAR(dump.at("Cards").at(top.ToString()).at("X").get<float>(), LandscapeFirstColumnX(), 1e-3f);

    game->Send("resize 1080 1920");
    game->Send("frames 1");
    dump = game->Dump();
    EXPECT_TRUE(dump.at("Portrait").get<bool>());
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(TableOrientationTest, ASquareWindowIsLandscape)
{
    auto game = Start("1000x1000");
    EXPECT_FALSE(game->Dump().at("Portrait").get<bool>());
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(TableOrientationTest, RotateTurnsTheDeviceUnlessTheRotationLockIsOn)
{
    {
        auto game = Start();
        game->Send("rotate");
        game->Send("frames 1");
        EXPECT_FALSE(game->Dump().at("Portrait").get<bool>());
        EXPECT_EQ(game->Quit(), 0);
    }
    engine::Json prefs = e2e::ReadPrefs(Data());
    engine::Json player = engine::Json::parse(prefs.at("SolitaireGameData").get<std::string>());
    player["IsLockScreen"] = true;
    prefs["SolitaireGameData"] = player.dump();
    e2e::WritePrefs(Data(), prefs);

    auto game = Start();
    game->Send("rotate");
    game->Send("frames 1");
    EXPECT_TRUE(game->Dump().at("Portrait").get<bool>());
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(TableOrientationTest, TheLongestColumnStaysOnTheLandscapeTable)
{
    const GameState round = NineteenCardColumn();
    ASSERT_EQ(round.Tableau[6].Count(), 19);
    e2e::StoreRound(Data(), round);
    auto game = Start("1920x1080");
    game->Send("idle");
    Screenshot(*game, "table-landscape-19.png");
    const engine::Json dump = game->Dump();
    ASSERT_TRUE(e2e::SamePlay(e2e::StateOf(dump), round));

    using namespace klondike::scene;
    const float bottom = -landscape::TableWidth * 1080 / 1920 / 2;
    const auto& column = round.Tableau[6];
    const float lastY = dump.at("Cards").at(column.PeekLast().ToString()).at("Y");
    EXPECT_GE(lastY - CardHeight / 2, bottom + landscape::TableauBottomPadding - 1e-3f);
    // The face-up cards are drawn closer together than the set step, the face-down ones as set.
    const auto y = [&](int i) { return dump.at("Cards").at(column[i].ToString()).at("Y").get<float>(); };
    EXPECT_NEAR(y(0) - y(1), -TableauCloseOffset.y, 1e-3f);
    EXPECT_LT(y(6) - y(7), -TableauOpenOffset.y);
    EXPECT_GT(y(6) - y(7), 0.4f);
    EXPECT_EQ(game->Quit(), 0);
}

} // namespace
