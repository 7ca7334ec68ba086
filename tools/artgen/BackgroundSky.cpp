// "Sky": a daytime sky; three clouds and a bird (four wing frames) drift across it from right to left.
#include "Backgrounds.h"
#include "Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

void SkyBackdrop(Image& image)
{
    const double s = image.Width();
    Canvas cr(image);
    SetSource(cr, Pattern::Linear(0, 0, 0, s,
                                  {{0, Colour::Hex(0x2a78d2)}, {0.55, Colour::Hex(0x6fb3ec)}, {1, Colour::Hex(0xc9e7ff)}}));
    cairo_paint(cr);
    SetSource(cr, Pattern::Radial(s * 0.8, s * 0.16, 0, s * 0.45,
                                  {{0, White.WithAlpha(0.6)}, {0.25, White.WithAlpha(0.18)}, {1, White.WithAlpha(0)}}));
    cairo_paint(cr);
    // A soft bank of far clouds along the bottom.
    const Image bank = ShadowImage(
        image.Width(), image.Height(),
        [s](cairo_t* c) {
            Rng rng(0xc10d);
            for (double x = -0.05; x < 1.1; x += 0.09)
                Circle(c, x * s, s * (0.98 + rng.Range(-0.03, 0.03)), s * rng.Range(0.07, 0.12));
        },
        White.WithAlpha(0.55), s * 0.02);
    PaintImage(cr, bank);
}

struct Puff {
    double x, y, r; // centre in fractions of the width and the height, radius in fractions of the height
};

// A fluffy cloud: puffs on a flat base, lit from above, with soft edges.
void Cloud(Image& image, const std::vector<Puff>& puffs)
{
    const double w = image.Width();
    const double h = image.Height();
    auto shape = [&](cairo_t* cr, double dx, double dy) {
        RoundedRect(cr, 0.1 * w + dx, 0.5 * h + dy, 0.8 * w, 0.36 * h, 0.18 * h);
        for (const Puff& puff : puffs)
            Circle(cr, puff.x * w + dx, puff.y * h + dy, puff.r * h);
    };
    {
        Canvas cr(image);
        shape(cr, 0, 0);
        SetSource(cr, Pattern::Linear(0, 0.1 * h, 0, 0.86 * h,
                                      {{0, Colour::Hex(0xe9f1fa)}, {1, Colour::Hex(0xbfd1e6)}}));
        cairo_fill(cr);
    }
    // The sunlit top: the same shape moved up, blurred and kept inside the cloud.
    const Image light = ShadowImage(
        image.Width(), image.Height(), [&](cairo_t* cr) { shape(cr, -0.015 * w, -0.09 * h); }, White, 0.045 * h);
    {
        Canvas cr(image);
        shape(cr, 0, 0);
        cairo_clip(cr);
        PaintImage(cr, light);
    }
    Blur(image, 0.006 * h + 0.6);
}

const std::array<std::vector<Puff>, 3> CloudPuffs{{
    {{0.22, 0.60, 0.21}, {0.40, 0.42, 0.27}, {0.62, 0.40, 0.24}, {0.79, 0.59, 0.18}},
    {{0.26, 0.58, 0.22}, {0.48, 0.40, 0.28}, {0.72, 0.55, 0.22}},
    {{0.30, 0.56, 0.25}, {0.57, 0.44, 0.28}, {0.78, 0.62, 0.17}},
}};

// A point on a cubic Bezier curve.
struct Point {
    double x, y;
};

