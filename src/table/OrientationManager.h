#pragma once

#include "data/ComponentSingleton.h"

#include "engine/core/Event.h"

namespace klondike {

// Knows which way up the screen is and applies the player's rotation lock. A screen counts as portrait
// when it is narrower than tall, so a square one is landscape.
//
// OnOrientationChange is raised once when the component starts, whenever the screen turns between
// portrait and landscape, and also when the screen's size changes without turning (a resized window, a
// phone that folds open): every subscriber lays the table out for the screen it now has, so the table
// always fills the width. Subscribers run in subscription order, after IsPortrait has its new value.
//
// The lock: while GameData's IsLockScreen is off, automatic rotation may choose portrait, landscape-left
// and landscape-right (never upside down); while it is on, only the orientation the screen had when the
// lock took effect. The setting is picked up within a frame of being changed.
class OrientationManager : public ComponentSingleton<OrientationManager> {
public:
    engine::Event<> OnOrientationChange;

    bool IsPortrait() const { return isPortrait; }

protected:
    void OnInitSingleton() override;
    void Start() override;
    void Update() override;

private:
    void ApplyLockScreen();

    bool isPortrait = false;
    bool currentLockScreen = false; // the lock last applied to the platform
    int screenWidth = 0;            // the screen size of the last layout
    int screenHeight = 0;
};

} // namespace klondike
