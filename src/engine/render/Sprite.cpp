#include "engine/render/Sprite.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<engine::Texture> texture, engine::RectInt rect, Vec2 pivot,
    float pixelsPerUnit, std::string name)
{
    if (!texture || !texture->IsValid()) {
        Log::Error(fmt::format("Sprite '{}' has no texture", name));
        return nullptr;
    }
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.XMax() > texture->Width()
        || rect.YMax() > texture->Height()) {
        Log::Error(fmt::format("Sprite '{}': rectangle ({}, {}, {} x {}) does not lie inside its texture of {} x {}",
            name, rect.x, rect.y, rect.width, rect.height, texture->Width(), texture->Height()));
        return nullptr;
    }
    if (!(pixelsPerUnit > 0)) {
        Log::Error(fmt::format("Sprite '{}': pixels per unit must be positive, not {}", name, pixelsPerUnit));
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->name = std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<engine::Texture> texture, Vec2 pivot, float pixelsPerUnit)
{
    if (!texture)
        return Create(nullptr, {}, pivot, pixelsPerUnit);
    const engine::RectInt whole{0, 0, texture->Width(), texture->Height()};
    std::string name = texture->Name();
    return Create(std::move(texture), whole, pivot, pixelsPerUnit, std::move(name));
}

Vec2 Sprite::Size() const
{
    return {static_cast<float>(rect.width) / pixelsPerUnit, static_cast<float>(rect.height) / pixelsPerUnit};
}

engine::Rect Sprite::LocalBounds() const
{
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

} // namespace engine
