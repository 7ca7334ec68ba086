#pragma once

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

// A picture cut from a texture: a rectangle of its texels, the pivot (the point of the rectangle that sits
// at the drawing object's position; (0, 0) bottom-left, (1, 1) top-right, (0.5, 0.5) the centre) and how
// many texels make one world unit. Immutable; shared by the renderers that show it. The texture stays alive
// as long as a sprite cut from it does.
class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    // nullptr (and an error line) when the texture is missing or the rectangle does not lie inside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<engine::Texture> texture, engine::RectInt rect,
        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = DefaultPixelsPerUnit, std::string name = {});
    // The whole texture, named after it.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<engine::Texture> texture, Vec2 pivot = {0.5f, 0.5f},
        float pixelsPerUnit = DefaultPixelsPerUnit);

    const std::shared_ptr<engine::Texture>& Texture() const { return texture; }
    engine::RectInt Rect() const { return rect; }
    Vec2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const std::string& Name() const { return name; }

    // Width and height in world units.
    Vec2 Size() const;
    // The rectangle it covers in its object's space, in world units, the pivot at (0, 0); y grows up.
    engine::Rect LocalBounds() const;

private:
    Sprite() = default;

    std::shared_ptr<engine::Texture> texture;
    engine::RectInt rect;
    Vec2 pivot;
    float pixelsPerUnit = DefaultPixelsPerUnit;
    std::string name;
};

} // namespace engine
