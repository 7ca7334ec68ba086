// "Seaside": a beach scene in eight frames for the sprite animator: the waves roll, the surf washes up
// the sand and back, the sun glitters on the water and a boat rocks on the horizon. The frames loop.
//
// Only the band from the boat's mast down to the highest reach of the surf moves, so that band alone is
// written for each frame, over one still picture of the whole scene: eight whole frames would hold the
// sky and the dry sand eight times over.
#include "Backgrounds.h"
#include "Noise.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr int FrameCount = 8;
constexpr int Size = 576;     // of the still picture, square; it is stretched to cover the screen
constexpr double BandTop = 0.40;    // the mast's top when the boat rocks, a share of the height
constexpr double BandBottom = 0.855; // below the surf's highest reach and its line of foam
constexpr int BandTopRow = static_cast<int>(BandTop * Size + 0.5);
constexpr int BandRows = static_cast<int>(BandBottom * Size + 0.5) - BandTopRow;
constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double Horizon = 0.46;

// Where the wet sand ends at column x in the given phase of the loop (0 to 1).
double Shoreline(double x, double phase)
{
    return 0.8 + 0.025 * std::sin(TwoPi * x * 1.3 + 1.0) - 0.018 * std::sin(TwoPi * phase);
}

void SeasideFrame(Image& image, int frame)
{
    const double s = image.Width();
    const double phase = static_cast<double>(frame) / FrameCount;
    Canvas cr(image);
    // Sky and sun.
    SetSource(cr, Pattern::Linear(0, 0, 0, s * Horizon,
                                  {{0, Colour::Hex(0x2f8fdc)}, {0.7, Colour::Hex(0x8fcdf3)}, {1, Colour::Hex(0xd9f0fb)}}));
    cairo_paint(cr);
    const double sunX = s * 0.3;
    const double sunY = s * 0.2;
    SetSource(cr, Pattern::Radial(sunX, sunY, 0, s * 0.35,
                                  {{0, Colour::Hex(0xfffbe6, 0.95)}, {0.12, Colour::Hex(0xfff3c4, 0.5)},
                                   {1, Colour::Hex(0xfff3c4, 0)}}));
    cairo_rectangle(cr, 0, 0, s, s * Horizon);
    cairo_fill(cr);
    Circle(cr, sunX, sunY, s * 0.05);
    SetColour(cr, Colour::Hex(0xfffdf2));
    cairo_fill(cr);

    // The sea, darker far out, turquoise near the beach.
    cairo_rectangle(cr, 0, s * Horizon, s, s * (1 - Horizon));
    SetSource(cr, Pattern::Linear(0, s * Horizon, 0, s * 0.82,
                                  {{0, Colour::Hex(0x1b6aa6)}, {0.6, Colour::Hex(0x2a93c2)}, {1, Colour::Hex(0x49c2cf)}}));
    cairo_fill(cr);
    // Rows of wave crests, spaced wider toward the viewer; each row moves a whole number of wavelengths
    // per loop so that the last frame leads back into the first.
    for (int row = 0; row < 16; ++row) {
        const double t = row / 15.0;
        const double y = s * (Horizon + 0.012 + (0.8 - Horizon - 0.03) * t * t);
        const double amplitude = s * (0.002 + 0.006 * t);
        const double waves = 14 - 8 * t;
        const double speed = row % 2 == 0 ? 1 : -1;
        cairo_new_path(cr);
        for (int i = 0; i <= 128; ++i) {
            const double x = s * i / 128.0;
            const double a = TwoPi * (waves * x / s + speed * phase + row * 0.37);
            const double crest = std::max(0.0, std::sin(a));
            cairo_line_to(cr, x, y - amplitude * crest * crest);
        }
        SetColour(cr, Colour::Hex(0xe6f7ff, 0.18 + 0.3 * t));
        cairo_set_line_width(cr, s * (0.0015 + 0.003 * t));
        cairo_stroke(cr);
    }
    // The sun's path on the water: a soft bright streak, and glitter in it, each sparkle with its own
    // timing in the loop.
    cairo_save(cr);
    cairo_rectangle(cr, 0, s * Horizon, s, s * 0.4);
    cairo_clip(cr);
    cairo_translate(cr, sunX, s * (Horizon + 0.14));
    cairo_scale(cr, 0.35, 1);
    SetSource(cr, Pattern::Radial(0, 0, 0, s * 0.2, {{0, Colour::Hex(0xfff6d0, 0.35)}, {1, Colour::Hex(0xfff6d0, 0)}}));
    cairo_paint(cr);
    cairo_restore(cr);
    Rng rng(0x5ea);
    for (int i = 0; i < 220; ++i) {
        const double depth = std::pow(rng.Value(), 1.4);
        const double y = s * (Horizon + 0.008 + 0.3 * depth);
        const double x = sunX + s * (0.03 + 0.09 * depth) * (rng.Value() + rng.Value() - 1) * 1.6;
        const double when = rng.Value();
        const double glow = std::pow(std::max(0.0, std::cos(TwoPi * (phase - when))), 3);
        const double r = s * 0.0022 * (0.6 + rng.Value()) * (0.6 + depth);
        if (glow <= 0.05)
            continue;
        Ellipse(cr, x, y, r * 2.4, r * 0.7);
        SetColour(cr, Colour::Hex(0xfffbe0, glow * 0.95));
        cairo_fill(cr);
    }
    // A boat on the horizon, rocking gently.
    const double rock = 0.06 * std::sin(TwoPi * phase);
    cairo_save(cr);
    cairo_translate(cr, s * 0.74, s * (Horizon + 0.012));
    cairo_rotate(cr, rock);
    cairo_move_to(cr, -s * 0.03, 0);
    cairo_line_to(cr, s * 0.03, 0);
    cairo_line_to(cr, s * 0.022, s * 0.01);
    cairo_line_to(cr, -s * 0.022, s * 0.01);
    cairo_close_path(cr);
    SetColour(cr, Colour::Hex(0x7a4a2a));
    cairo_fill(cr);
    cairo_move_to(cr, 0, -s * 0.002);
    cairo_line_to(cr, 0, -s * 0.06);
    cairo_line_to(cr, s * 0.025, -s * 0.006);
    cairo_close_path(cr);
    cairo_move_to(cr, -s * 0.003, -s * 0.05);
    cairo_line_to(cr, -s * 0.003, -s * 0.006);
    cairo_line_to(cr, -s * 0.02, -s * 0.006);
    cairo_close_path(cr);
    SetColour(cr, Colour::Hex(0xfdfaf0));
    cairo_fill(cr);
    cairo_restore(cr);

    // The beach: wet sand where the surf reaches, dry sand behind it, a line of foam at the water's edge.
    auto edgePath = [&](double offset) {
        cairo_move_to(cr, 0, s);
        for (int i = 0; i <= 128; ++i) {
            const double x = i / 128.0;
            cairo_line_to(cr, s * x, s * (Shoreline(x, phase) + offset));
        }
        cairo_line_to(cr, s, s);
        cairo_close_path(cr);
    };
    edgePath(0);
    SetColour(cr, Colour::Hex(0xd9bf8c));
    cairo_fill(cr);
    cairo_move_to(cr, 0, s);
    for (int i = 0; i <= 128; ++i) {
        const double x = i / 128.0;
        cairo_line_to(cr, s * x, s * (0.86 + 0.02 * std::sin(TwoPi * x * 0.9 + 2.0)));
    }
    cairo_line_to(cr, s, s);
    cairo_close_path(cr);
    SetSource(cr, Pattern::Linear(0, s * 0.84, 0, s, {{0, Colour::Hex(0xf0dcab)}, {1, Colour::Hex(0xe6cc92)}}));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int i = 0; i <= 128; ++i) {
        const double x = i / 128.0;
        cairo_line_to(cr, s * x, s * (Shoreline(x, phase) + 0.002 * std::sin(TwoPi * x * 9 + TwoPi * phase)));
    }
    SetColour(cr, Colour::Hex(0xffffff, 0.85));
    cairo_set_line_width(cr, s * 0.007);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace

void AddSeasideBackground(Catalogue& catalogue)
{
    AddBackgroundPicture(catalogue, "Seaside", "Still", Size, Size,
                         "beach scene, stretched to cover the screen; the band of sea Sea0 to Sea7 moves over it",
                         [](Image& image) { SeasideFrame(image, 0); });
    for (int frame = 0; frame < FrameCount; ++frame)
        AddBackgroundPicture(catalogue, "Seaside", "Sea" + std::to_string(frame), Size, BandRows,
                             "the moving band of the beach scene (rows " + std::to_string(BandTopRow) + " to "
                                 + std::to_string(BandTopRow + BandRows - 1) + " of Still), frame "
                                 + std::to_string(frame) + " of 0-7 for the sprite animator (loops; about 6 frames per second)",
                             [frame](Image& band) {
                                 Image whole(Size, Size);
                                 SeasideFrame(whole, frame);
                                 Canvas cr(band);
                                 PaintImage(cr, whole, 0, -BandTopRow);
                             });
    AddBackgroundIcon(catalogue, "Seaside", [](Image& image) { SeasideFrame(image, 0); });
}

} // namespace artgen
