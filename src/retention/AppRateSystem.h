#pragma once

#include "retention/AppRateConfig.h"

#include "engine/base/Json.h"

#include <cstdint>

namespace klondike {

// Whether to ask the player for a rating now: every so many won rounds (AppRateConfig's counts, their
// defaults when the file is missing), and never again once the player has rated. The counter is the stored
// record "AppRate":
//
//     {"AttemptsSkip":7,"NeverShow":false}
//
// Main thread only.
class AppRateSystem {
public:
    struct Data {
        int32_t AttemptsSkip = 0; // occasions still to pass before the question is asked
        bool NeverShow = false;   // the player rated: never ask again
    };
    static constexpr const char* PrefsTag = "AppRate";

    static const Data& Info();

    // Counts one occasion (a won round) and says whether to ask now. Never after rating; at 0 or less the
    // count starts again from DefaultAttemptsSkip and the answer is yes; otherwise it counts down.
    static bool TryToShowPanel();

    // The player agreed to rate: the store page is opened (OpenUrlHelper::OpenMarketPage). Only when it
    // opened does the player count as having rated and is never asked again; otherwise the count goes on,
    // so the question comes again. Returns whether the page opened.
    static bool ReplyRate();
    // Enjoys the game but does not rate now: asked again after AttemptsIfEnjoy occasions.
    static void ReplyEnjoyNotRate();
    // Neither enjoys the game nor rates it: asked again after AttemptsIfNotEnjoy occasions, a longer pause,
    // since a game the player did not enjoy then may please them later.
    static void ReplyNotEnjoyNotRate();

    // The configuration file, or its defaults when it is missing.
    static const AppRateConfig& Config();

    // Forgets the cached record, so the next access loads it from the store (tests, a replaced store).
    static void Forget();
};

ENGINE_JSON_RECORD(AppRateSystem::Data, AttemptsSkip, NeverShow)

} // namespace klondike
