#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class GameObject;
class Renderable;

// The rules by which the world is drawn, for anyone who needs the same order (the renderer, and input
// looking for the front-most object under a pointer). A renderer's place is a path: the sorting groups it
// lies in, outermost first, then itself. Paths compare step by step: sorting layer, order in layer, z
// (larger first: a smaller z is in front), then creation.
class DrawOrder {
public:
    struct Level {
        int layer = 0;
        int order = 0;
        float z = 0;
        uint64_t serial = 0;
    };
    using Path = std::vector<Level>;

    // Appends the renderer's path to out.
    static void AppendPath(const Renderable& renderer, Path& out);
    // An object's path: that of its first active and enabled renderer; without one, its groups and then the
    // "Default" layer at its own z.
    static Path PathOf(const GameObject& object);

    // Negative when a is drawn before (behind) b, positive when after (in front), 0 for the same place.
    static int Compare(std::span<const Level> a, std::span<const Level> b);
    // Whether a is drawn in front of b.
    static bool IsInFront(const GameObject& a, const GameObject& b);
};

} // namespace engine
