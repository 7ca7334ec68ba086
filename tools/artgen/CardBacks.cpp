// The card backs: two tints of the svg-cards back and three patterns of our own, all framed by the same
// white border so that any back sits well with any face set.
#include "CardArt.h"
#include "Noise.h"
#include "SvgDeck.h"

#include <cmath>

namespace artgen {
namespace {

constexpr double Border = 9;           // white paper around the printed panel
constexpr double PanelRadius = CardRadius - Border + 3;
constexpr double PanelX = Border;
constexpr double PanelY = Border;
constexpr double PanelW = CardWidth - 2 * Border;
constexpr double PanelH = CardHeight - 2 * Border;

void PanelShape(cairo_t* cr, double inset = 0)
{
    RoundedRect(cr, PanelX + inset, PanelY + inset, PanelW - 2 * inset, PanelH - 2 * inset, PanelRadius - inset / 2);
}

// A thin light line just inside the panel, like the printed frame of a real back.
void PanelFrame(cairo_t* cr, Colour colour)
{
    PanelShape(cr, 6);
    SetColour(cr, colour);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void ClassicBack(Image& image, const Inputs& inputs, const char* fill)
{
    Canvas cr(image);
    PaintPaper(cr);
    cairo_translate(cr, 4, 4);
    inputs.deck->RenderBack(cr, fill, CardWidth - 8, CardHeight - 8);
}

void GreenLattice(Image& image, const Inputs&)
{
    Canvas cr(image);
    PaintPaper(cr);
    PanelShape(cr);
    SetSource(cr, Pattern::Radial(CardWidth / 2, CardHeight / 2, 10, 170,
                                  {{0, Colour::Hex(0x1f8a55)}, {1, Colour::Hex(0x0e5a36)}}));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // A trellis of crossing double lines, symmetric about the centre, with a gold stud where they meet.
    constexpr double step = 26;
    const double cx = CardWidth / 2;
    const double cy = CardHeight / 2;
    cairo_set_line_width(cr, 2.2);
    SetColour(cr, Colour::Hex(0xe8f5ec, 0.5));
    for (int k = -12; k <= 12; ++k) {
        for (double offset : {-2.8, 2.8}) {
            const double rising = cx + cy + k * step + offset; // x + y = rising
            const double falling = cx - cy + k * step + offset; // x - y = falling
            cairo_move_to(cr, rising, 0);
            cairo_line_to(cr, rising - CardHeight, CardHeight);
            cairo_move_to(cr, falling, 0);
            cairo_line_to(cr, falling + CardHeight, CardHeight);
        }
    }
    cairo_stroke(cr);
    for (int k = -12; k <= 12; ++k)
        for (int j = -12; j <= 12; ++j)
            Circle(cr, cx + (k + j) * step / 2, cy + (j - k) * step / 2, 2.6);
    SetColour(cr, Colour::Hex(0xf3d27a));
    cairo_fill(cr);
    cairo_restore(cr);
    PanelFrame(cr, Colour::Hex(0xffffff, 0.85));
}

void NavyWaves(Image& image, const Inputs&)
{
    Canvas cr(image);
    PaintPaper(cr);
    PanelShape(cr);
    SetSource(cr, Pattern::Linear(0, PanelY, 0, PanelY + PanelH,
                                  {{0, Colour::Hex(0x1d3b7a)}, {1, Colour::Hex(0x0f2150)}}));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Overlapping fans of concentric arcs, row after row, each row half a fan to the side.
    constexpr double radius = 20;
    constexpr double rowStep = radius * 0.5;
    int row = 0;
    for (double y = PanelY - radius; y < CardHeight + 2 * radius; y += rowStep, ++row) {
        const double shift = row % 2 == 0 ? 0 : radius;
        for (double x = -2 * radius + shift; x < CardWidth + 2 * radius; x += 2 * radius) {
            Circle(cr, x, y, radius);
            SetColour(cr, Colour::Hex(0x163070));
            cairo_fill(cr);
            for (double r = radius - 2.5; r > 2; r -= 5) {
                Circle(cr, x, y, r);
                SetColour(cr, Colour::Hex(0x9fc0ff, 0.22 + 0.5 * r / radius));
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);
    PanelFrame(cr, Colour::Hex(0xdbe6ff, 0.85));
}

void PurpleStars(Image& image, const Inputs&)
{
    Canvas cr(image);
    PaintPaper(cr);
    PanelShape(cr);
    SetSource(cr, Pattern::Radial(CardWidth / 2, CardHeight / 2, 8, 180,
                                  {{0, Colour::Hex(0x7a3fc4)}, {1, Colour::Hex(0x3d1670)}}));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // A field of small stars on a grid jittered by a fixed seed, clear of the central emblem.
    Rng rng(0x5ea75);
    for (double y = PanelY + 6; y < PanelY + PanelH; y += 19) {
        for (double x = PanelX + 6; x < PanelX + PanelW; x += 19) {
            const double sx = x + rng.Range(0.0, 13.0);
            const double sy = y + rng.Range(0.0, 13.0);
            const double size = rng.Range(1.6, 3.6);
            if (std::hypot(sx - CardWidth / 2, sy - CardHeight / 2) < 48)
                continue;
            Star(cr, sx, sy, size * 1.8, size * 0.75, 4, rng.Range(0.0, 0.6));
            SetColour(cr, Colour::Hex(0xffe9a8, rng.Range(0.45, 0.95)));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // The emblem: a gold star inside a double ring.
    const double cx = CardWidth / 2;
    const double cy = CardHeight / 2;
    Circle(cr, cx, cy, 38);
    SetColour(cr, Colour::Hex(0x2e0f57, 0.6));
    cairo_fill(cr);
    Circle(cr, cx, cy, 38);
    Circle(cr, cx, cy, 33);
    SetColour(cr, Colour::Hex(0xf3d27a));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    Star(cr, cx, cy, 27, 11, 5);
    SetSource(cr, Pattern::Linear(cx, cy - 27, cx, cy + 22, {{0, Colour::Hex(0xffeeb0)}, {1, Colour::Hex(0xe0a93a)}}));
    cairo_fill(cr);
    PanelFrame(cr, Colour::Hex(0xf3d27a, 0.8));
}

void AddBack(Catalogue& catalogue, const std::string& name, const std::string& purpose, bool needsDeck,
             std::function<void(Image&, const Inputs&)> draw)
{
    Picture picture;
    picture.path = "CardBacks/" + name;
    picture.width = CardWidth;
    picture.height = CardHeight;
    picture.section = "Card backs and blob";
    picture.purpose = purpose;
    picture.needsDeck = needsDeck;
    picture.draw = [draw](Image& image, const Inputs& inputs) {
        draw(image, inputs);
        FinishCard(image);
    };
    catalogue.pictures.push_back(std::move(picture));
}

} // namespace

void AddCardBacks(Catalogue& catalogue)
{
    AddBack(catalogue, "BlueClassic", "the svg-cards back in blue (the default back); also its shop icon", true,
            [](Image& image, const Inputs& inputs) { ClassicBack(image, inputs, SvgDeck::BlueBack); });
    AddBack(catalogue, "RedClassic", "the svg-cards back in red; also its shop icon", true,
            [](Image& image, const Inputs& inputs) { ClassicBack(image, inputs, SvgDeck::RedBack); });
    AddBack(catalogue, "GreenLattice", "green back with a white trellis and gold studs; also its shop icon", false,
            GreenLattice);
    AddBack(catalogue, "NavyWaves", "navy back with overlapping wave fans; also its shop icon", false, NavyWaves);
    AddBack(catalogue, "PurpleStars", "purple back with a field of stars and a gold star emblem; also its shop icon",
            false, PurpleStars);
}

} // namespace artgen
