#pragma once

#include <functional>

namespace klondike {

// Where a player's step may be preceded by an interstitial advertisement (a new deal, a replay): asks the
// ad pacing whether one is due and, if so, shows it, then runs the step when the advertisement is over.
// The AdsManager installs its pacing (AdsHelper) and presenter while it lives; without them nothing is ever
// due and the step runs at once, within the call.
struct Interstitials {
    // Shows the interstitial and calls onFinish when it is over (at once when none is loaded).
    using Presenter = std::function<void(std::function<void()> onFinish)>;
    // Whether the pacing wants an interstitial now.
    using Pacing = std::function<bool()>;

    // Runs then after the interstitial that is due, or at once when none is.
    static void ShowIfDue(std::function<void()> then);

    // The ad pacing and presenter to use (the AdsManager's, or a test's); empty ones restore "never due".
    static void Install(Pacing pacing, Presenter presenter);
};

} // namespace klondike
