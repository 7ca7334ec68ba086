// The themes shop, the statistics panel and the menu's entries to them as a player meets them, through the
// real game: a headless process driven by scripted play, on a player's record written before the start
// (coins cannot be earned in play yet) and read back from the store file after it.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/ScreenshotPixels.h"

#include "logic/CommonHelper.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using e2e::GameState;
using testing_support::GameProcess;
using testing_support::ScreenshotPixels;

// The store file holds the record under this key as JSON text inside a JSON string, so StorePlayer
// dumps it to text and PlayerRecord parses it a second time after reading the file.
constexpr const char* RecordKey = "SolitaireGameData";
constexpr const char* MotionFrames = "frames 20"; // longer than a panel's show or hide motion

// StorePlayer, PlayerRecord and Owns work on the store file or on JSON read from it, while the
// helpers that take a GameProcess send script lines to a running game. A test stores its record
// before Start, so that the game finds it when it loads.
class ShopPlayTest : public testing_support::GameProcessFixture {
protected:
    // Stores the player's record for the next start, keeping the rest of the store file.
    void StorePlayer(const engine::Json& record) const
    {
        // The whole file is read first and one key replaced, so a round stored earlier stays. The
        // record itself is replaced whole: after {"Coins", 250} it has no Themes or other fields.
        engine::Json prefs = e2e::ReadPrefs(Data());
        prefs[RecordKey] = record.dump();
        e2e::WritePrefs(Data(), prefs);
    }

    // Reads the file anew on each call, so while the game still runs it shows what has already
    // reached the disk, not what the game holds in memory.
    engine::Json PlayerRecord() const
    {
        return engine::Json::parse(e2e::ReadPrefs(Data()).at(RecordKey).get<std::string>());
    }

    // Themes is one flat list for every tab: backgrounds such as Sky, faces such as LargePrint and
    // backs such as RedClassic are all looked up in it by name.
    static bool Owns(const engine::Json& record, const std::string& name)
    {
        const engine::Json& themes = record.at("Themes");
        return std::find(themes.begin(), themes.end(), name) != themes.end();
    }

    // The frames after the press let a panel's motion end, so the next line meets a settled
    // screen. Tests that need two presses close together send the lines themselves instead.
    static void Press(GameProcess& game, const std::string& button)
    {
        game.Send("press " + button);
        game.Send(MotionFrames);
    }

    static void BackKey(GameProcess& game)
    {
        game.Send("key back");
        game.Send(MotionFrames);
    }

    // Expects the table with no panel open, since the Themes button is reached through the menu.
    static void OpenShop(GameProcess& game)
    {
        Press(game, "Settings");
        Press(game, "Themes");
    }

    // The tile of that name on the tab shown; an empty object (and a failure) when there is none.
    static engine::Json Tile(const engine::Json& dump, const std::string& name)
    {
        // ADD_FAILURE marks the test as failed without stopping it, so an object must still be
        // returned. It is returned by value because TapCommand passes a temporary dump.
        if (dump.at("Shop").is_null()) {
            ADD_FAILURE() << "the shop is not open";
            return engine::Json::object();
        }
        for (const engine::Json& tile : dump.at("Shop").at("Tiles"))
            if (tile.at("Name") == name)
                return tile;
        ADD_FAILURE() << "no tile " << name << " on the tab shown: " << dump.at("Shop").dump();
        return engine::Json::object();
    }

    // Builds the line from the tile's Tap point, so [540, 900] would give "tap 540 900". When Tile
    // has found nothing and reported it, a plain "frames 1" keeps the script valid. The line is
    // returned, not sent, so that a test can send it twice in a row.
    static std::string TapCommand(GameProcess& game, const std::string& name)
    {
        const engine::Json tile = Tile(game.Dump(), name);
        if (!tile.contains("Tap"))
            return "frames 1";
        return "tap " + std::to_string(tile.at("Tap")[0].get<int>()) + " " + std::to_string(tile.at("Tap")[1].get<int>());
    }

    static void TapTile(GameProcess& game, const std::string& name)
    {
        game.Send(TapCommand(game, name));
        game.Send("frames 2");
    }

