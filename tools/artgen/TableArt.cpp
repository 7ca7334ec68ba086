// The art of the table itself: the blob shadow under every card, the outlines of empty piles and
// the stock's turn-over mark.
#include "CardArt.h"
#include "Fonts.h"
#include "Shapes.h"
#include "Suits.h"

#include <numbers>

namespace artgen {
namespace {

constexpr double Pi = std::numbers::pi;

// The blob: a soft dark rounded rectangle. A card view draws it under the card scaled by 1.1 (so it is
// 220 x 308 px against the card's 200 x 280) and a few pixels lower: the shadow then starts at the
// card's edge and fades out about 10 px beyond it.
void Blob(Image& image, const Inputs&)
{
    const double insetX = 10;
    const double insetY = 13;
    const Image shadow = ShadowImage(
        CardWidth, CardHeight,
        [&](cairo_t* cr) {
            RoundedRect(cr, insetX, insetY, CardWidth - 2 * insetX, CardHeight - 2 * insetY, CardRadius);
        },
        Black.WithAlpha(0.42), 4.2);
    Canvas cr(image);
    PaintImage(cr, shadow);
}

// An empty place on the table: a translucent white rounded card with a light rim, so that it shows on
// every background.
void PlaceOutline(cairo_t* cr)
{
    CardShape(cr, 1.5);
    SetColour(cr, White.WithAlpha(0.10));
    cairo_fill_preserve(cr);
    SetColour(cr, White.WithAlpha(0.50));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void FoundationOutline(Image& image, Suit suit)
{
    Canvas cr(image);
    PlaceOutline(cr);
    SuitPath(cr, suit, CardWidth / 2, CardHeight / 2, 84);
    SetColour(cr, White.WithAlpha(0.38));
    cairo_fill(cr);
}

void ColumnOutline(Image& image, const Inputs&)
{
    Canvas cr(image);
    PlaceOutline(cr);
    TextPath(cr, Typeface::SansBold, "K", CardWidth / 2, CardHeight / 2 + 36, 72, Align::Centre);
    SetColour(cr, White.WithAlpha(0.30));
    cairo_fill(cr);
}

void TurnOverMark(cairo_t* cr, double cx, double cy, double r, Colour colour)
{
    const double width = r * 0.26;
    const double from = -Pi * 0.35;
    const double to = Pi * 1.28;
    ArcArrowPath(cr, cx, cy, r, from, to);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    ArrowHeadPath(cr, cx, cy, r, to, width * 2.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width * 0.35);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void StockOutline(Image& image, const Inputs&)
{
    // The mark is drawn opaque on a layer of its own and laid on translucently, so that the arrow's
    // head and shaft do not show where they overlap.
    Image mark(CardWidth, CardHeight);
    {
        Canvas cr(mark);
        TurnOverMark(cr, CardWidth / 2, CardHeight / 2, 40, White);
    }
    Canvas cr(image);
    PlaceOutline(cr);
    PaintImage(cr, mark, 0, 0, 0.6);
}

void TurnOverMarkPicture(Image& image, const Inputs&)
{
    Canvas cr(image);
    TurnOverMark(cr, 64, 64, 40, White);
}

Picture Make(const std::string& path, int w, int h, const std::string& section, const std::string& purpose,
             std::function<void(Image&, const Inputs&)> draw)
{
    Picture picture;
    picture.path = path;
    picture.width = w;
    picture.height = h;
    picture.section = section;
    picture.purpose = purpose;
    picture.draw = std::move(draw);
    picture.sheetOnFelt = path.rfind("Table/", 0) == 0;
    return picture;
}

} // namespace

void AddTableArt(Catalogue& catalogue)
{
    catalogue.pictures.push_back(Make("CardBlob", CardWidth, CardHeight, "Card backs and blob",
                                      "soft shadow drawn under every card (scale 1.1, about 0.04 units lower)",
                                      Blob));
    // Each foundation holds one suit: foundation id = 3 - suit value.
    const struct {
        Suit suit;
        const char* name;
    } foundations[] = {{Suit::Hearts, "Hearts"}, {Suit::Diamonds, "Diamonds"}, {Suit::Spades, "Spades"},
                       {Suit::Clubs, "Clubs"}};
    for (const auto& foundation : foundations)
        catalogue.pictures.push_back(Make(std::string("Table/Foundation") + foundation.name, CardWidth, CardHeight,
                                          "Table",
                                          "empty foundation " + std::to_string(3 - static_cast<int>(foundation.suit)) +
                                              " (" + foundation.name + "): white, translucent, with its suit",
                                          [suit = foundation.suit](Image& image, const Inputs&) {
                                              FoundationOutline(image, suit);
                                          }));
    catalogue.pictures.push_back(Make("Table/ColumnOutline", CardWidth, CardHeight, "Table",
                                      "empty tableau column (white, translucent; a faint K)", ColumnOutline));
    catalogue.pictures.push_back(Make("Table/StockOutline", CardWidth, CardHeight, "Table",
                                      "empty stock with the turn-over mark: tap to turn the waste over",
                                      StockOutline));
    catalogue.pictures.push_back(Make("Table/TurnOverMark", 128, 128, "Table",
                                      "the turn-over mark alone (white circular arrow), for tinting", TurnOverMarkPicture));
}

} // namespace artgen
