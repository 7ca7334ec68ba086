#include "UiArt.h"

namespace artgen {

void AddUiPicture(Catalogue& catalogue, const std::string& path, int width, int height, const std::string& section,
                  const std::string& purpose, std::optional<NineSlice> nineSlice,
                  std::function<void(Image&)> draw)
{
    Picture picture;
    picture.path = path;
    picture.width = width;
    picture.height = height;
    picture.section = section;
    picture.purpose = purpose;
    picture.nineSlice = nineSlice;
    picture.draw = [draw](Image& image, const Inputs&) { draw(image); };
    catalogue.pictures.push_back(std::move(picture));
}

void AddUiDeckPicture(Catalogue& catalogue, const std::string& path, int width, int height, const std::string& section,
                      const std::string& purpose, std::function<void(Image&, const SvgDeck&)> draw)
{
    Picture picture;
    picture.path = path;
    picture.width = width;
    picture.height = height;
    picture.section = section;
    picture.purpose = purpose;
    picture.needsDeck = true;
    picture.draw = [draw](Image& image, const Inputs& inputs) { draw(image, *inputs.deck); };
    catalogue.pictures.push_back(std::move(picture));
}

void DrawCoin(cairo_t* cr, double cx, double cy, double radius)
{
    // Edge (the coin's thickness shows below), rim, inner face, star.
    Circle(cr, cx, cy + radius * 0.06, radius);
    SetColour(cr, Colour::Hex(0xb9770e));
    cairo_fill(cr);
    Circle(cr, cx, cy, radius * 0.97);
    SetSource(cr, Pattern::Linear(cx, cy - radius, cx, cy + radius,
                                  {{0, Colour::Hex(0xffe27a)}, {0.5, Colour::Hex(0xf7c234)}, {1, Colour::Hex(0xe49b12)}}));
    cairo_fill(cr);
    Circle(cr, cx, cy, radius * 0.74);
    SetSource(cr, Pattern::Linear(cx, cy - radius, cx, cy + radius,
                                  {{0, Colour::Hex(0xe9a31a)}, {1, Colour::Hex(0xffd65a)}}));
    cairo_fill(cr);
    Star(cr, cx, cy + radius * 0.04, radius * 0.48, radius * 0.2, 5);
    SetColour(cr, Colour::Hex(0xc98512));
    cairo_fill(cr);
    Star(cr, cx, cy - radius * 0.01, radius * 0.46, radius * 0.19, 5);
    SetSource(cr, Pattern::Linear(cx, cy - radius * 0.5, cx, cy + radius * 0.4,
                                  {{0, Colour::Hex(0xfff4c4)}, {1, Colour::Hex(0xffd24d)}}));
    cairo_fill(cr);
    // A glint on the rim.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.86, 3.5, 4.4);
    SetColour(cr, White.WithAlpha(0.7));
    cairo_set_line_width(cr, radius * 0.08);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void DrawTickBadge(cairo_t* cr, double cx, double cy, double radius)
{
    Circle(cr, cx, cy, radius);
    SetColour(cr, White);
    cairo_fill(cr);
    Circle(cr, cx, cy, radius * 0.86);
    SetSource(cr, Pattern::Linear(cx, cy - radius, cx, cy + radius,
                                  {{0, Colour::Hex(0x5fd37b)}, {1, Colour::Hex(0x249a46)}}));
    cairo_fill(cr);
    cairo_move_to(cr, cx - radius * 0.42, cy + radius * 0.02);
    cairo_line_to(cr, cx - radius * 0.12, cy + radius * 0.32);
    cairo_line_to(cr, cx + radius * 0.45, cy - radius * 0.3);
    SetColour(cr, White);
    cairo_set_line_width(cr, radius * 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

} // namespace artgen