    // Which of the menu's panels are shown, as "settings themes stats quit" with 1 for shown.
    static std::string Shown(const engine::Json& dump)
    {
        std::string shown;
        // The order of these names is the order of the digits, and the tests compare against
        // literals: "0100" is the shop alone, "0001" the quit popup alone, "0000" the bare table.
        for (const char* name : {"SettingsPanel", "ThemesPanel", "StatsPanel", "QuitGamePopup"})
            shown += dump.at("Panels").at(name).get<bool>() ? "1" : "0";
        return shown;
    }
};

TEST_F(ShopPlayTest, ATabListsItsCatalogueByPriceWithTheDefaultOwnedAndInUse)
{
    auto game = Start();
    OpenShop(*game);
    const struct {
        const char* tab;
        int index;
        std::vector<std::string> names;
    } tabs[] = {{"BacksTab", 2, {"BlueClassic", "RedClassic", "GreenLattice", "NavyWaves", "PurpleStars"}},
        {"FacesTab", 1, {"Classic", "LargePrint", "FourColour"}},
        {"BackgroundsTab", 0, {"Felt", "Sky", "Valley", "Autumn", "Seaside"}}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.tab);
        Press(*game, tab.tab);
        const engine::Json shop = game->Dump().at("Shop");
        EXPECT_EQ(shop.at("Tab"), tab.index);
        std::vector<std::string> names;
        int lastPrice = -1;
        for (const engine::Json& tile : shop.at("Tiles")) {
            names.push_back(tile.at("Name").get<std::string>());
            EXPECT_GE(tile.at("Price").get<int>(), lastPrice) << "sorted by price";
            lastPrice = tile.at("Price").get<int>();
            // The current tile's name is already in the list, so a size of 1 means the first tile.
            // With no record stored beforehand, that one alone is owned and in use.
            const bool isDefault = names.size() == 1;
            EXPECT_EQ(tile.at("Owned").get<bool>(), isDefault) << names.back();
            EXPECT_EQ(tile.at("InUse").get<bool>(), isDefault) << names.back();
        }
        EXPECT_EQ(names, tab.names);
    }
    // Reopened, the shop shows its first tab again.
    BackKey(*game);
    OpenShop(*game);
    EXPECT_EQ(game->Dump().at("Shop").at("Tab"), 0);
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ShopPlayTest, BuyingABackgroundTakesItsPriceOnceAndUsesItAndTheRecordKeepsItForTheNextStart)
{
    StorePlayer({{"Coins", 250}});
    auto game = Start();
    OpenShop(*game);
    // Two taps in a row: the first buys and uses Sky, the second finds it in use.
    const std::string tapSky = TapCommand(*game, "Sky");
    // Both taps use the line made before the purchase, with no frames or dump between them;
    // TapTile would put both there.
    game->Send(tapSky);
    game->Send(tapSky);
    game->Send("frames 2");
    engine::Json dump = game->Dump();
    // 250 coins less 200 for Sky leaves 50, so the second tap has taken nothing.
    EXPECT_EQ(dump.at("Coins"), 50);
    EXPECT_TRUE(Tile(dump, "Sky").at("Owned").get<bool>());
    EXPECT_TRUE(Tile(dump, "Sky").at("InUse").get<bool>());
    EXPECT_FALSE(Tile(dump, "Felt").at("InUse").get<bool>());
    EXPECT_TRUE(Tile(dump, "Felt").at("Owned").get<bool>());

    // Too few coins for Valley: nothing changes.
    TapTile(*game, "Valley");
    dump = game->Dump();
    EXPECT_EQ(dump.at("Coins"), 50);
    EXPECT_FALSE(Tile(dump, "Valley").at("Owned").get<bool>());
    EXPECT_FALSE(Tile(dump, "Valley").at("InUse").get<bool>());
    EXPECT_TRUE(Tile(dump, "Sky").at("InUse").get<bool>());
    // Read while the game is still running, so the purchase must be in the file before any orderly
    // exit.
    engine::Json record = PlayerRecord();
    EXPECT_EQ(record.at("Coins"), 50);
    EXPECT_EQ(record.at("BackgroundName"), "Sky");
    EXPECT_TRUE(Owns(record, "Sky"));
    EXPECT_FALSE(Owns(record, "Valley"));
    EXPECT_EQ(game->Quit(), 0);

    game = Start();
    record = PlayerRecord();
    EXPECT_EQ(record.at("Coins"), 50);
    EXPECT_EQ(record.at("BackgroundName"), "Sky");
    EXPECT_TRUE(Owns(record, "Sky"));
    OpenShop(*game);
    dump = game->Dump();
    EXPECT_EQ(dump.at("Coins"), 50);
    EXPECT_TRUE(Tile(dump, "Sky").at("InUse").get<bool>());
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ShopPlayTest, APurchaseSurvivesAKillOfTheGameRightAfterIt)
{
    // Exactly the price of LargePrint: the purchase must succeed and leave 0 coins.
    StorePlayer({{"Coins", 150}});
    auto game = Start();
    OpenShop(*game);
    Press(*game, "FacesTab");
    TapTile(*game, "LargePrint");
    (void)game->Dump(); // the tap's frame has run
    // A kill instead of Quit, so the record can't owe anything to what the game saves on its way
    // out.
    game->Kill();
    const engine::Json record = PlayerRecord();
    EXPECT_EQ(record.at("Coins"), 0);
    EXPECT_TRUE(Owns(record, "LargePrint"));
    EXPECT_EQ(record.at("CardFaceName"), "LargePrint");
}

