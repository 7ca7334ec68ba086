#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

void AddRect(DrawList& list, const Texture& texture, const Affine2& toDevice, const Rect& area, const Rect& texels,
    Color color)
{
    if (area.width <= 0 || area.height <= 0)
        return;
    const DrawList::Corners corners{toDevice.Apply({area.x, area.y}), toDevice.Apply({area.XMax(), area.y}),
        toDevice.Apply({area.XMax(), area.YMax()}), toDevice.Apply({area.x, area.YMax()})};
    list.AddQuad(texture, corners, texels, color);
}

Rect FitInside(const Rect& area, float aspect)
{
    if (aspect <= 0 || area.height <= 0)
        return area;
    if (area.width / area.height > aspect) {
        const float width = area.height * aspect;
        return {area.x + (area.width - width) / 2, area.y, width, area.height};
    }
    const float height = area.width / aspect;
    return {area.x, area.y + (area.height - height) / 2, area.width, height};
}

} // namespace

void Image::SetBorders(SliceBorders value)
{
    borders = value;
    type = Type::Sliced;
}

void Image::AppendTo(DrawList& list, const Affine2& localToDevice, float alpha, RenderDevice& device)
{
    const engine::Color color = DrawColor(alpha);
    if (color.a <= 0)
        return;
    const engine::Rect area = Rect().Rect();
    if (!sprite || !sprite->Texture()) {
        AddRect(list, device.WhiteTexture(), localToDevice, area, {0, 0, 1, 1}, color);
        return;
    }
    const Texture& texture = *sprite->Texture();
    const RectInt r = sprite->Rect();
    const engine::Rect texels{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
        static_cast<float>(r.height)};

    if (type == Type::Simple || borders.IsZero()) {
        const engine::Rect drawn = preserveAspect && r.height > 0
            ? FitInside(area, static_cast<float>(r.width) / static_cast<float>(r.height))
            : area;
        AddRect(list, texture, localToDevice, drawn, texels, color);
        return;
    }

    // Texel borders, kept inside the sprite.
    const float tl = std::clamp(borders.left, 0.0f, texels.width);
    const float tr = std::clamp(borders.right, 0.0f, texels.width - tl);
    const float tb = std::clamp(borders.bottom, 0.0f, texels.height);
    const float tt = std::clamp(borders.top, 0.0f, texels.height - tb);
    // Their size on screen, shrunk together when the rectangle is smaller than both.
    float ul = tl * borderScale;
    float ur = tr * borderScale;
    float ub = tb * borderScale;
    float ut = tt * borderScale;
    if (ul + ur > area.width && ul + ur > 0) {
        const float k = area.width / (ul + ur);
        ul *= k;
        ur *= k;
    }
    if (ub + ut > area.height && ub + ut > 0) {
        const float k = area.height / (ub + ut);
        ub *= k;
        ut *= k;
    }

    // Columns and rows of the nine pieces: on screen (y up) and in the texture (y down from the top).
    const float xs[4] = {area.x, area.x + ul, area.XMax() - ur, area.XMax()};
    const float ys[4] = {area.y, area.y + ub, area.YMax() - ut, area.YMax()};
    const float us[4] = {texels.x, texels.x + tl, texels.XMax() - tr, texels.XMax()};
    const float vs[4] = {texels.YMax(), texels.YMax() - tb, texels.y + tt, texels.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const engine::Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const engine::Rect source{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            if (source.width <= 0 || source.height <= 0)
                continue;
            AddRect(list, texture, localToDevice, piece, source, color);
        }
    }
}

} // namespace engine
