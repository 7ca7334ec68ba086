#include "engine/core/Ease.h"

namespace engine {
namespace {

// The overshoot of the back curves: 10 % past the end for out-back.
constexpr float BackOvershoot = 1.70158f;
// The in-out curve scales it so that its overshoot is also about 10 %.
constexpr float InOutBackOvershoot = BackOvershoot * 1.525f;

} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad: {
        const float u = 1 - t;
        return 1 - u * u;
    }
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = InOutBackOvershoot;
        if (t < 0.5f) {
            const float u = 2 * t;
            return u * u * ((c + 1) * u - c) / 2;
        }
        const float u = 2 * t - 2;
        return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::OutCubic: {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f)
            return 4 * t * t * t;
        const float u = -2 * t + 2;
        return 1 - u * u * u / 2;
    }
    }
    return t;
}

} // namespace engine
