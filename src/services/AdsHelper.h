#pragma once

namespace klondike {

// The pacing of interstitial ads. A new install gets GameConfig.InterstitialSkipTimes attempts without one
// (counted in GameData.InterstitialSkippedTimes, which is stored and never reset); every later attempt
// shows one with the chance GameConfig.InterstitialProbability, drawn from the process-wide generator
// (engine::Random, fixed by --seed). Whether an ad is loaded is not considered here. Main thread.
struct AdsHelper {
    // Whether the caller should show an interstitial now. Logs "Ads: Interstitial skipped n / N" for an
    // attempt of the grace count, else "Ads: Interstitial probability test True" (or False).
    static bool InterstitialAttempt();
};

} // namespace klondike
