/*
 * Checks when AdsHelper::InterstitialAttempt lets an interstitial show, for a game configuration
 * that each test writes itself. An attempt passes two stages: while the stored count of skipped
 * attempts is below the configured number it is refused and counted, and after that a random draw
 * against the configured probability decides. The configuration is written before the first
 * attempt that relies on it. The count lives in the sandbox's stored data, so it outlasts a
 * restart, and the captured log shows which stage an attempt went through.
 */
#include "services/AdsHelper.h"

#include "support/DataSandbox.h"
#include "support/LogCapture.h"

#include "data/GameData.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

using klondike::AdsHelper;
using klondike::GameData;

class AdsHelperTest : public ::testing::Test {
protected:
    // Doubled braces are literal ones in a format string, so Configure(0.5f, 3) writes
    // {"InterstitialProbability": 0.5, "InterstitialSkipTimes": 3}.
    void Configure(float probability, int skipTimes) const
    {
        sandbox.WriteResource("GameConfig",
            fmt::format(R"({{"InterstitialProbability": {}, "InterstitialSkipTimes": {}}})", probability, skipTimes));
    }

    testing_support::DataSandbox sandbox;
    testing_support::LogCapture log;
};

TEST_F(AdsHelperTest, ANewInstallSkipsTheGraceCountThenDrawsTheConfiguredChance)
{
    Configure(0.5f, 3);
    // A fixed seed gives the same draws on every run, so the bounds on the shown count below
    // cannot fail by chance.
    engine::Random::Seed(11);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_FALSE(AdsHelper::InterstitialAttempt());
        EXPECT_EQ(GameData::InterstitialSkippedTimes(), attempt);
        EXPECT_EQ(log.infos.back(), fmt::format("Ads: Interstitial skipped {} / 3", attempt));
    }
    // Past the grace count every attempt draws from the seeded generator: both outcomes come up, each
    // logged, and the count stays where it is.
    int shown = 0;
    // At a chance of 0.5 about 100 of the 200 attempts show; the checks accept 51 to 149.
    constexpr int Attempts = 200;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const bool show = AdsHelper::InterstitialAttempt();
        shown += show ? 1 : 0;
        EXPECT_EQ(log.infos.back(), std::string("Ads: Interstitial probability test ") + (show ? "True" : "False"));
    }
    EXPECT_GT(shown, Attempts / 4);
    EXPECT_LT(shown, Attempts * 3 / 4);
    EXPECT_EQ(GameData::InterstitialSkippedTimes(), 3);

    // The count is stored: the next process goes on from it.
    sandbox.Restart();
    EXPECT_EQ(GameData::InterstitialSkippedTimes(), 3);
}

TEST_F(AdsHelperTest, AChanceOfZeroNeverAndOfOneAlwaysShowsPastTheGraceCount)
{
    const struct {
        float probability;
        bool shown;
    } cases[] = {{0.0f, false}, {1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.probability);
        // The restart comes before the new configuration is written, so each case begins as a new
        // process would.
        sandbox.Restart();
        // With a grace count of 0 the very first attempt is already a draw.
        Configure(c.probability, 0);
        for (int attempt = 0; attempt < 50; ++attempt)
            ASSERT_EQ(AdsHelper::InterstitialAttempt(), c.shown) << attempt;
    }
}

} // namespace
