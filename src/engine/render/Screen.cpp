#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    int width = 540;
    int height = 960;
    float pixelsPerPoint = 1;
    Event<int, int> onResize;
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}

} // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::PixelsPerPoint() { return State().pixelsPerPoint; }

Vec2 Screen::WindowPointToPixels(Vec2 point)
{
    const ScreenState& s = State();
    return {point.x * s.pixelsPerPoint, static_cast<float>(s.height) - point.y * s.pixelsPerPoint};
}

Vec2 Screen::PixelsToWindowPoint(Vec2 pixels)
{
    const ScreenState& s = State();
    return {pixels.x / s.pixelsPerPoint, (static_cast<float>(s.height) - pixels.y) / s.pixelsPerPoint};
}

Event<int, int>& Screen::OnResize()
{
    return State().onResize;
}

void Screen::SetSize(int width, int height, float pixelsPerPoint)
{
    ScreenState& s = State();
    s.pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == s.width && height == s.height)
        return;
    s.width = width;
    s.height = height;
    s.onResize.Raise(width, height);
}

} // namespace engine
