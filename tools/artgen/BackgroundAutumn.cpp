// "Autumn": a forest in autumn colours; leaves (the leaf particle) fall across it.
#include "Backgrounds.h"
#include "Noise.h"

#include <array>
#include <cmath>

namespace artgen {
namespace {

constexpr std::array<Colour, 5> Foliage{Colour::Hex(0xe8742c), Colour::Hex(0xd9482c), Colour::Hex(0xf2b640),
                                        Colour::Hex(0xc65a22), Colour::Hex(0xeb9a35)};

// A crown of foliage in one colour: many overlapping round clumps around (cx, cy), lighter toward the
// top where the sun falls, each clump shaded from its top left. `mist` fades the crown into the air.
void Crown(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, double clump, int count, Colour colour,
           double mist)
{
    const Colour air = Colour::Hex(0xf6e2bf);
    Ellipse(cr, cx, cy + ry * 0.15, rx * 0.95, ry * 0.85);
    SetColour(cr, colour.Darker(0.2).Mix(air, mist));
    cairo_fill(cr);
    for (int i = 0; i < count; ++i) {
        const double a = rng.Range(0.0, 6.283);
        const double d = std::sqrt(rng.Value());
        const double x = cx + std::cos(a) * rx * d;
        const double y = cy + std::sin(a) * ry * d;
        const double r = clump * rng.Range(0.7, 1.15);
        const double height = (cy + ry - y) / (2 * ry); // 0 at the bottom of the crown, 1 at its top
        const Colour base = colour.Mix(Foliage[static_cast<size_t>(rng.Range(0, static_cast<int>(Foliage.size())))], 0.2)
                                .Darker(0.18 * (1 - height))
                                .Lighter(0.12 * height)
                                .Mix(air, mist);
        Circle(cr, x, y, r);
        SetSource(cr, Pattern::Radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r,
                                      {{0, base.Lighter(0.15)}, {1, base.Darker(0.1)}}));
        cairo_fill(cr);
    }
}

Colour TreeColour(Rng& rng)
{
    return Foliage[static_cast<size_t>(rng.Range(0, static_cast<int>(Foliage.size())))];
}

void Trunk(cairo_t* cr, double x, double bottom, double top, double width, Colour colour)
{
    cairo_move_to(cr, x - width * 0.6, bottom);
    cairo_curve_to(cr, x - width * 0.45, bottom - (bottom - top) * 0.4, x - width * 0.35, top, x - width * 0.25, top);
    cairo_line_to(cr, x + width * 0.25, top);
    cairo_curve_to(cr, x + width * 0.35, top, x + width * 0.45, bottom - (bottom - top) * 0.4, x + width * 0.6, bottom);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void Forest(Image& image)
{
    const double s = image.Width();
    Canvas cr(image);
    SetSource(cr, Pattern::Linear(0, 0, 0, s, {{0, Colour::Hex(0xf4c98c)}, {0.55, Colour::Hex(0xf8e4bf)}, {1, Colour::Hex(0xe9b57a)}}));
    cairo_paint(cr);
    Rng rng(0xa07);
    // Far trees: pale trunks and crowns in the mist.
    for (int i = 0; i < 14; ++i) {
        const double x = s * (i + rng.Range(0.0, 0.8)) / 13;
        Trunk(cr, x, s * 0.72, s * 0.45, s * 0.018, Colour::Hex(0xc8a07a));
        Crown(cr, rng, x, s * 0.42, s * 0.075, s * 0.09, s * 0.028, 30, TreeColour(rng), 0.55);
    }
    // The ground.
    cairo_move_to(cr, 0, s * 0.7);
    cairo_curve_to(cr, s * 0.3, s * 0.67, s * 0.6, s * 0.73, s, s * 0.69);
    cairo_line_to(cr, s, s);
    cairo_line_to(cr, 0, s);
    cairo_close_path(cr);
    SetSource(cr, Pattern::Linear(0, s * 0.68, 0, s, {{0, Colour::Hex(0xc98a45)}, {1, Colour::Hex(0x8a4f24)}}));
    cairo_fill(cr);
    // Middle trees.
    for (int i = 0; i < 6; ++i) {
        const double x = s * (0.08 + i * 0.17 + rng.Range(-0.03, 0.03));
        Trunk(cr, x, s * 0.8, s * 0.36, s * 0.03, Colour::Hex(0x8d5a37));
        Crown(cr, rng, x, s * 0.33, s * 0.11, s * 0.12, s * 0.036, 60, TreeColour(rng), 0.2);
    }
    // Fallen leaves on the ground.
    for (int i = 0; i < 320; ++i) {
        const double x = rng.Range(0.0, s);
        const double y = s * (0.72 + 0.28 * std::sqrt(rng.Value()));
        const double r = s * rng.Range(0.003, 0.006) * (0.4 + y / s);
        const Colour c = Foliage[static_cast<size_t>(rng.Range(0, static_cast<int>(Foliage.size())))];
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Range(0.0, 3.14));
        Ellipse(cr, 0, 0, r * 1.6, r);
        cairo_restore(cr);
        SetColour(cr, c.Darker(0.1).WithAlpha(0.7));
        cairo_fill(cr);
    }
    // Two big trees frame the picture.
    Trunk(cr, s * 0.05, s * 1.02, s * 0.05, s * 0.08, Colour::Hex(0x5e3a22));
    Trunk(cr, s * 0.95, s * 1.02, s * 0.1, s * 0.07, Colour::Hex(0x5e3a22));
    Crown(cr, rng, s * 0.1, s * 0.08, s * 0.22, s * 0.14, s * 0.045, 90, Foliage[1], 0.0);
    Crown(cr, rng, s * 0.92, s * 0.1, s * 0.2, s * 0.13, s * 0.045, 80, Foliage[2], 0.0);
    // Sunbeams through the canopy.
    for (int i = 0; i < 4; ++i) {
        const double x = s * (0.3 + i * 0.14);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + s * 0.05, 0);
        cairo_line_to(cr, x + s * 0.25, s);
        cairo_line_to(cr, x + s * 0.12, s);
        cairo_close_path(cr);
    }
    SetSource(cr, Pattern::Linear(0, 0, 0, s, {{0, Colour::Hex(0xfff4d6, 0.22)}, {1, Colour::Hex(0xfff4d6, 0)}}));
    cairo_fill(cr);
}

