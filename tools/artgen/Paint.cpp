#include "Paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {

void SetColour(cairo_t* cr, Colour colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

namespace {

Pattern WithStops(cairo_pattern_t* pattern, std::initializer_list<GradientStop> stops)
{
    for (const GradientStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.colour.r, stop.colour.g, stop.colour.b,
                                          stop.colour.a);
    return Pattern(pattern);
}

} // namespace

Pattern Pattern::Linear(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops)
{
    return WithStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

Pattern Pattern::Radial(double cx, double cy, double r0, double r1, std::initializer_list<GradientStop> stops)
{
    return WithStops(cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
}

Pattern Pattern::Radial(double fx, double fy, double r0, double cx, double cy, double r1,
                        std::initializer_list<GradientStop> stops)
{
    return WithStops(cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1), stops);
}

void SetSource(cairo_t* cr, const Pattern& pattern) { cairo_set_source(cr, pattern); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    RoundedRect(cr, x, y, w, h, radius, radius, radius, radius);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double topLeft, double topRight,
                 double bottomRight, double bottomLeft)
{
    constexpr double quarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - topRight, y + topRight, topRight, -quarter, 0);
    cairo_arc(cr, x + w - bottomRight, y + h - bottomRight, bottomRight, 0, quarter);
    cairo_arc(cr, x + bottomLeft, y + h - bottomLeft, bottomLeft, quarter, 2 * quarter);
    cairo_arc(cr, x + topLeft, y + topLeft, topLeft, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

namespace {

// Widths of three successive box filters that together approximate a Gaussian of the given sigma.
std::array<int, 3> BoxSizes(double sigma)
{
    const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m = std::round((12 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9) / (-4.0 * lower - 4));
    std::array<int, 3> sizes{};
    for (int i = 0; i < 3; ++i)
        sizes[i] = i < m ? lower : upper;
    return sizes;
}

// One box pass over `count` pixels spaced `step` apart, four 8-bit channels, zero outside.
void BoxLine(const uint32_t* in, uint32_t* out, int count, int step, int radius)
{
    std::array<int, 4> sum{};
    const int width = 2 * radius + 1;
    auto add = [&](int index, int sign) {
        if (index < 0 || index >= count)
            return;
        const uint32_t p = in[index * step];
        for (int c = 0; c < 4; ++c)
            sum[c] += sign * static_cast<int>((p >> (8 * c)) & 0xff);
    };
    for (int i = -radius; i <= radius; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        uint32_t p = 0;
        for (int c = 0; c < 4; ++c)
            p |= static_cast<uint32_t>((sum[c] + width / 2) / width) << (8 * c);
        out[i * step] = p;
        add(i + radius + 1, 1);
        add(i - radius, -1);
    }
}

} // namespace

void Blur(Image& image, double sigma)
{
    if (sigma <= 0.0)
        return;
    image.Flush();
    const int w = image.Width();
    const int h = image.Height();
    std::vector<uint32_t> a(static_cast<size_t>(w) * h);
    std::vector<uint32_t> b(a.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(image.Row(y), w, a.begin() + static_cast<ptrdiff_t>(y) * w);
    for (int size : BoxSizes(sigma)) {
        const int radius = (size - 1) / 2;
        for (int y = 0; y < h; ++y)
            BoxLine(a.data() + static_cast<size_t>(y) * w, b.data() + static_cast<size_t>(y) * w, w, 1, radius);
        for (int x = 0; x < w; ++x)
            BoxLine(b.data() + x, a.data() + x, h, w, radius);
    }
    for (int y = 0; y < h; ++y)
        std::copy_n(a.begin() + static_cast<ptrdiff_t>(y) * w, w, image.Row(y));
    image.MarkDirty();
}

Image ShadowImage(int width, int height, const std::function<void(cairo_t*)>& shape, Colour colour, double sigma)
{
    Image shadow(width, height);
    {
        Canvas cr(shadow);
        shape(cr);
        SetColour(cr, colour);
        cairo_fill(cr);
    }
    Blur(shadow, sigma);
    return shadow;
}

void DropShadow(Image& target, const std::function<void(cairo_t*)>& shape, Colour colour, double sigma, double dx,
                double dy)
{
    const Image shadow = ShadowImage(target.Width(), target.Height(), shape, colour, sigma);
    Canvas cr(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_surface(cr, shadow.Surface(), dx, dy);
    cairo_paint(cr);
}

void PaintImage(cairo_t* cr, const Image& layer, double x, double y, double alpha)
{
    cairo_save(cr);
    cairo_set_source_surface(cr, layer.Surface(), x, y);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void MaskBy(Image& image, const std::function<void(cairo_t*)>& maskShape)
{
    Image mask(image.Width(), image.Height());
    {
        Canvas cr(mask);
        maskShape(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
    }
    Canvas cr(image);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(cr, mask.Surface(), 0, 0);
    cairo_paint(cr);
}

void ShadePixels(Image& image, const std::function<double(int x, int y)>& brightness)
{
    image.Flush();
    for (int y = 0; y < image.Height(); ++y) {
        uint32_t* row = image.Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            const uint32_t p = row[x];
            const uint32_t alpha = p >> 24;
            const double k = brightness(x, y);
            uint32_t out = alpha << 24;
            for (int c = 0; c < 3; ++c) {
                const double v = ((p >> (8 * c)) & 0xff) * k;
                out |= static_cast<uint32_t>(std::clamp(std::lround(v), 0L, static_cast<long>(alpha))) << (8 * c);
            }
            row[x] = out;
        }
    }
    image.MarkDirty();
}

} // namespace artgen
