#pragma once

#include <functional>

namespace engine {

// The ways up that automatic rotation may turn the display to.
struct PermittedOrientations {
    bool Portrait = true;
    bool PortraitUpsideDown = false;
    bool LandscapeLeft = true;
    bool LandscapeRight = true;

    bool operator==(const PermittedOrientations&) const = default;
    bool AllowsPortrait() const { return Portrait || PortraitUpsideDown; }
    bool AllowsLandscape() const { return LandscapeLeft || LandscapeRight; }
};

// Screen orientation control. The permitted set goes to SDL's orientation hint (SDL_HINT_ORIENTATIONS),
// which SDL reads when it creates the window; a system that can change the orientation of a running app
// (Android's activity) is told through an applier as well. A desktop window is turned by resizing it, so
// there the set only answers whether a simulated turn (scripted play's rotate) is allowed. Main thread only.
class ScreenOrientation {
public:
    // Permits these orientations from now on, with automatic rotation among them. A set that permits
    // nothing keeps the display as it is; it is stored as given.
    static void SetPermitted(PermittedOrientations permitted);
    static PermittedOrientations Permitted();
    // Whether a turn to portrait (true) or to landscape (false) is permitted now.
    static bool Permits(bool portrait);
    // Tells the system of every set from now on, the empty one included; an empty applier tells none.
    using Applier = std::function<void(const PermittedOrientations&)>;
    static void SetApplier(Applier applier);
    // Puts the permitted set into SDL's orientation hint before SDL starts any thread. SDL keeps its hints
    // in a list that its own threads (the audio device's) read unlocked: a hint first added while one runs
    // races with that read, one whose value changes later does not.
    static void DeclareHint();
    // Back to the state of a fresh process, without an applier (tests).
    static void Reset();
};

} // namespace engine
