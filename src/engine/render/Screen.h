#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

// The size of the picture the game draws into, in pixels, and the conversions between the window's event
// coordinates and game pixels. Game code uses pixels with the origin at the bottom-left corner, y up; SDL's
// window coordinates (points, origin top-left, y down) stay inside the engine. On a high-DPI display a
// point covers more than one pixel.
class Screen {
public:
    static int Width();
    static int Height();
    // Pixels per window point (1 unless the display is high-DPI).
    static float PixelsPerPoint();

    // A window position (points, origin top-left) as game pixels (origin bottom-left).
    static Vec2 WindowPointToPixels(Vec2 point);
    // Game pixels as a window position, the inverse of the above.
    static Vec2 PixelsToWindowPoint(Vec2 pixels);

    // Raised with the new width and height (pixels) right after the size changed.
    static Event<int, int>& OnResize();

    // Set by the window when it opens or its size changes (and by tests). Notifies when the size differs.
    static void SetSize(int width, int height, float pixelsPerPoint = 1);
};

} // namespace engine
