#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <vector>

namespace engine {

// A colour (alpha included) over a particle's life, from 0 (born) to 1 (dies): keys blended linearly, held
// before the first key and after the last. Without keys it is white throughout.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys; // in increasing time

    static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }

    Color Evaluate(float t) const
    {
        if (keys.empty())
            return Color::White();
        if (t <= keys.front().time)
            return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (t <= b.time) {
                const float span = b.time - a.time;
                const float f = span > 0 ? (t - a.time) / span : 1;
                return Lerp(a.color, b.color, std::clamp(f, 0.0f, 1.0f));
            }
        }
        return keys.back().color;
    }
};

} // namespace engine
