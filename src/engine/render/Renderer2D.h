#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace engine {

class RenderDevice;
class ScreenOverlay;

// Draws a frame: the screen overlays with a negative sort order, then the world as the main camera sees
// it, then the other overlays. The world is every active and enabled Renderable of the open scenes (the
// loaded one and the one that survives loads), sorted by sorting layer, order in layer, z (larger first, so
// a smaller z is in front) and creation; a SortingGroup sorts its subtree as one unit.
//
// A frame is drawn only when it would differ from the last one drawn: the triangles, colours and textures
// of the whole picture are hashed and compared. RequestRedraw forces the next frame (expose, resize, a
// texture whose pixels were replaced in place).
class Renderer2D {
public:
    struct FrameStats {
        int renderers = 0;  // world renderers collected
        size_t quads = 0;
        size_t batches = 0; // draw calls
    };

    // Overlays are not owned; remove one before it goes away.
    static void AddOverlay(ScreenOverlay* overlay);
    static void RemoveOverlay(ScreenOverlay* overlay);
    // The overlays in the order they are drawn (pointer routing goes through them front to back).
    static std::vector<ScreenOverlay*> OverlaysInDrawingOrder();

    // The picture of the current state, without drawing it.
    static void BuildFrame(DrawList& list, RenderDevice& device);
    // The main camera's background colour, or black without a camera.
    static Color ClearColor();

    enum class Output {
        Present,     // draw and present a changed frame
        CompareOnly, // only build and compare it (headless runs, where no one looks until a screenshot)
    };
    // Builds the frame and, when it changed or a redraw was asked for, draws and presents it (unless
    // CompareOnly). True when the frame changed.
    static bool RenderFrame(RenderDevice& device, Output output = Output::Present);
    // What the last RenderFrame returned: whether anything visible changed in that frame.
    static bool LastFrameChanged();
    // Draws the current state now, without presenting it: the device then holds its pixels (screenshots).
    static void DrawNow(RenderDevice& device);
    static void RequestRedraw();

    static FrameStats LastFrameStats();
    // Forgets the overlays and the last frame (tests).
    static void Reset();
};

} // namespace engine
