#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// The world's sorting layers, drawn in this order: "Background", "Default", "Cards", "CardsMoving".
// Inside a layer, renderers are drawn by their order in layer, then the larger z first (a smaller z is in
// front), then in the order they were created.
class SortingLayers {
public:
    static constexpr std::string_view DefaultLayer = "Default";

    static std::span<const std::string_view> Names();
    // The drawing position of the layer, or -1 for a name that is not a layer.
    static int IndexOf(std::string_view name);
};

} // namespace engine
