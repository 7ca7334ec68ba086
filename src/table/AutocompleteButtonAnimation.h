#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Graphic;
class Image;
} // namespace engine

namespace klondike {

// Makes the autocomplete button breathe for as long as it is enabled: its label fades to LowAlpha and
// back, the button pulses to TargetScale and back, and a light runs along the arrows, each arrow fading
// out once the light has left it. Every enable starts all of it afresh (label at full opacity, scale 1).
class AutocompleteButtonAnimation : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Graphic> Text; // the button's label
    float LowAlpha = 0.4f;
    float TextAlphaTime = 0.8f;
    std::vector<engine::Ref<engine::Image>> Arrows; // in lighting order
    float ArrowsChangeTime = 0.9f; // the light's run from the first arrow to the last
    float ArrowsAlphaTime = 0.4f;  // an arrow's fade once the light has left it
    float TargetScale = 1.08f;
    float ScaleTime = 0.6f; // one half pulse

    // Lights the arrow nearest to v (an index) and lets it fade out from there.
    void SetArrowActive(float v);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace klondike
