/*
 * Paints small square pictures in memory, texel by texel, and wraps each in a sprite with a
 * central pivot. The public methods choose size, corner radius, rim width and colours; one shared
 * painter turns each texel's depth inside the outline into colour and alpha.
 */
#include "DemoArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace uidemo {
namespace {

// How far a texel centre lies inside a rounded rectangle of the given size (negative: outside).
float InsideRounded(float x, float y, float size, float radius)
{
    // Clamping finds the nearest point of the inner square, so straight edges and corners share
    // one formula; radius must not exceed half of size. For size 64 and radius 20, the centre
    // (0.5, 32) gives 20 - 19.5 = 0.5.
    const float cx = std::clamp(x, radius, size - radius);
    const float cy = std::clamp(y, radius, size - radius);
    return radius - std::hypot(x - cx, y - cy);
}

uint8_t Byte(float v)
{
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

std::shared_ptr<engine::Sprite> Rounded(int size, float radius, float rim, engine::Color fill, engine::Color edge,
    const char* name)
{
    std::vector<uint8_t> texels(static_cast<size_t>(size * size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float depth = InsideRounded(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                static_cast<float>(size), radius);
            const float coverage = std::clamp(depth + 0.5f, 0.0f, 1.0f);
            // With rim 4, a depth of 3.5 is still all edge colour and 4.5 is all fill.
            const float rimShare = std::clamp(rim - depth + 0.5f, 0.0f, 1.0f);
            const engine::Color c = engine::Lerp(fill, edge, rimShare);
            uint8_t* t = &texels[static_cast<size_t>((y * size + x) * 4)];
            t[0] = Byte(c.r);
            t[1] = Byte(c.g);
            t[2] = Byte(c.b);
            // Coverage goes into alpha alone, so the outline is smoothed without darkening the
            // colour.
            t[3] = Byte(c.a * coverage);
        }
    }
    auto texture = std::make_shared<engine::Texture>(engine::Texture::FromPixels(size, size, texels, name));
    return engine::Sprite::Create(texture, {0, 0, size, size}, {0.5f, 0.5f}, engine::Sprite::DefaultPixelsPerUnit, name);
}

} // namespace

std::shared_ptr<engine::Sprite> DemoArt::RoundedPanel()
{
    return Rounded(64, static_cast<float>(Corner), 4, engine::Color::White(), {0.55f, 0.58f, 0.62f, 1}, "RoundedPanel");
}

std::shared_ptr<engine::Sprite> DemoArt::Tile(engine::Color color)
{
    const engine::Color rim{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1};
    return Rounded(100, 12, 5, color, rim, "Tile");
}

} // namespace uidemo
