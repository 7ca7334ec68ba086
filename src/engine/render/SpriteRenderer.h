#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

#include <array>
#include <memory>

namespace engine {

// Draws a sprite at its object, with the object's full transform (position, rotation, scale), tinted by a
// colour whose alpha is the opacity. Nothing is drawn without a sprite.
class SpriteRenderer : public Renderable {
public:
    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> value) { sprite = std::move(value); }
    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    // The colour's alpha: the opacity (what Tweens::Fade animates).
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    // Mirrors the picture left to right about the object's position.
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    // nullptr draws the sprite as it is.
    const std::shared_ptr<engine::Material>& Material() const { return material; }
    void SetMaterial(std::shared_ptr<engine::Material> value) { material = std::move(value); }

    // The sprite's corners in the world (bottom-left, bottom-right, top-right, top-left of the picture);
    // all at the object's position without a sprite.
    std::array<Vec2, 4> WorldCorners() const;

    void AppendTo(DrawList& list, const Affine2& worldToWindow, RenderDevice& device) const override;

private:
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color = engine::Color::White();
    bool flipX = false;
    std::shared_ptr<engine::Material> material;
};

// Adds a sprite as one quad: its local bounds (see Sprite::LocalBounds) through localToWindow, the texels
// the material shows (all of the sprite's without one), mirrored when flipX.
void AppendSprite(DrawList& list, const Sprite& sprite, const Affine2& localToWindow, Color color, bool flipX,
    const Material* material);

} // namespace engine
