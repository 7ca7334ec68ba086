#pragma once

#include "engine/core/Component.h"
#include "engine/render/SortingPlace.h"

namespace engine {

// Sorts the renderers of its object and of everything below it as one unit, at its own layer, order and z,
// against the rest of the world; inside the group they sort among themselves as usual (a group inside a
// group likewise). A card carries one, so its face and the pictures on it stay together when it passes over
// another card, and changing the group's layer lifts the whole card.
class SortingGroup : public Component, public SortingPlace {};

} // namespace engine
