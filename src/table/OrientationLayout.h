#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace klondike {

// The place of a UI rectangle in its parent (see RectTransform).
struct RectPlacement {
    engine::Vec2 AnchorMin{0.5f, 0.5f};
    engine::Vec2 AnchorMax{0.5f, 0.5f};
    engine::Vec2 Pivot{0.5f, 0.5f};
    engine::Vec2 AnchoredPosition;
    engine::Vec2 SizeDelta{100, 100};

    // Gives `rect` these anchors, pivot, size and position.
    void ApplyTo(engine::RectTransform& rect) const;
};

// Lays a part of the UI out for the screen's orientation: each entry's rectangle takes its portrait or
// its landscape placement (and an entry for one orientation only is shown in it and hidden in the other),
// and the canvas its reference resolution for that orientation, whenever the orientation manager reports
// a new screen (and once when the component starts). The canvas is scaled by the screen's width, or by
// its height on a screen wider than the reference, so that the whole reference stays on the screen.
class OrientationLayout : public engine::Component {
public:
    // In which orientation the entry's object exists. Both leaves its active state to others (a button
    // the HUD shows and hides); the other two switch it on in that orientation and off in the other.
    enum class Shown { Both, PortraitOnly, LandscapeOnly };

    struct Entry {
        engine::Ref<engine::RectTransform> Rect;
        RectPlacement Portrait;
        RectPlacement Landscape;
        Shown In = Shown::Both;
    };

    // Set in the scene.
    engine::Ref<engine::Canvas> Canvas; // unset: no canvas to adjust
    // The canvas's reference resolution in each orientation: the least room its layout there needs.
    engine::Vec2 PortraitReference;
    engine::Vec2 LandscapeReference;
    std::vector<Entry> Entries;

    void Apply(bool portrait);

protected:
    void Start() override;

private:
    engine::Subscription subscription;
};

} // namespace klondike
