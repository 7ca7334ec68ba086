#pragma once

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {
class Camera;
class Canvas;
} // namespace engine

namespace klondike {

// The three spaces of the table and the conversions between them:
//   pixels  the screen, origin bottom-left, y up
//   world   the table plane; the camera is centred on (0, 0), so the visible rectangle is too
//   UI      the screen-space UI root, origin bottom-left, in its own units
// The main camera is looked up on first use and again whenever the one found before has gone (a new
// scene), and so is the UI root (the first UI canvas of the scene). Main thread only.
struct WorldRect {
    // The main camera, or nullptr when the open scenes have none.
    static engine::Camera* GetCamera();
    // The UI root, or nullptr when the open scenes have no canvas.
    static engine::Canvas* GetUiRoot();

    static engine::Rect GetScreenRectPixels();
    // With h = 2 x the orthographic size and a = the aspect ratio: x -h a / 2, y -h / 2, width h a,
    // height h. An empty rectangle without a camera.
    static engine::Rect GetScreenRectWorld();
    // Fits the camera so that the visible width is max(width, 1) world units.
    static void SetScreenWidthWorld(float width);

    // The UI root's rectangle in its own units; an empty rectangle without one.
    static engine::Rect GetScreenRectUi();

    // A world point projected to the screen, then scaled to the UI root.
    static engine::Vec2 FromWorldToUi(engine::Vec3 world);
    static engine::Vec2 FromPixelsToWorld(engine::Vec2 pixels);
    static engine::Vec2 FromPixelsToUi(engine::Vec2 pixels);
    // A world point on the screen, in pixels (origin bottom-left); (0, 0) without a camera.
    static engine::Vec2 FromWorldToPixels(engine::Vec3 world);
};

} // namespace klondike