Point Bezier(Point a, Point b, Point c, Point d, double t)
{
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// A gull seen from below, its head to the left (it flies from right to left). `lift` from -1 (wings
// down) to 1 (wings up) sets the wing tips. Each wing is a curve from the shoulder over the elbow to
// the tip, given a width that tapers to the tip.
void Bird(cairo_t* cr, double cx, double cy, double span, double lift, Colour colour)
{
    const double u = span / 2;
    for (double side : {-1.0, 1.0}) {
        const Point shoulder{cx + side * 0.05 * u, cy};
        const Point elbow{cx + side * 0.32 * u, cy - (0.18 + 0.22 * lift) * u};
        const Point hand{cx + side * 0.66 * u, cy - (0.02 + 0.36 * lift) * u};
        const Point tip{cx + side * u, cy - (0.08 + 0.5 * lift) * u};
        constexpr int steps = 32;
        std::vector<Point> leading;
        std::vector<Point> trailing;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const Point p = Bezier(shoulder, elbow, hand, tip, t);
            const Point q = Bezier(shoulder, elbow, hand, tip, std::min(1.0, t + 0.01));
            const Point r = Bezier(shoulder, elbow, hand, tip, std::max(0.0, t - 0.01));
            const double dx = q.x - r.x;
            const double dy = q.y - r.y;
            const double length = std::hypot(dx, dy);
            const double nx = -dy / length * side;
            const double ny = dx / length * side;
            const double width = 0.16 * u * std::pow(1 - t, 0.7) + 0.012 * u;
            leading.push_back({p.x - nx * width * 0.35, p.y - ny * width * 0.35});
            trailing.push_back({p.x + nx * width * 0.65, p.y + ny * width * 0.65});
        }
        cairo_move_to(cr, leading.front().x, leading.front().y);
        for (const Point& p : leading)
            cairo_line_to(cr, p.x, p.y);
        for (auto it = trailing.rbegin(); it != trailing.rend(); ++it)
            cairo_line_to(cr, it->x, it->y);
        cairo_close_path(cr);
        SetColour(cr, colour);
        cairo_fill(cr);
    }
    Ellipse(cr, cx + 0.02 * u, cy + 0.03 * u, 0.2 * u, 0.07 * u);
    SetColour(cr, colour);
    cairo_fill(cr);
    Circle(cr, cx - 0.17 * u, cy + 0.0 * u, 0.065 * u);
    cairo_fill(cr);
    // The tail, a short fan behind the body.
    cairo_move_to(cr, cx + 0.16 * u, cy + 0.02 * u);
    cairo_line_to(cr, cx + 0.32 * u, cy - 0.01 * u);
    cairo_line_to(cr, cx + 0.32 * u, cy + 0.09 * u);
    cairo_close_path(cr);
    cairo_fill(cr);
}

constexpr std::array<double, 4> WingLift{1.0, 0.25, -0.6, 0.25};
constexpr Colour BirdColour = Colour::Hex(0x27313d);

void BirdFrame(Image& image, int frame)
{
    Canvas cr(image);
    SetColour(cr, BirdColour);
    Bird(cr, image.Width() / 2.0, image.Height() / 2.0, image.Width() * 0.94, WingLift[frame], BirdColour);
}

} // namespace

void AddSkyBackground(Catalogue& catalogue)
{
    AddBackgroundPicture(catalogue, "Sky", "Sky", 1024, 1024, "blue sky with a sunny corner, stretched to cover the screen",
                         SkyBackdrop);
    const std::array<std::array<int, 2>, 3> cloudSizes{{{480, 240}, {400, 200}, {320, 160}}};
    for (size_t i = 0; i < CloudPuffs.size(); ++i)
        AddBackgroundPicture(catalogue, "Sky", "Cloud" + std::to_string(i + 1), cloudSizes[i][0], cloudSizes[i][1],
                             "a cloud that drifts across (Clouds list, reused in turn)",
                             [i](Image& image) { Cloud(image, CloudPuffs[i]); });
    for (int frame = 0; frame < 4; ++frame)
        AddBackgroundPicture(catalogue, "Sky", "Bird" + std::to_string(frame), 128, 80,
                             "the bird, wing frame " + std::to_string(frame) + " of 0-1-2-3 (loop)",
                             [frame](Image& image) { BirdFrame(image, frame); });
    AddBackgroundIcon(catalogue, "Sky", SkyBackdrop, [](cairo_t* cr) {
        Image cloud(150, 75);
        Cloud(cloud, CloudPuffs[0]);
        PaintImage(cr, cloud, 40, 150);
        Image small(100, 50);
        Cloud(small, CloudPuffs[2]);
        PaintImage(cr, small, -10, 70, 0.95);
        Bird(cr, 128, 96, 44, WingLift[0], BirdColour);
    });
}

} // namespace artgen
