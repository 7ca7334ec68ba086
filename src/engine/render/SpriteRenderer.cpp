#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {

std::array<Vec2, 4> LocalCorners(const Sprite& sprite, bool flipX)
{
    const Rect bounds = sprite.LocalBounds();
    const float sign = flipX ? -1.0f : 1.0f;
    return {Vec2{sign * bounds.x, bounds.y}, Vec2{sign * bounds.XMax(), bounds.y},
        Vec2{sign * bounds.XMax(), bounds.YMax()}, Vec2{sign * bounds.x, bounds.YMax()}};
}

} // namespace

void AppendSprite(DrawList& list, const Sprite& sprite, const Affine2& localToWindow, Color color, bool flipX,
    const Material* material)
{
    if (!sprite.Texture())
        return;
    DrawList::Corners corners = LocalCorners(sprite, flipX);
    for (Vec2& corner : corners)
        corner = localToWindow.Apply(corner);
    const RectInt rect = sprite.Rect();
    const Rect texels = material ? material->VisibleTexels(rect)
                                 : Rect{static_cast<float>(rect.x), static_cast<float>(rect.y),
                                       static_cast<float>(rect.width), static_cast<float>(rect.height)};
    list.AddQuad(*sprite.Texture(), corners, texels, color);
}

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const
{
    const Affine2 toWorld = GetTransform().LocalToWorld();
    if (!sprite) {
        const Vec2 origin = toWorld.Apply({0, 0});
        return {origin, origin, origin, origin};
    }
    std::array<Vec2, 4> corners = LocalCorners(*sprite, flipX);
    for (Vec2& corner : corners)
        corner = toWorld.Apply(corner);
    return corners;
}

void SpriteRenderer::AppendTo(DrawList& list, const Affine2& worldToWindow, RenderDevice& /*device*/) const
{
    if (!sprite || color.a <= 0)
        return;
    AppendSprite(list, *sprite, worldToWindow * GetTransform().LocalToWorld(), color, flipX, material.get());
}

} // namespace engine
