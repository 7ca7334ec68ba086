#include "DemoArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace demo {
namespace {

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

Rgb Hue(float h, float saturation, float value)
{
    const float k[3] = {5, 3, 1};
    float c[3];
    for (int i = 0; i < 3; ++i) {
        const float t = std::fmod(k[i] + h * 6, 6.0f);
        c[i] = value - value * saturation * std::clamp(std::min(t, 4 - t), 0.0f, 1.0f);
    }
    return {c[0], c[1], c[2]};
}

Rgb Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// RGBA texels with "over" painting of shapes given by a coverage function.
class Canvas {
public:
    Canvas(int w, int h) : width(w), height(h), texels(static_cast<size_t>(w * h) * 4, 0) {}

    // Paints over the texels of the box (all of them unless given) by the shape's coverage.
    template <class Coverage>
    void Paint(Rgb colour, float alpha, Coverage coverage, int x0 = 0, int y0 = 0, int x1 = 1 << 20, int y1 = 1 << 20)
    {
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
                const float a = std::clamp(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f) * alpha;
                if (a <= 0)
                    continue;
                uint8_t* t = &texels[static_cast<size_t>((y * width + x) * 4)];
                const float below = t[3] / 255.0f;
                const float out = a + below * (1 - a);
                auto channel = [&](uint8_t& c, float v) {
                    c = static_cast<uint8_t>(std::lround((v * a + c / 255.0f * below * (1 - a)) / out * 255));
                };
                channel(t[0], colour.r);
                channel(t[1], colour.g);
                channel(t[2], colour.b);
                t[3] = static_cast<uint8_t>(std::lround(out * 255));
            }
    }

    std::shared_ptr<engine::Texture> Finish(std::string name) const
    {
        return std::make_shared<engine::Texture>(engine::Texture::FromPixels(width, height, texels, std::move(name)));
    }

    int width;
    int height;

private:
    std::vector<uint8_t> texels;
};

// Coverage of a rounded rectangle, smoothed over one texel at the edge.
auto RoundedRect(float x0, float y0, float x1, float y1, float radius)
{
    return [=](float x, float y) {
        const float dx = std::max({x0 + radius - x, 0.0f, x - (x1 - radius)});
        const float dy = std::max({y0 + radius - y, 0.0f, y - (y1 - radius)});
        const float outside = std::sqrt(dx * dx + dy * dy) - radius;
        const float inside = std::min({x - x0, x1 - x, y - y0, y1 - y});
        return std::min(0.5f - outside, inside + 0.5f);
    };
}

auto Disc(float cx, float cy, float radius)
{
    return [=](float x, float y) { return radius - std::hypot(x - cx, y - cy) + 0.5f; };
}

} // namespace

std::shared_ptr<engine::Texture> CardTexture(float hue, int index)
{
    Canvas canvas(200, 280);
    const Rgb ink = Hue(hue, 0.85f, 0.75f);
    canvas.Paint({0.12f, 0.12f, 0.14f}, 1, RoundedRect(0, 0, 200, 280, 18));
    canvas.Paint(Mix({1, 1, 1}, Hue(hue, 0.3f, 1), 0.6f), 1, RoundedRect(6, 6, 194, 274, 13));
    // A diamond in the middle.
    canvas.Paint(ink, 1, [](float x, float y) { return 70 - (std::abs(x - 100) * 1.0f + std::abs(y - 140) * 0.75f) + 0.5f; },
        28, 44, 172, 236);
    // Index marks down the top-left corner, two columns of up to seven.
    for (int i = 0; i < index % 14 + 1; ++i) {
        const float cx = 24 + static_cast<float>(i / 7) * 16;
        const float cy = 26 + static_cast<float>(i % 7) * 16;
        const int left = static_cast<int>(cx) - 8;
        const int top = static_cast<int>(cy) - 8;
        canvas.Paint(ink, 1, Disc(cx, cy, 5.5f), left, top, left + 16, top + 16);
    }
    return canvas.Finish("Card" + std::to_string(index));
}

std::shared_ptr<engine::Texture> LandscapeTexture()
{
    Canvas canvas(480, 320);
    canvas.Paint({1, 1, 1}, 1, [&](float, float) { return 1.0f; });
    for (int row = 0; row < 200; ++row)
        canvas.Paint(Mix({0.25f, 0.45f, 0.85f}, {0.95f, 0.75f, 0.55f}, static_cast<float>(row) / 199), 1,
            [](float, float) { return 1.0f; }, 0, row, 480, row + 1);
    canvas.Paint({1, 0.9f, 0.4f}, 1, Disc(360, 90, 40));
    canvas.Paint({0.2f, 0.55f, 0.3f}, 1, [](float x, float y) { return y - (230 - 30 * std::sin(x / 60)) + 0.5f; });
    canvas.Paint({0.1f, 0.35f, 0.2f}, 1, [](float x, float y) { return y - (265 - 20 * std::sin(x / 37 + 1)) + 0.5f; });
    // A grid every 40 texels, and a red frame at the very edge.
    canvas.Paint({1, 1, 1}, 0.35f, [](float x, float y) {
        return std::fmod(x, 40.0f) < 2 || std::fmod(y, 40.0f) < 2 ? 1.0f : 0.0f;
    });
    canvas.Paint({0.9f, 0.1f, 0.1f}, 1, [](float x, float y) { return x < 8 || y < 8 || x > 472 || y > 312 ? 1.0f : 0.0f; });
    return canvas.Finish("Landscape");
}

std::shared_ptr<engine::Texture> LeafTexture()
{
    Canvas canvas(32, 20);
    canvas.Paint({1, 1, 1}, 1, [](float x, float y) {
        const float dx = (x - 16) / 15;
        const float dy = (y - 10) / 8;
        return (1 - std::sqrt(dx * dx + dy * dy)) * 8;
    });
    canvas.Paint({0.8f, 0.8f, 0.8f}, 1, [](float x, float y) { return 1 - std::abs(y - 10) + 0.5f - (x < 3 || x > 29 ? 1 : 0); });
    return canvas.Finish("Leaf");
}

} // namespace demo
