#include "data/GameData.h"

#include "data/GameConfig.h"
#include "support/DataSandbox.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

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
        R"("InterstitialSkippedTimes":0})");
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
