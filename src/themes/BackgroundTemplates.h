#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// The animated table backgrounds by name. A catalogue entry's Template names one of them; the scene
// assembly registers each background's builder here before the game scene is built, and the background
// controller instantiates the one of the selected item.
class BackgroundTemplates {
public:
    // Registers (or replaces) the builder of that name.
    static void Register(std::string name, engine::GameObject::Template builder);
    // The builder of that name, or nullptr.
    static const engine::GameObject::Template* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    // The registered names, sorted.
    static std::vector<std::string> Names();
    static void Clear();
};

} // namespace klondike
