#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// A value over a particle's life, from 0 (born) to 1 (dies): keys joined by straight lines, held flat
// before the first key and after the last. Without keys it is 1 throughout.
struct Curve {
    struct Key {
        float time = 0;
        float value = 1;
    };
    std::vector<Key> keys; // in increasing time

    static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }

    float Evaluate(float t) const
    {
        if (keys.empty())
            return 1;
        if (t <= keys.front().time)
            return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (t <= b.time) {
                const float span = b.time - a.time;
                const float f = span > 0 ? (t - a.time) / span : 1;
                return a.value + (b.value - a.value) * std::clamp(f, 0.0f, 1.0f);
            }
        }
        return keys.back().value;
    }
};

} // namespace engine
