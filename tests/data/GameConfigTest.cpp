#include "data/GameConfig.h"

#include "support/DataSandbox.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using klondike::GameConfig;
using klondike::ThemeItemType;
using testing_support::DataSandbox;

namespace {

GameConfig Sample()
{
    GameConfig config;
    config.Backgrounds.push_back({{ThemeItemType::Background, "Felt", 0}, "Backgrounds/Felt/Icon", "Felt"});
    config.CardFaces.push_back({{ThemeItemType::CardFace, "Classic", 0}});
    config.CardBacks.push_back({{ThemeItemType::CardBack, "BlueClassic", 0}});
    config.CardBacks.push_back({{ThemeItemType::CardBack, "NavyWaves", 200}});
    return config;
}

} // namespace

TEST(GameConfigTest, LookupsMatchExactNamesOfTheirOwnCatalogueOnly)
{
    const GameConfig config = Sample();
    EXPECT_TRUE(config.HasBackground("Felt"));
    EXPECT_FALSE(config.HasBackground(""));
    EXPECT_FALSE(config.HasBackground("felt")) << "case matters";
    EXPECT_TRUE(config.HasCardBack("NavyWaves"));
    EXPECT_FALSE(config.HasCardFace("NavyWaves"));
    EXPECT_FALSE(config.HasBackground("NavyWaves"));
    EXPECT_TRUE(config.HasCardFace("Classic"));
}

TEST(GameConfigTest, LoadsOnceAndRetriesWhileMissing)
{
    DataSandbox sandbox;
    testing_support::LogCapture log;
    EXPECT_EQ(GameConfig::Config(), nullptr);
    EXPECT_TRUE(log.errors.empty()) << "a missing file is left to the start-up check";

    sandbox.WriteResource("GameConfig", R"({"DropRange": 1.5, "CardFaces": [{"Type": 1, "Name": "Classic"}]})");
    const GameConfig* config = GameConfig::Config();
    ASSERT_NE(config, nullptr);
    EXPECT_FLOAT_EQ(config->DropRange, 1.5f);
    EXPECT_FLOAT_EQ(config->CardMoveTime, 0.2f) << "keys the file leaves out keep their defaults";
    EXPECT_TRUE(config->HasCardFace("Classic"));

    sandbox.WriteResource("GameConfig", R"({"DropRange": 9})");
    EXPECT_EQ(GameConfig::Config(), config) << "read once, then cached";
    EXPECT_FLOAT_EQ(GameConfig::Config()->DropRange, 1.5f);
}

TEST(GameConfigTest, PlayReadsTheDefaultsUntilTheFileCanBeRead)
{
    DataSandbox sandbox;
    EXPECT_FLOAT_EQ(GameConfig::ConfigOrDefaults().DropRange, GameConfig{}.DropRange);
    EXPECT_FLOAT_EQ(GameConfig::ConfigOrDefaults().CardMoveTime, GameConfig{}.CardMoveTime);

    sandbox.WriteResource("GameConfig", R"({"DropRange": 1.5})");
    EXPECT_FLOAT_EQ(GameConfig::ConfigOrDefaults().DropRange, 1.5f);
    EXPECT_EQ(&GameConfig::ConfigOrDefaults(), GameConfig::Config());
}

TEST(GameConfigTest, UnreadableFileIsLoggedOnce)
{
    DataSandbox sandbox;
    sandbox.WriteResource("GameConfig", R"({"DropRange": )");
    testing_support::LogCapture log;
    EXPECT_EQ(GameConfig::Config(), nullptr);
    EXPECT_EQ(GameConfig::Config(), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.HasErrorContaining("GameConfig cannot be read"));
}

TEST(GameConfigTest, PrivacyAddress)
{
    GameConfig config;
    config.PrivacyLink = "privacy.html";
    EXPECT_EQ(config.PrivacyAddress("/opt/klondike/resources"), "file:///opt/klondike/resources/privacy.html");
    EXPECT_EQ(config.PrivacyAddress("/home/ann/my games/res"), "file:///home/ann/my%20games/res/privacy.html");
    const std::string relative = config.PrivacyAddress("build/resources");
    EXPECT_TRUE(relative.starts_with("file:///")) << relative;
    EXPECT_TRUE(relative.ends_with("/build/resources/privacy.html")) << relative;

    config.PrivacyLink = "https://example.org/privacy";
    EXPECT_EQ(config.PrivacyAddress("/anywhere"), "https://example.org/privacy");
}
