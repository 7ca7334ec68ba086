#include "table/RectHelper.h"

#include <algorithm>

namespace klondike {

engine::Rect RectHelper::Occupy(engine::Rect rect, engine::Vec2 point)
{
    const float left = std::min(rect.x, point.x);
    const float right = std::max(rect.XMax(), point.x);
    const float bottom = std::min(rect.y, point.y);
    const float top = std::max(rect.YMax(), point.y);
    return {left, bottom, right - left, top - bottom};
}

engine::Rect RectHelper::OccupiedRect(std::span<const engine::Vec2> points)
{
    if (points.empty())
        return {};
    engine::Rect rect{points.front().x, points.front().y, 0, 0};
    for (engine::Vec2 point : points.subspan(1))
        rect = Occupy(rect, point);
    return rect;
}

bool RectHelper::Contains(engine::Rect rect, engine::Rect r)
{
    return rect.x <= r.x && rect.XMax() >= r.XMax() && rect.y <= r.y && rect.YMax() >= r.YMax();
}

} // namespace klondike
