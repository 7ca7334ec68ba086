#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace klondike {

// Keeps the picture of its object's sprite renderer covering the camera's view, whatever the screen's
// shape: scaled by one factor until both sides cover the view (the overflow is cut off evenly), centred on
// its parent. A picture drawn through the "PivotWindow" material is instead stretched over the view, and
// its window is set to the view's shape: as wide as MaxWindow of the picture allows, so the pivot has room
// to slide it sideways.
class BackgroundCover : public engine::Component {
public:
    float MaxWindow = 0.9f; // largest share of the picture's width or height the window shows

protected:
    void Start() override;
    void Update() override;

private:
    void Cover(engine::Vec2 view);

    engine::Vec2 covered; // the view size of the last fit
};

} // namespace klondike