TEST_F(ShopPlayTest, UsingAnOwnedFaceSetAndBackRedrawsEveryCardAtOnce)
{
    // Both items are owned and there are no coins, so they can come into use only through
    // ownership.
    StorePlayer({{"Coins", 0}, {"Themes", {"LargePrint", "RedClassic"}}});
    auto game = Start();
    const std::filesystem::path before = Data().parent_path() / "before.png";
    const std::filesystem::path after = Data().parent_path() / "after.png";
    game->Send("screenshot " + before.string());
    // The press points are taken once and used for both pictures, which works because no card is
    // moved between the two screenshots.
    const engine::Json cards = game->Dump().at("Cards");

    OpenShop(*game);
    Press(*game, "FacesTab");
    TapTile(*game, "LargePrint");
    Press(*game, "BacksTab");
    TapTile(*game, "RedClassic");
    engine::Json dump = game->Dump();
    EXPECT_TRUE(Tile(dump, "RedClassic").at("InUse").get<bool>());
    EXPECT_EQ(dump.at("Coins"), 0) << "owned items cost nothing";
    Press(*game, "Close");
    game->Send("screenshot " + after.string());
    dump = game->Dump();
    // A panel still open would change the pixels over the cards and make the comparison below
    // meaningless, so the test stops here.
    ASSERT_EQ(Shown(dump), "0000");

    // Every card that shows some part of itself shows it in the new art, face up or face down.
    const ScreenshotPixels was(before);
    const ScreenshotPixels is(after);
    int compared = 0;
    for (const auto& [name, card] : cards.items()) {
        if (card.at("Press").is_null() || !card.at("Visible").get<bool>())
            continue;
        SCOPED_TRACE(name + (card.at("Open").get<bool>() ? " face up" : " face down"));
        const int x = card.at("Press")[0].get<int>();
        const int y = card.at("Press")[1].get<int>();
        EXPECT_GT(ScreenshotPixels::Difference(was, is, x, y, 10), 8.0);
        ++compared;
    }
    // Also keeps the test from passing when the loop has skipped nearly every card.
    EXPECT_GE(compared, 8); // seven columns and the stock
    const engine::Json record = PlayerRecord();
    EXPECT_EQ(record.at("CardFaceName"), "LargePrint");
    EXPECT_EQ(record.at("CardBackName"), "RedClassic");
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ShopPlayTest, TheStatisticsAfterTwoWinsShowThePlayersRecord)
{
    // Both passes use the same data folder, so the second win adds to the statistics of the first.
    for (int hints = 1; hints <= 2; ++hints) {
        SCOPED_TRACE(std::to_string(hints) + " hints from the win");
        // Rounds one and two hints from the win, played to it by the hint button.
        const std::optional<GameState> round = e2e::PlayUntil([hints](const GameState& s) {
            GameState next = s;
            // The hints are tried on a copy, and a round that is finished too early is refused.
            // With hints = 2 the round must be unfinished after the first hint and finished after
            // the second.
            for (int step = 0; step < hints; ++step)
                if (klondike::GameRules::IsGameFinished(next) || !e2e::HintStep(next))
                    return false;
            return klondike::GameRules::IsGameFinished(next);
        }, 600);
        ASSERT_TRUE(round);
        e2e::StoreRound(Data(), *round);
        auto game = Start();
        for (int step = 0; step < hints; ++step) {
            game->Send("press Hint");
            // Between hints the table must come to rest before the next press. After the last one
            // just two frames run, so Won is read before the later "idle" plays out what follows
            // the win.
            game->Send(step + 1 < hints ? "idle" : "frames 2");
        }
        ASSERT_TRUE(game->Dump().at("Won").get<bool>());
        game->Send("idle");
        EXPECT_EQ(game->Quit(), 0);
    }

    auto game = Start();
    Press(*game, "Settings");
    Press(*game, "Statistics");
    const engine::Json dump = game->Dump();
    EXPECT_EQ(Shown(dump), "0010");
    const engine::Json shown = dump.at("Stats");
    // The dump holds the texts on the panel and the record holds the raw numbers; the checks below
    // format the numbers and compare them with the texts.
    const engine::Json stats = PlayerRecord().at("Stats");
    // The averages below divide by a literal 2, so they make sense only with exactly two wins.
    ASSERT_EQ(stats.at("GamesWon"), 2);
    const auto timeText = [](float seconds) { return klondike::CommonHelper::ToTimeText(seconds); };
    EXPECT_EQ(shown.at("GamesWon"), "2");
    EXPECT_EQ(shown.at("MovesMin"), std::to_string(stats.at("MovesMin").get<int>()));
    EXPECT_EQ(shown.at("MovesMax"), std::to_string(stats.at("MovesMax").get<int>()));
    const int movesTotal = stats.at("MovesTotal").get<int>();
    // One decimal by whole-number arithmetic: a total of 245 gives 122 and 1 * 5, so "122.5", and
    // 244 gives "122.0".
    EXPECT_EQ(shown.at("MovesAvr"), fmt::format("{}.{}", movesTotal / 2, movesTotal % 2 * 5));
    EXPECT_EQ(shown.at("TimeMin"), timeText(stats.at("TimeMin").get<float>()));
    EXPECT_EQ(shown.at("TimeMax"), timeText(stats.at("TimeMax").get<float>()));
    EXPECT_EQ(shown.at("TimeAvr"), timeText(stats.at("TimeTotal").get<float>() / 2));
    EXPECT_EQ(shown.at("TotalCoins"), std::to_string(stats.at("TotalCoins").get<int>()));
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ShopPlayTest, EachMenuEntryClosesTheMenuAndOpensItsScreenAndTheBackKeyUnwindsThemOneAtATime)
{
    auto game = Start();
    // Each pass must end on the bare table, because the next one starts by pressing Settings
    // there. The expected digits also prove that the menu has closed, as its own digit is 0.
    for (const auto& [entry, shown] : {std::pair{"Themes", "0100"}, std::pair{"Statistics", "0010"}}) {
        SCOPED_TRACE(entry);
        Press(*game, "Settings");
        Press(*game, entry);
        EXPECT_EQ(Shown(game->Dump()), shown);
        // One back key closes the screen, the next reaches the quit popup.
        BackKey(*game);
        EXPECT_EQ(Shown(game->Dump()), "0000");
        BackKey(*game);
        EXPECT_EQ(Shown(game->Dump()), "0001");
        BackKey(*game);
        EXPECT_EQ(Shown(game->Dump()), "0000");
    }
    // Share keeps the menu open and says where the message went.
    Press(*game, "Settings");
    Press(*game, "Share");
    const engine::Json dump = game->Dump();
    EXPECT_EQ(Shown(dump), "1000");
    EXPECT_TRUE(dump.at("Toast").is_string()) << dump.at("Toast").dump();
    BackKey(*game);
    EXPECT_EQ(Shown(game->Dump()), "0000");
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ShopPlayTest, ADoubleTapOnReplayReplaysOnce)
{
    GiveConsent();
    auto game = Start();
    // A tap on the Hand pile first, so that 0 moves at the end comes from the replay and not from
    // an untouched round.
    game->Send("tap-pile Hand");
    game->Send("idle");
    Press(*game, "Settings");
    // Sent without Press, so no frames are asked for between the two and the second comes before
    // the menu has had time to move away.
    game->Send("press Replay");
    game->Send("press Replay");
    game->Send("idle");
    EXPECT_EQ(game->Dump().at("Moves"), 0);
    EXPECT_EQ(game->Quit(), 0);
    const std::vector<std::string> names = AnalyticsNames();
    // Moves would be 0 after one replay or two; the count of this event tells them apart.
    EXPECT_EQ(std::count(names.begin(), names.end(), "replay_game_easy"), 1) << ::testing::PrintToString(names);
}

} // namespace
