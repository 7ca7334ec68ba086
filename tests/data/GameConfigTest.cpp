#include "data/GameConfig.h"

#include "data/ConfigCheck.h"
#include "data/ConfigFile.h"

#include "support/DataSandbox.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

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

// A catalogue entry whose Type is a number far past 32 bits (found by fuzzing the file): it reads clamped
// into the type's range, as every number of a record does, and the check names it.
TEST(GameConfigTest, TypeFarPastItsRangeIsClampedAndReported)
{
    std::ifstream in(KLONDIKE_SOURCE_DIR "/tests/data/fuzz/GameConfig-type-past-int32.json", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto parsed = klondike::ConfigFile::Parse<GameConfig>(text);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->Record.Backgrounds.size(), 5u);
    EXPECT_EQ(static_cast<int32_t>(parsed->Record.Backgrounds[4].Type), std::numeric_limits<int32_t>::max());
    const std::vector<std::string> faults = klondike::ConfigCheck::Check(parsed->Record);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
        [](const std::string& fault) { return fault.starts_with("Backgrounds[4] \"Seaside\": Type is"); }))
        << "faults: " << faults.size();
}
