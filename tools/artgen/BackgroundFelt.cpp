// "Felt": the plain green card table, the default background.
#include "Backgrounds.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

// Green baize: lighter in the middle, darker toward the edges, with fine fibres and faint mottling.
// Drawn to any square size; the texture scales with it. The table shows it at 768 x 768, stretched to
// cover the screen: its soft light and fibres look the same as at 1024, in 2.25 MB of memory instead of 4.
void Felt(Image& image)
{
    const double size = image.Width();
    {
        Canvas cr(image);
        SetSource(cr, Pattern::Radial(size * 0.5, size * 0.45, 0, size * 0.75,
                                      {{0, Colour::Hex(0x2b8a4f)}, {0.55, Colour::Hex(0x1f7440)}, {1, Colour::Hex(0x12502b)}}));
        cairo_paint(cr);
    }
    Rng grain(0xfe17);
    const double mottleScale = 9.0 / size;
    ShadePixels(image, [&](int x, int y) {
        const double fibre = (grain.Value() - 0.5) * 0.07;
        const double mottle = (FractalNoise(x * mottleScale, y * mottleScale, 3, 11) - 0.5) * 0.08;
        return 1.0 + fibre + mottle;
    });
}

} // namespace

void AddFeltBackground(Catalogue& catalogue)
{
    AddBackgroundPicture(catalogue, "Felt", "Felt", 768, 768,
                         "green felt, stretched to cover the screen behind the table (the default background)",
                         Felt);
    AddBackgroundIcon(catalogue, "Felt", Felt);
}

} // namespace artgen
