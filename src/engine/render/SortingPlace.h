#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Where a world renderer or a sorting group sorts: a sorting layer (see SortingLayers) and an order in it,
// plus a serial, unique and increasing in creation order, that breaks the last ties. Unknown layer names
// are reported and leave the layer as it was.
class SortingPlace {
public:
    const std::string& SortingLayerName() const { return layerName; }
    void SetSortingLayerName(std::string_view name);
    int SortingLayerIndex() const { return layerIndex; }
    int SortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }
    uint64_t Serial() const { return serial; }

protected:
    SortingPlace();

private:
    std::string layerName{"Default"};
    int layerIndex = 1;
    int order = 0;
    uint64_t serial;
};

} // namespace engine
