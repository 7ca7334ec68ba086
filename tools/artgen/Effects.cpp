// Particles: the spark that runs around a foundation when an ace lands, and a soft dot for the
// daily bonus firework.
#include "UiArt.h"

namespace artgen {
namespace {

void Spark(Image& image)
{
    const double s = image.Width();
    const double c = s / 2;
    Canvas cr(image);
    SetSource(cr, Pattern::Radial(c, c, 0, c, {{0, Colour::Hex(0xfff3b0, 0.9)}, {0.3, Colour::Hex(0xffd24a, 0.35)},
                                               {1, Colour::Hex(0xffd24a, 0)}}));
    cairo_paint(cr);
    Star(cr, c, c, c * 0.95, c * 0.13, 4);
    SetSource(cr, Pattern::Radial(c, c, 0, c, {{0, White}, {0.5, Colour::Hex(0xfff6c8, 0.9)}, {1, Colour::Hex(0xfff6c8, 0)}}));
    cairo_fill(cr);
}

void Dot(Image& image)
{
    const double c = image.Width() / 2.0;
    Canvas cr(image);
    SetSource(cr, Pattern::Radial(c, c, 0, c, {{0, White}, {0.45, White.WithAlpha(0.8)}, {1, White.WithAlpha(0)}}));
    cairo_paint(cr);
}

} // namespace

void AddEffects(Catalogue& catalogue)
{
    AddUiPicture(catalogue, "Effects/Spark", 64, 64, "Effects",
                 "spark particle of the foundation effect (warm white four-point star with a glow)", std::nullopt,
                 Spark);
    AddUiPicture(catalogue, "Effects/Dot", 32, 32, "Effects",
                 "soft white dot particle, tinted by the particle colour (daily bonus firework)", std::nullopt, Dot);
}

} // namespace artgen
