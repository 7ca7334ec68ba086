#pragma once

#include <functional>

namespace klondike {

// The rating prompt after a won round, before the result screen: through the popup queue, first whether
// the player enjoys the game, then an invitation to rate (worded after that answer). Yes to it opens the
// store page; no after enjoying asks again later; no after not enjoying thanks the player for the answer
// and asks again after a longer pause. The caller's continuation runs when the exchange is over:
//
//     AppRatePopups::TryToShow([this] { ShowResultScreen(); });
//
// It always runs, exactly once: at once when no question is asked (not due yet, no popup system, a
// second request while a question is open), else after the last answer. Main thread only.
class AppRatePopups {
public:
    // Counts the occasion and asks when it is due; true when a question is being asked.
    static bool TryToShow(std::function<void()> onFinish);
    // An exchange under way: from its first question until its continuation has run.
    static bool IsAsking();

    // The steps of the exchange.
    static void Show();
    static void Rate();
    static void EnjoyNotRate();
    static void NotEnjoyNotRate();
    // Runs the continuation of the exchange, if any, after clearing it (so it may ask again).
    static void InvokeFinishCallback();

    // Forgets an exchange under way without running its continuation (tests).
    static void Reset();
};

} // namespace klondike
