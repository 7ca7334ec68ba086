#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class DrawList;
class RectTransform;
class RenderDevice;

// Something a canvas draws in its object's rectangle: an Image or a Text. Its colour's alpha is its
// opacity, multiplied by the canvas groups above it. A tint (set by a Button that uses it as its target
// graphic) multiplies the colour without replacing it. As a raycast target it catches the pointer over its
// rectangle, whether or not anything handles the events (a panel in front of the table swallows taps).
class Graphic : public Component {
public:
    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    engine::Color Tint() const { return tint; }
    void SetTint(engine::Color value) { tint = value; }
    // Shorthand for the colour's alpha (fades).
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // The rectangle it fills; added to the object if it has none.
    RectTransform& Rect() const;
    Canvas* GetCanvas() const;

    // Adds its triangles: localToDevice maps its RectTransform's space to device pixels; alpha is that of
    // the canvas groups above it.
    virtual void AppendTo(DrawList& list, const Affine2& localToDevice, float alpha, RenderDevice& device) = 0;
    // Whether a point of its own space (as RectTransform::Rect) catches the pointer.
    virtual bool HitTest(Vec2 local) const;

protected:
    Graphic() = default;
    // Colour times tint, with the groups' alpha.
    engine::Color DrawColor(float groupAlpha) const;

private:
    engine::Color color = engine::Color::White();
    engine::Color tint = engine::Color::White();
    bool raycastTarget = true;
};

} // namespace engine
