// "Valley": a wide morning landscape, twice as wide as it is tall, for the background that follows the
// tilt of the device (its pivot slides the picture sideways).
#include "Backgrounds.h"
#include "Noise.h"

#include <cmath>
#include <functional>

namespace artgen {
namespace {

// A ridge across the whole width: the area below y = base + amplitude * (noise - 0.5), filled.
void RidgePath(cairo_t* cr, double w, double h, double base, double amplitude, double frequency, uint32_t seed,
               int octaves = 4)
{
    cairo_move_to(cr, 0, h);
    constexpr int steps = 256;
    for (int i = 0; i <= steps; ++i) {
        const double x = w * i / steps;
        const double n = FractalNoise(x / w * frequency, 0.5, octaves, seed);
        cairo_line_to(cr, x, h * (base + amplitude * (n - 0.5)));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
}

// A simple fir tree standing at (x, y), `size` tall.
void Fir(cairo_t* cr, double x, double y, double size, Colour colour)
{
    cairo_move_to(cr, x, y - size);
    cairo_line_to(cr, x + size * 0.28, y - size * 0.1);
    cairo_line_to(cr, x - size * 0.28, y - size * 0.1);
    cairo_close_path(cr);
    cairo_rectangle(cr, x - size * 0.04, y - size * 0.12, size * 0.08, size * 0.14);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// Trees along a ridge, each standing on it.
void FirsOnRidge(cairo_t* cr, double w, double h, double base, double amplitude, double frequency, uint32_t seed,
                 double size, Colour colour, int count, uint64_t placementSeed, double from = 0, double to = 1)
{
    Rng rng(placementSeed);
    for (int i = 0; i < count; ++i) {
        const double x = w * rng.Range(from, to);
        const double n = FractalNoise(x / w * frequency, 0.5, 4, seed);
        const double y = h * (base + amplitude * (n - 0.5)) + size * rng.Range(0.1, 0.5);
        Fir(cr, x, y, size * rng.Range(0.7, 1.2), colour);
    }
}

// Haze: the sky's colour laid over everything drawn so far, strongest at the horizon.
void Haze(cairo_t* cr, double h, double top, double bottom, double strength)
{
    SetSource(cr, Pattern::Linear(0, h * top, 0, h * bottom,
                                  {{0, Colour::Hex(0xf7e6cc, strength)}, {1, Colour::Hex(0xf7e6cc, 0)}}));
    cairo_paint(cr);
}

void Landscape(Image& image)
{
    const double w = image.Width();
    const double h = image.Height();
    Canvas cr(image);
    SetSource(cr, Pattern::Linear(0, 0, 0, h * 0.62,
                                  {{0, Colour::Hex(0x4f9be3)}, {0.6, Colour::Hex(0xa9d2f0)}, {1, Colour::Hex(0xfbe3bf)}}));
    cairo_paint(cr);
    const double sunX = w * 0.58;
    const double sunY = h * 0.33;
    SetSource(cr, Pattern::Radial(sunX, sunY, 0, h * 0.4,
                                  {{0, Colour::Hex(0xfff6dc, 0.9)}, {0.15, Colour::Hex(0xffe9b8, 0.45)},
                                   {1, Colour::Hex(0xffe9b8, 0)}}));
    cairo_paint(cr);
    Circle(cr, sunX, sunY, h * 0.045);
    SetColour(cr, Colour::Hex(0xfffbee));
    cairo_fill(cr);

    // Far mountains, with light snow where they rise highest.
    RidgePath(cr, w, h, 0.47, 0.26, 7, 21, 5);
    SetSource(cr, Pattern::Linear(0, h * 0.3, 0, h * 0.6, {{0, Colour::Hex(0x8aa6d0)}, {1, Colour::Hex(0xaebfd8)}}));
    cairo_fill(cr);
    Haze(cr, h, 0.5, 0.3, 0.2);
    RidgePath(cr, w, h, 0.55, 0.16, 10, 37);
    SetSource(cr, Pattern::Linear(0, h * 0.45, 0, h * 0.65, {{0, Colour::Hex(0x7f9fb0)}, {1, Colour::Hex(0x8fae9f)}}));
    cairo_fill(cr);
    Haze(cr, h, 0.6, 0.45, 0.2);
    // Rolling hills with firs, the river, the meadow in front.
    RidgePath(cr, w, h, 0.64, 0.1, 6, 53);
    SetSource(cr, Pattern::Linear(0, h * 0.58, 0, h * 0.8, {{0, Colour::Hex(0x79ad5d)}, {1, Colour::Hex(0x5c9447)}}));
    cairo_fill(cr);
    FirsOnRidge(cr, w, h, 0.64, 0.1, 6, 53, h * 0.045, Colour::Hex(0x3f7040), 70, 7);
    Haze(cr, h, 0.66, 0.58, 0.15);

    // The meadow in front, then the river that winds from the foot of the hills toward the viewer,
    // widening as it comes.
    RidgePath(cr, w, h, 0.8, 0.08, 4, 71);
    SetSource(cr, Pattern::Linear(0, h * 0.75, 0, h, {{0, Colour::Hex(0x83b84f)}, {1, Colour::Hex(0x4a8535)}}));
    cairo_fill(cr);
    cairo_move_to(cr, w * 0.505, h * 0.655);
    cairo_curve_to(cr, w * 0.47, h * 0.72, w * 0.56, h * 0.78, w * 0.46, h * 0.86);
    cairo_curve_to(cr, w * 0.40, h * 0.92, w * 0.43, h * 0.97, w * 0.40, h * 1.0);
    cairo_line_to(cr, w * 0.60, h * 1.0);
    cairo_curve_to(cr, w * 0.58, h * 0.95, w * 0.53, h * 0.91, w * 0.57, h * 0.85);
    cairo_curve_to(cr, w * 0.61, h * 0.78, w * 0.52, h * 0.72, w * 0.515, h * 0.655);
    cairo_close_path(cr);
    SetSource(cr, Pattern::Linear(0, h * 0.66, 0, h, {{0, Colour::Hex(0xd8ecf6)}, {1, Colour::Hex(0x64a9d8)}}));
    cairo_fill(cr);
    FirsOnRidge(cr, w, h, 0.8, 0.08, 4, 71, h * 0.09, Colour::Hex(0x2f5c30), 9, 13, 0.0, 0.38);
    FirsOnRidge(cr, w, h, 0.8, 0.08, 4, 71, h * 0.09, Colour::Hex(0x2f5c30), 8, 17, 0.63, 1.0);
    // Grass texture in the front.
    Rng grass(99);
    cairo_set_line_width(cr, std::max(1.0, h * 0.002));
    for (int i = 0; i < 900; ++i) {
        const double x = grass.Range(0.0, w);
        const double y = grass.Range(h * 0.84, h);
        if (x > w * 0.38 && x < w * 0.62)
            continue;
        const double len = h * grass.Range(0.006, 0.016) * (y / h);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + grass.Range(-0.3, 0.3) * len, y - len);
    }
    SetColour(cr, Colour::Hex(0x8cc46a, 0.5));
    cairo_stroke(cr);
}

// The icon shows the middle of the landscape.
void MiddleOfLandscape(Image& square)
{
    Image wide(square.Width() * 2, square.Height());
    Landscape(wide);
    Canvas cr(square);
    PaintImage(cr, wide, -square.Width() / 2.0, 0);
}

} // namespace

void AddValleyBackground(Catalogue& catalogue)
{
    AddBackgroundPicture(catalogue, "Valley", "Landscape", 1536, 768,
                         "wide valley landscape for the tilting background (its pivot slides it sideways)",
                         Landscape);
    AddBackgroundIcon(catalogue, "Valley", MiddleOfLandscape);
}

} // namespace artgen
