#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

// An orthographic camera: it shows the world around its object's position, OrthographicSize world units
// from the centre to the top edge, as wide as the screen's aspect ratio makes it. The aspect is read from
// the Screen on every use, so a resize re-fits the view at once. The main camera draws the world.
//
// Screen points are game pixels: origin bottom-left, y up, z the distance in front of the camera.
class Camera : public Component {
public:
    // The first camera that was enabled and still is; nullptr when there is none.
    static Camera* Main();

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    // Screen width / height.
    float Aspect() const;
    // What the screen shows where nothing is drawn.
    engine::Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(engine::Color color) { backgroundColor = color; }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The rectangle of the world the camera shows (x, y its bottom-left corner).
    engine::Rect VisibleWorldRect() const;

    // From world units to the render device's pixels (origin top-left, y down). Engine drawing only.
    Affine2 WorldToWindow() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // World to game pixels (origin bottom-left).
    Affine2 WorldToScreen() const;

    float orthographicSize = 5;
    engine::Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
};

} // namespace engine
