#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// The borders of a nine-slice picture, in the sprite's texels from each edge.
struct SliceBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SliceBorders&) const = default;
    bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A picture filling its rectangle, tinted by its colour; a plain coloured rectangle without a sprite.
//   Simple   the sprite stretched over the rectangle (with PreserveAspect, fitted inside it, centred).
//   Sliced   nine-slice: the corners keep their size, the edges stretch along their length and the middle
//            both ways, so a rounded panel can take any size. Border texels are drawn BorderScale UI units
//            each; when the rectangle is smaller than both borders together, they shrink to fit.
class Image : public Graphic {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1 };

    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> value) { sprite = std::move(value); }
    Type ImageType() const { return type; }
    void SetImageType(Type value) { type = value; }
    SliceBorders Borders() const { return borders; }
    // Also makes the image Sliced.
    void SetBorders(SliceBorders value);
    float BorderScale() const { return borderScale; }
    void SetBorderScale(float unitsPerTexel) { borderScale = unitsPerTexel; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    void AppendTo(DrawList& list, const Affine2& localToDevice, float alpha, RenderDevice& device) override;

private:
    std::shared_ptr<engine::Sprite> sprite;
    Type type = Type::Simple;
    SliceBorders borders;
    float borderScale = 1;
    bool preserveAspect = false;
};

} // namespace engine
