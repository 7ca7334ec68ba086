#include "engine/render/SortingPlace.h"

#include "engine/base/Log.h"
#include "engine/render/SortingLayers.h"

#include <fmt/format.h>

namespace engine {
namespace {

uint64_t NextSerial()
{
    static uint64_t next = 0;
    return ++next;
}

} // namespace

SortingPlace::SortingPlace() : layerIndex(SortingLayers::IndexOf(SortingLayers::DefaultLayer)), serial(NextSerial()) {}

void SortingPlace::SetSortingLayerName(std::string_view name)
{
    const int index = SortingLayers::IndexOf(name);
    if (index < 0) {
        Log::Error(fmt::format("There is no sorting layer '{}'; it stays on '{}'", name, layerName));
        return;
    }
    layerName = std::string(name);
    layerIndex = index;
}

} // namespace engine
