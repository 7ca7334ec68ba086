/*
 * Decides whether an interstitial is due, first using up the stored grace count and then drawing
 * against the configured chance.
 */
#include "services/AdsHelper.h"

#include "data/GameConfig.h"
#include "data/GameData.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <fmt/format.h>

namespace klondike {

bool AdsHelper::InterstitialAttempt()
{
    const GameConfig& config = GameConfig::ConfigOrDefaults();
    const int32_t skipped = GameData::InterstitialSkippedTimes();
    // With InterstitialSkipTimes at 3, stored counts 0, 1 and 2 are refused; the fourth attempt is
    // the first to draw.
    if (skipped < config.InterstitialSkipTimes) {
        GameData::SetInterstitialSkippedTimes(skipped + 1);
        engine::Log::Info(fmt::format("Ads: Interstitial skipped {} / {}", skipped + 1, config.InterstitialSkipTimes));
        return false;
    }
    // The strict comparison keeps a probability of 0 from passing on a draw of 0.
    const bool show = engine::Random::Value() < config.InterstitialProbability;
    engine::Log::Info(fmt::format("Ads: Interstitial probability test {}", show ? "True" : "False"));
    return show;
}

} // namespace klondike
