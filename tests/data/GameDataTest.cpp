#include "data/GameData.h"

#include "data/GameConfig.h"
#include "support/DataSandbox.h"
#include "support/LogCapture.h"

#include "engine/base/Json.h"
#include "engine/base/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using klondike::GameData;
using klondike::ThemeCardConfig;
using klondike::ThemeItemConfig;
using klondike::ThemeItemType;
using testing_support::DataSandbox;
using Strings = std::vector<std::string>;

namespace {

// Catalogues beginning with background "Meadow", card back "Plain" and card face "Bold".
constexpr const char* Catalogue = R"({
  "Backgrounds": [
    {"Type": 0, "Name": "Meadow", "Price": 0, "Icon": "Backgrounds/Meadow/Icon", "Template": "Meadow"},
    {"Type": 0, "Name": "Dusk", "Price": 300, "Icon": "Backgrounds/Dusk/Icon", "Template": "Dusk"}
  ],
  "CardFaces": [{"Type": 1, "Name": "Bold", "Price": 0}, {"Type": 1, "Name": "Slim", "Price": 120}],
  "CardBacks": [{"Type": 2, "Name": "Plain", "Price": 0}, {"Type": 2, "Name": "Dots", "Price": 80}]
})";

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override { sandbox.WriteResource("GameConfig", Catalogue); }

    std::string Stored() const { return sandbox.Store().GetString(GameData::PrefsTag).value_or("<none>"); }

    static ThemeItemConfig Item(ThemeItemType type, std::string name, int32_t price)
    {
        return ThemeItemConfig{type, std::move(name), price};
    }

    DataSandbox sandbox;
};

} // namespace

TEST_F(GameDataTest, FirstStartStoresDefaultsWithFirstItemsInOrderBackgroundBackFace)
{
    EXPECT_FALSE(GameData::Consent());
    EXPECT_EQ(Stored(),
        R"({"Consent":false,"IsSounds":true,"IsLockScreen":false,"BackgroundName":"Meadow","CardFaceName":"Bold",)"
        R"("CardBackName":"Plain","Themes":["Meadow","Plain","Bold"],"Coins":0,"Stats":{"GamesWon":0,"TimeTotal":0,)"
        R"("TimeMin":0,"TimeMax":0,"MovesTotal":0,"MovesMin":0,"MovesMax":0,"TotalCoins":0},)"
        R"("InterstitialSkippedTimes":0,"IsLostBanner":true,"PendingCoins":0})");
}

TEST_F(GameDataTest, StaleSelectionFallsBackToTheFirstItemAndKeepsTheOldNameOwned)
{
    sandbox.Store().SetString(GameData::PrefsTag,
        R"({"BackgroundName":"Dusk","CardFaceName":"Retired","CardBackName":"","Themes":["Meadow","Dusk","Retired"],"Coins":5})");
    EXPECT_EQ(GameData::BackgroundName(), "Dusk") << "a valid selection stays";
    EXPECT_EQ(GameData::CardFaceName(), "Bold");
    EXPECT_EQ(GameData::CardBackName(), "Plain");
    EXPECT_EQ(GameData::Themes(), (Strings{"Meadow", "Dusk", "Retired", "Plain", "Bold"}));
    EXPECT_EQ(GameData::Coins(), 5);
    EXPECT_NE(Stored().find(R"("CardFaceName":"Bold")"), std::string::npos) << "the repaired record is written back";
}

TEST_F(GameDataTest, CorruptRecordIsKeptAsideLoggedAndReplaced)
{
    const std::string damaged = R"({"Consent":true,"Coins":12)";
    sandbox.Store().SetString(GameData::PrefsTag, damaged);
    testing_support::LogCapture log;
    EXPECT_EQ(GameData::Coins(), 0);
    EXPECT_TRUE(log.HasErrorContaining("\"SolitaireGameData\" cannot be read"));
    EXPECT_EQ(sandbox.Store().GetString("SolitaireGameData.bad"), damaged);
    EXPECT_NE(Stored().find(R"("Themes":["Meadow","Plain","Bold"])"), std::string::npos);
}

TEST_F(GameDataTest, FieldOfTheWrongTypeKeepsTheRestOfTheRecord)
{
    sandbox.Store().SetString(GameData::PrefsTag, R"({"Consent":true,"IsSounds":"off","Coins":340,"Stats":{"GamesWon":"x","MovesMax":90}})");
    EXPECT_TRUE(GameData::Consent());
    EXPECT_TRUE(GameData::IsSounds());
    EXPECT_EQ(GameData::Coins(), 340);
    EXPECT_EQ(GameData::Stats().GamesWon, 0);
    EXPECT_EQ(GameData::Stats().MovesMax, 90);
    EXPECT_FALSE(sandbox.Store().HasKey("SolitaireGameData.bad"));
}