// A falling leaf: a pointed oval with a stem and a midrib, orange fading to red.
void Leaf(Image& image)
{
    const double s = image.Width();
    Canvas cr(image);
    cairo_translate(cr, s / 2, s / 2);
    cairo_rotate(cr, -0.6);
    const double l = s * 0.4;
    cairo_move_to(cr, 0, -l);
    cairo_curve_to(cr, l * 0.55, -l * 0.6, l * 0.6, l * 0.35, 0, l * 0.75);
    cairo_curve_to(cr, -l * 0.6, l * 0.35, -l * 0.55, -l * 0.6, 0, -l);
    cairo_close_path(cr);
    SetSource(cr, Pattern::Linear(-l * 0.5, -l, l * 0.5, l, {{0, Colour::Hex(0xf7b23b)}, {0.6, Colour::Hex(0xe8692a)}, {1, Colour::Hex(0xc9402a)}}));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 0, -l * 0.8);
    cairo_line_to(cr, 0, l * 1.0);
    SetColour(cr, Colour::Hex(0x8a3b1c, 0.8));
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
    for (double t : {-0.45, -0.1, 0.25}) {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, 0, l * t);
            cairo_line_to(cr, side * l * 0.32, l * (t - 0.22));
        }
    }
    SetColour(cr, Colour::Hex(0x8a3b1c, 0.45));
    cairo_set_line_width(cr, s * 0.022);
    cairo_stroke(cr);
}

} // namespace

void AddAutumnBackground(Catalogue& catalogue)
{
    AddBackgroundPicture(catalogue, "Autumn", "Forest", 1024, 1024,
                         "autumn forest, stretched to cover the screen", Forest);
    AddBackgroundPicture(catalogue, "Autumn", "Leaf", 64, 64,
                         "the falling leaf particle (the tree's particle effect)", Leaf);
    AddBackgroundIcon(catalogue, "Autumn", Forest);
}

} // namespace artgen
