#pragma once

#include <cstdint>

namespace engine {

// Easing curves of tweens: how the share of the way covered grows with the share of the time passed.
// Every curve starts at 0 and ends at 1; the "back" curves overshoot (out-back goes past 1 before settling,
// in-out-back dips below 0 and goes past 1).
enum class Ease : int32_t {
    Linear = 0,
    OutQuad,
    OutBack,
    InOutBack,
    OutCubic,
    InOutCubic,
};

// The curve's value at t, for t from 0 to 1 (outside that range t is clamped). Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace engine
