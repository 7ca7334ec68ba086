#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SortingPlace.h"

namespace engine {

class DrawList;
class RenderDevice;

// A component that draws into the world: the world's renderer collects every active and enabled one each
// frame, sorts them (see SortingLayers, SortingGroup) and asks each for its triangles.
class Renderable : public Component, public SortingPlace {
public:
    // Adds this renderer's triangles, transformed by worldToWindow into device pixels.
    virtual void AppendTo(DrawList& list, const Affine2& worldToWindow, RenderDevice& device) const = 0;

protected:
    Renderable() = default;
};

} // namespace engine