TEST_F(GameDataTest, CountsAndTimesOutOfRangeAreClampedLoggedAndWrittenBack)
{
    constexpr double Largest = std::numeric_limits<int32_t>::max();
    constexpr double LargestFloat = std::numeric_limits<float>::max();
    using Field = std::function<double(const GameData::Data&)>;
    const Field coins = [](const GameData::Data& d) { return d.Coins; };
    struct Case {
        const char* record;
        Field field;
        double expected;
        const char* stored; // the field as written back
        const char* logged; // the error line's end; nullptr for none
    };
    const std::vector<Case> cases = {
        {R"({"Coins":1e30})", coins, Largest, R"("Coins":2147483647)", "Coins: 1e+30 was read as 2147483647"},
        {R"({"Coins":3000000000})", coins, Largest, R"("Coins":2147483647)",
            "Coins: 3000000000 was read as 2147483647"},
        {R"({"Coins":-100})", coins, 0, R"("Coins":0)", "Coins: -100 was read as 0"},
        {R"({"Coins":-1e30})", coins, 0, R"("Coins":0)", "Coins: -1e+30 was read as 0"},
        {R"({"Coins":"abc"})", coins, 0, R"("Coins":0)", R"(Coins: "abc" is of the wrong type (kept 0))"},
        {R"({"Coins":2147483647})", coins, Largest, R"("Coins":2147483647)", nullptr},
        {R"({"Coins":0})", coins, 0, R"("Coins":0)", nullptr},
        {R"({"InterstitialSkippedTimes":-3})", [](const GameData::Data& d) { return d.InterstitialSkippedTimes; }, 0,
            R"("InterstitialSkippedTimes":0)", "InterstitialSkippedTimes: -3 was read as 0"},
        {R"({"PendingCoins":-20})", [](const GameData::Data& d) { return d.PendingCoins; }, 0, R"("PendingCoins":0)",
            "PendingCoins: -20 was read as 0"},
        {R"({"Stats":{"GamesWon":1e10}})", [](const GameData::Data& d) { return d.Stats.GamesWon; }, Largest,
            R"("GamesWon":2147483647)", "Stats.GamesWon: 10000000000.0 was read as 2147483647"},
        {R"({"Stats":{"MovesTotal":-5}})", [](const GameData::Data& d) { return d.Stats.MovesTotal; }, 0,
            R"("MovesTotal":0)", "Stats.MovesTotal: -5 was read as 0"},
        {R"({"Stats":{"MovesMin":-1e30}})", [](const GameData::Data& d) { return d.Stats.MovesMin; }, 0,
            R"("MovesMin":0)", "Stats.MovesMin: -1e+30 was read as 0"},
        {R"({"Stats":{"MovesMax":"many"}})", [](const GameData::Data& d) { return d.Stats.MovesMax; }, 0,
            R"("MovesMax":0)", R"(Stats.MovesMax: "many" is of the wrong type (kept 0))"},
        {R"({"Stats":{"TotalCoins":1e30}})", [](const GameData::Data& d) { return d.Stats.TotalCoins; }, Largest,
            R"("TotalCoins":2147483647)", "Stats.TotalCoins: 1e+30 was read as 2147483647"},
        {R"({"Stats":{"TimeTotal":1e40}})", [](const GameData::Data& d) { return d.Stats.TimeTotal; }, LargestFloat,
            R"("TimeTotal":3.4028235e+38)", "Stats.TimeTotal: 1e+40 was read as 3.4028235e+38"},
        {R"({"Stats":{"TimeMin":-2.5}})", [](const GameData::Data& d) { return d.Stats.TimeMin; }, 0,
            R"("TimeMin":0)", "Stats.TimeMin: -2.5 was read as 0"},
        {R"({"Stats":{"TimeMax":"x"}})", [](const GameData::Data& d) { return d.Stats.TimeMax; }, 0,
            R"("TimeMax":0)", R"(Stats.TimeMax: "x" is of the wrong type (kept 0))"},
        {R"({"Stats":{"TimeMax":12.5}})", [](const GameData::Data& d) { return d.Stats.TimeMax; }, 12.5,
            R"("TimeMax":12.5)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        DataSandbox fresh;
        fresh.WriteResource("GameConfig", Catalogue);
        fresh.Store().SetString(GameData::PrefsTag, c.record);
        testing_support::LogCapture log;
        EXPECT_EQ(c.field(GameData::GetData()), c.expected);
        const std::string stored = fresh.Store().GetString(GameData::PrefsTag).value_or("");
        EXPECT_NE(stored.find(c.stored), std::string::npos) << stored;
        if (!c.logged) {
            EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
            continue;
        }
        ASSERT_EQ(log.errors.size(), 1u) << ::testing::PrintToString(log.errors);
        EXPECT_TRUE(log.errors[0].starts_with(R"(Stored record "SolitaireGameData": )")) << log.errors[0];
        EXPECT_TRUE(log.errors[0].ends_with(c.logged)) << log.errors[0];
    }
}

TEST_F(GameDataTest, WinsAtTheLargestCountsStayThereInsteadOfWrapping)
{
    sandbox.Store().SetString(GameData::PrefsTag, R"({"Stats":{"GamesWon":2147483647,"MovesTotal":2147483600}})");
    GameData::WinGame(100, 60);
    EXPECT_EQ(GameData::Stats().GamesWon, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GameData::Stats().MovesTotal, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GameData::Stats().MovesMax, 100);
}

TEST_F(GameDataTest, RecordWrittenByOneProcessIsReadByTheNext)
{
    GameData::SetConsent(true);
    GameData::SetCoins(75);
    GameData::UseTheme(Item(ThemeItemType::CardBack, "Dots", 80));
    GameData::WinGame(101, 250.5f);
    sandbox.Restart();
    EXPECT_TRUE(GameData::Consent());
    EXPECT_EQ(GameData::Coins(), 75);
    EXPECT_EQ(GameData::CardBackName(), "Dots");
    EXPECT_EQ(GameData::Stats().GamesWon, 1);
    EXPECT_FLOAT_EQ(GameData::Stats().TimeMin, 250.5f);
}

TEST_F(GameDataTest, EveryWriteStoresTheWholeRecordEvenWhenNothingChanged)
{
    GameData::GetData();
    sandbox.Store().DeleteKey(GameData::PrefsTag);
    GameData::SetIsSounds(GameData::IsSounds());
    EXPECT_NE(Stored().find(R"("IsSounds":true)"), std::string::npos);
    EXPECT_NE(Stored().find(R"("InterstitialSkippedTimes":0)"), std::string::npos);
}

TEST_F(GameDataTest, RaisingCoinsCountsTowardsTotalCoinsLoweringDoesNot)
{
    GameData::SetCoins(50);
    GameData::SetCoins(70);
    EXPECT_EQ(GameData::Stats().TotalCoins, 70);
    GameData::SetCoins(30);
    EXPECT_EQ(GameData::Coins(), 30);
    EXPECT_EQ(GameData::Stats().TotalCoins, 70);
    GameData::SetCoins(30);
    EXPECT_EQ(GameData::Stats().TotalCoins, 70);
}

TEST_F(GameDataTest, TotalCoinsStopsAtTheLargestIntegerInsteadOfWrapping)
{
    GameData::SetCoins(2'000'000'000);
    GameData::SetCoins(0);
    GameData::SetCoins(2'000'000'000);
    EXPECT_EQ(GameData::Stats().TotalCoins, std::numeric_limits<int32_t>::max());
}

TEST_F(GameDataTest, PendingCoinsAreCreditedOnceAcrossARestart)
{
    GameData::SetCoins(5);
    GameData::SetPendingCoins(40);
    EXPECT_EQ(GameData::Coins(), 5) << "pending coins are not the player's yet";
    sandbox.Restart();
    EXPECT_EQ(GameData::PendingCoins(), 40);
    EXPECT_EQ(GameData::CreditPendingCoins(), 40);
    EXPECT_EQ(GameData::Coins(), 45);
    EXPECT_EQ(GameData::Stats().TotalCoins, 45);
    EXPECT_NE(Stored().find(R"("Coins":45)"), std::string::npos);
    EXPECT_NE(Stored().find(R"("PendingCoins":0)"), std::string::npos) << "credited and cleared in one write";
    sandbox.Restart();
    EXPECT_EQ(GameData::CreditPendingCoins(), 0);
    EXPECT_EQ(GameData::Coins(), 45);
}

TEST_F(GameDataTest, PendingCoinsStopTheBalanceAtTheLargestIntegerInsteadOfWrapping)
{
    GameData::SetCoins(std::numeric_limits<int32_t>::max() - 10);
    GameData::SetPendingCoins(20);
    GameData::CreditPendingCoins();
    EXPECT_EQ(GameData::Coins(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GameData::PendingCoins(), 0);
}

TEST_F(GameDataTest, BuyTheme)
{
    struct Case {
        const char* what;
        int32_t coins;
        ThemeItemConfig item;
        bool bought;
        int32_t coinsAfter;
    };
    const Case cases[] = {
        {"price equal to the balance", 120, Item(ThemeItemType::CardFace, "Slim", 120), true, 0},
        {"one coin short", 119, Item(ThemeItemType::CardFace, "Slim", 120), false, 119},
        {"free item with no coins", 0, Item(ThemeItemType::CardBack, "Dots", 0), true, 0},
        {"already owned", 500, Item(ThemeItemType::Background, "Meadow", 0), false, 500},
        // A slip in the catalogue must not pay the player for taking the item.
        {"price below zero is free", 30, Item(ThemeItemType::CardFace, "Slim", -50), true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSandbox fresh;
        fresh.WriteResource("GameConfig", Catalogue);
        GameData::SetCoins(c.coins);
        const int32_t totalBefore = GameData::Stats().TotalCoins;
        const Strings themesBefore = GameData::Themes();

        EXPECT_EQ(GameData::BuyTheme(c.item), c.bought);
        EXPECT_EQ(GameData::Coins(), c.coinsAfter);
        EXPECT_EQ(GameData::Stats().TotalCoins, totalBefore) << "spending never counts as gaining";
        Strings expected = themesBefore;
        if (c.bought)
            expected.push_back(c.item.Name);
        EXPECT_EQ(GameData::Themes(), expected);
        EXPECT_EQ(GameData::CardFaceName(), "Bold") << "buying does not select";
        EXPECT_EQ(GameData::CardBackName(), "Plain");
    }
}

TEST_F(GameDataTest, UseThemeSelectsByTheItemsOwnType)
{
    GameData::UseTheme(Item(ThemeItemType::Background, "Dusk", 300));
    GameData::UseTheme(Item(ThemeItemType::CardFace, "Slim", 120));
    // The kind comes from Type alone: a card-back entry is a card back whatever list it came from.
    ThemeCardConfig back;
    back.Type = ThemeItemType::CardBack;
    back.Name = "Dots";
    GameData::UseTheme(back);
    EXPECT_EQ(GameData::BackgroundName(), "Dusk");
    EXPECT_EQ(GameData::CardFaceName(), "Slim");
    EXPECT_EQ(GameData::CardBackName(), "Dots");
    EXPECT_EQ(GameData::Themes(), (Strings{"Meadow", "Plain", "Bold"})) << "using does not buy";
}

TEST_F(GameDataTest, WinGameKeepsTheStatistics)
{
    GameData::WinGame(120, 300);
    GameData::Statistics s = GameData::Stats();
    EXPECT_EQ(s.GamesWon, 1);
    EXPECT_EQ(s.MovesMin, 120);
    EXPECT_EQ(s.MovesMax, 120);
    EXPECT_FLOAT_EQ(s.TimeMin, 300);
    EXPECT_FLOAT_EQ(s.TimeMax, 300);

    GameData::WinGame(100, 400);
    s = GameData::Stats();
    EXPECT_EQ(s.GamesWon, 2);
    EXPECT_EQ(s.MovesMin, 100);
    EXPECT_EQ(s.MovesMax, 120);
    EXPECT_EQ(s.MovesTotal, 220);
    EXPECT_FLOAT_EQ(s.TimeMin, 300);
    EXPECT_FLOAT_EQ(s.TimeMax, 400);
    EXPECT_FLOAT_EQ(s.TimeTotal, 700);
    EXPECT_EQ(s.TotalCoins, 0) << "a win itself gives no coins";
    EXPECT_NE(Stored().find(R"("Stats":{"GamesWon":2,"TimeTotal":700,"TimeMin":300,"TimeMax":400,"MovesTotal":220,)"
                            R"("MovesMin":100,"MovesMax":120,"TotalCoins":0})"),
        std::string::npos);
}

TEST_F(GameDataTest, WithoutCatalogueTheStoredSelectionIsKept)
{
    DataSandbox bare; // no GameConfig file at all
    bare.Store().SetString(GameData::PrefsTag, R"({"BackgroundName":"Dusk","Themes":["Dusk"]})");
    EXPECT_EQ(GameData::BackgroundName(), "Dusk");
    EXPECT_EQ(GameData::CardFaceName(), "");
    EXPECT_EQ(GameData::Themes(), Strings{"Dusk"}) << "no empty names are added";
}

TEST_F(GameDataTest, AConsentChangeIsOnDiskAtOnceNotAtTheEndOfTheFrame)
{
    const auto consentOnDisk = [this] {
        std::ifstream in(sandbox.DataFolder() / engine::SettingsStore::FileName);
        if (!in)
            return std::string("<no file>");
        const engine::Json prefs = engine::Json::parse(in);
        return engine::Json::parse(prefs.at(GameData::PrefsTag).get<std::string>()).at("Consent").dump();
    };
    GameData::GetData();
    sandbox.Store().Flush(); // the new record is on disk; what follows is written by the consent alone
    for (const bool given : {true, false, true}) {
        SCOPED_TRACE(given);
        GameData::SetConsent(given);
        EXPECT_EQ(consentOnDisk(), given ? "true" : "false");
    }
}
