// The app icon: two cards on green felt, on a rounded square.
#include "CardArt.h"
#include "Fonts.h"
#include "Suits.h"
#include "UiArt.h"


namespace artgen {
namespace {

void CardAt(Image& image, double cx, double cy, double angle, double scale, const std::function<void(cairo_t*)>& paint)
{
    auto shape = [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 10);
        cairo_rotate(cr, angle);
        cairo_scale(cr, scale, scale);
        RoundedRect(cr, -CardWidth / 2.0, -CardHeight / 2.0, CardWidth, CardHeight, CardRadius);
        cairo_restore(cr);
    };
    const Image shadow = ShadowImage(image.Width(), image.Height(), shape, Black.WithAlpha(0.45), 12);
    Canvas cr(image);
    PaintImage(cr, shadow);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -CardWidth / 2.0, -CardHeight / 2.0);
    RoundedRect(cr, 0, 0, CardWidth, CardHeight, CardRadius);
    cairo_clip(cr);
    paint(cr);
}

void Icon(Image& image)
{
    const double s = image.Width();
    {
        Canvas cr(image);
        SetSource(cr, Pattern::Radial(s * 0.5, s * 0.4, 0, s * 0.75, {{0, Colour::Hex(0x33a05c)}, {1, Colour::Hex(0x136034)}}));
        cairo_paint(cr);
    }
    // A blue back behind, the ace of spades in front.
    CardAt(image, s * 0.4, s * 0.5, -0.22, 1.3, [](cairo_t* cr) {
        PaintPaper(cr);
        RoundedRect(cr, 12, 12, CardWidth - 24, CardHeight - 24, 8);
        SetSource(cr, Pattern::Linear(0, 0, 0, CardHeight, {{0, Colour::Hex(0x3b7de0)}, {1, Colour::Hex(0x1d4fa8)}}));
        cairo_fill(cr);
        SetColour(cr, White.WithAlpha(0.25));
        cairo_set_line_width(cr, 3);
        for (double d = -CardHeight; d < CardWidth; d += 22) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + CardHeight, CardHeight);
        }
        cairo_stroke(cr);
    });
    CardAt(image, s * 0.6, s * 0.52, 0.16, 1.3, [](cairo_t* cr) {
        PaintPaper(cr);
        TextPath(cr, Typeface::SansBold, "A", 22, 86, 66, Align::Left);
        SuitPath(cr, Suit::Spades, CardWidth / 2.0 + 8, CardHeight / 2.0 + 34, 120);
        SetColour(cr, BlackInk);
        cairo_fill(cr);
    });
    MaskBy(image, [s](cairo_t* cr) { RoundedRect(cr, 0, 0, s, s, s * 0.19); });
}

} // namespace

void AddAppIcon(Catalogue& catalogue)
{
    AddUiPicture(catalogue, "AppIcon", 512, 512, "App icon",
                 "the app icon (window icon; launcher icons are scaled from it)", std::nullopt, Icon);
}

} // namespace artgen
