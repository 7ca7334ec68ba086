#include "engine/render/SortingLayers.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> LayerNames = {"Background", "Default", "Cards", "CardsMoving"};

} // namespace

std::span<const std::string_view> SortingLayers::Names()
{
    return LayerNames;
}

int SortingLayers::IndexOf(std::string_view name)
{
    for (size_t i = 0; i < LayerNames.size(); ++i)
        if (LayerNames[i] == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace engine
