#pragma once

#include "engine/core/Transform.h"

#include <string_view>

namespace klondike {

struct TransformHelper {
    // Puts the transform at world depth z, keeping its world x and y.
    static void SetZ(engine::Transform& t, float z);
    // Breadth first from t: t itself, then its children in child order, then theirs, level by level. The
    // first transform whose object has exactly that name, or nullptr.
    static engine::Transform* FindRecursively(engine::Transform& t, std::string_view name);
};

} // namespace klondike
