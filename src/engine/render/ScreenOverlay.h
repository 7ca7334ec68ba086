#pragma once

namespace engine {

class DrawList;
class RenderDevice;

// Something drawn in screen space over or under the world, such as a UI canvas. Register it with
// Renderer2D::AddOverlay; it is asked for its triangles every frame.
class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;

    // Negative: drawn before (behind) the world; 0 or more: after it (in front). Overlays of equal order
    // are drawn in the order they were added.
    virtual int SortOrder() const = 0;
    // Adds its triangles in the render device's pixels (origin top-left, y down).
    virtual void AppendTo(DrawList& list, RenderDevice& device) = 0;
};

} // namespace engine
