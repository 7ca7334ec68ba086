#include "ContactSheet.h"

#include "Fonts.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace artgen {
namespace {

constexpr int SheetWidth = 2600;
constexpr int Margin = 32;
constexpr int Gap = 18;
constexpr int HeadingHeight = 56;
constexpr int LabelHeight = 34;
constexpr double MaxTileWidth = 640;
constexpr double MaxTileHeight = 320;

struct Tile {
    DrawnPicture drawn;
    double scale;
    double x, y, w, h; // the picture's place on the sheet
};

struct Heading {
    std::string text;
    double y;
};

double ScaleFor(const Picture& picture)
{
    return std::min({1.0, MaxTileWidth / picture.width, MaxTileHeight / picture.height});
}

void Checkerboard(cairo_t* cr, double x, double y, double w, double h, bool felt)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, felt ? Colour::Hex(0x1d6b3c) : Colour::Hex(0x3b4049));
    cairo_paint(cr);
    SetColour(cr, felt ? Colour::Hex(0x227544) : Colour::Hex(0x464c56));
    constexpr double cell = 12;
    for (int row = 0; row * cell < h; ++row)
        for (int col = row % 2; col * cell < w; col += 2)
            cairo_rectangle(cr, x + col * cell, y + row * cell, cell, cell);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

Image ContactSheet(const std::vector<DrawnPicture>& pictures)
{
    std::vector<Tile> tiles;
    std::vector<Heading> headings;
    double y = Margin;
    double x = Margin;
    double rowHeight = 0;
    std::string section;
    for (const DrawnPicture& drawn : pictures) {
        const Picture& picture = *drawn.picture;
        if (picture.section != section) {
            section = picture.section;
            y += rowHeight + (headings.empty() ? 0 : Gap);
            headings.push_back({section, y});
            y += HeadingHeight;
            x = Margin;
            rowHeight = 0;
        }
        const double scale = ScaleFor(picture);
        const double w = std::round(picture.width * scale);
        const double h = std::round(picture.height * scale);
        const double tileWidth = std::max(w, 150.0);
        if (x + tileWidth > SheetWidth - Margin && x > Margin) {
            y += rowHeight + Gap;
            x = Margin;
            rowHeight = 0;
        }
        tiles.push_back({drawn, scale, x, y, w, h});
        x += tileWidth + Gap;
        rowHeight = std::max(rowHeight, h + LabelHeight);
    }
    const int height = static_cast<int>(y + rowHeight + Margin);

    Image sheet(SheetWidth, height);
    Canvas cr(sheet);
    SetColour(cr, Colour::Hex(0x23272e));
    cairo_paint(cr);
    for (const Heading& heading : headings) {
        TextPath(cr, Typeface::SansBold, heading.text, Margin, heading.y + 34, 24, Align::Left);
        SetColour(cr, Colour::Hex(0xf2f2f2));
        cairo_fill(cr);
    }
    for (const Tile& tile : tiles) {
        const Picture& picture = *tile.drawn.picture;
        Checkerboard(cr, tile.x, tile.y, tile.w, tile.h, picture.sheetOnFelt);
        cairo_save(cr);
        cairo_translate(cr, tile.x, tile.y);
        cairo_scale(cr, tile.scale, tile.scale);
        cairo_set_source_surface(cr, tile.drawn.image->Surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        const size_t slash = picture.path.find('/');
        const std::string name = slash == std::string::npos ? picture.path : picture.path.substr(slash + 1);
        const std::string size = std::to_string(picture.width) + "x" + std::to_string(picture.height);
        TextPath(cr, Typeface::SansBold, name, tile.x, tile.y + tile.h + 15, 9, Align::Left, 260);
        TextPath(cr, Typeface::SansBold, size, tile.x, tile.y + tile.h + 29, 8, Align::Left);
        SetColour(cr, Colour::Hex(0xc9ced6));
        cairo_fill(cr);
    }
    return sheet;
}

} // namespace artgen
