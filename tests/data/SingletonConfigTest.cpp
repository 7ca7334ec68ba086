#include "data/SingletonConfig.h"

#include "support/DataSandbox.h"
#include "support/LogCapture.h"

#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace sample {

struct TuningConfig : klondike::SingletonConfig<TuningConfig> {
    static constexpr std::string_view TypeName = "TuningConfig";
    int32_t Count = 4;
    std::string Title = "none";
};
ENGINE_JSON_RECORD(TuningConfig, Count, Title)

} // namespace sample

using sample::TuningConfig;
using testing_support::DataSandbox;

namespace {

class SingletonConfigTest : public ::testing::Test {
protected:
    void SetUp() override { TuningConfig::Unload(); }
    void TearDown() override { TuningConfig::Unload(); }
    DataSandbox sandbox;
};

} // namespace

TEST_F(SingletonConfigTest, LoadsByPathOnceAndCaches)
{
    sandbox.WriteResource("Configs/TuningConfig", R"({"Count": 9})");
    const TuningConfig* config = TuningConfig::LoadOrGet("Configs/TuningConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Count, 9);
    EXPECT_EQ(config->Title, "none");

    sandbox.WriteResource("Configs/TuningConfig", R"({"Count": 1})");
    EXPECT_EQ(TuningConfig::LoadOrGet("Configs/TuningConfig"), config);
    EXPECT_EQ(TuningConfig::LoadOrGet("Configs/TuningConfig")->Count, 9);
}

TEST_F(SingletonConfigTest, WrongPathLogsOnEveryCallAndLoadsOnceTheFileIsThere)
{
    testing_support::LogCapture log;
    EXPECT_EQ(TuningConfig::LoadOrGet("Configs/Nowhere"), nullptr);
    EXPECT_EQ(TuningConfig::LoadOrGet("Configs/Nowhere"), nullptr);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Config type TuningConfig not found in Configs/Nowhere!",
                              "Config type TuningConfig not found in Configs/Nowhere!"}));

    sandbox.WriteResource("Configs/Nowhere", R"({"Title": "found"})");
    ASSERT_NE(TuningConfig::LoadOrGet("Configs/Nowhere"), nullptr);
    EXPECT_EQ(TuningConfig::LoadOrGet("Configs/Nowhere")->Title, "found");
}

TEST_F(SingletonConfigTest, FileThatIsNotAnObjectCountsAsMissingAndSaysWhy)
{
    sandbox.WriteResource("Configs/TuningConfig", R"([{"Count": 9}])");
    testing_support::LogCapture log;
    EXPECT_EQ(TuningConfig::LoadOrGet("Configs/TuningConfig"), nullptr);
    EXPECT_TRUE(log.HasErrorContaining("Config type TuningConfig not found in Configs/TuningConfig!"));
    EXPECT_TRUE(log.HasErrorContaining("not a JSON object"));
}
