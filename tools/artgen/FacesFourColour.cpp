// "FourColour": each suit in its own colour (hearts red, diamonds blue, clubs green, spades black) for
// players who mix up suits of one colour. A classic layout: corner indices, pips in the usual places,
// the svg-cards court figures framed in the middle.
#include "CardArt.h"
#include "Fonts.h"
#include "Suits.h"
#include "SvgDeck.h"

#include <array>
#include <vector>

namespace artgen {
namespace {

constexpr double IndexX = 24;        // centre line of the corner index
constexpr double IndexTop = 13;
constexpr double RankCapHeight = 34;
constexpr double RankMaxWidth = 32;
constexpr double IndexSuitHeight = 25;
constexpr double PipHeight = 35;
constexpr double PipLeft = 65;       // centres of the pip columns
constexpr double PipRight = CardWidth - PipLeft;
constexpr double PipTop = 42;        // centres of the top and bottom pip rows
constexpr double PipBottom = CardHeight - PipTop;

struct Pip {
    double column; // 0 left, 0.5 centre, 1 right
    double row;    // 0 top ... 1 bottom
};

// The usual arrangement of the pips of the ranks 2 to 10.
std::vector<Pip> PipLayout(int rank)
{
    const std::vector<Pip> corners{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const std::vector<Pip> sides{{0, 0.5}, {1, 0.5}};
    const std::vector<Pip> thirds{{0, 1.0 / 3}, {1, 1.0 / 3}, {0, 2.0 / 3}, {1, 2.0 / 3}};
    auto join = [](std::vector<Pip> a, const std::vector<Pip>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    switch (rank + 1) {
    case 2:
        return {{0.5, 0}, {0.5, 1}};
    case 3:
        return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4:
        return corners;
    case 5:
        return join(corners, {{0.5, 0.5}});
    case 6:
        return join(corners, sides);
    case 7:
        return join(join(corners, sides), {{0.5, 0.25}});
    case 8:
        return join(join(corners, sides), {{0.5, 0.25}, {0.5, 0.75}});
    case 9:
        return join(join(corners, thirds), {{0.5, 0.5}});
    case 10:
        return join(join(corners, thirds), {{0.5, 1.0 / 6}, {0.5, 5.0 / 6}});
    default:
        return {};
    }
}

void DrawCornerIndex(cairo_t* cr, CardId card)
{
    TextPath(cr, Typeface::SansCondensedBold, RankLabel(card.rank), IndexX, IndexTop + RankCapHeight, RankCapHeight,
             Align::Centre, RankMaxWidth);
    SuitPath(cr, card.suit, IndexX, IndexTop + RankCapHeight + 8 + IndexSuitHeight / 2, IndexSuitHeight);
}

void DrawCourt(cairo_t* cr, const SvgDeck& deck, CardId card, Colour ink)
{
    constexpr double x = 44;
    constexpr double y = 16;
    constexpr double w = CardWidth - 2 * x;
    constexpr double h = CardHeight - 2 * y;
    RoundedRect(cr, x, y, w, h, 8);
    SetColour(cr, ink.WithAlpha(0.07));
    cairo_fill(cr);
    // The whole figure, a little wider than the window so that its arms reach the frame.
    const double frameWidth = w * 1.2;
    const double frameHeight = frameWidth / SvgDeck::FigureAspect;
    deck.RenderFigure(cr, card, {x, y, w, h, (CardWidth - frameWidth) / 2, (CardHeight - frameHeight) / 2, frameWidth});
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, 7);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawFace(Image& image, const Inputs& inputs, CardId card)
{
    Canvas cr(image);
    PaintPaper(cr);
    const Colour ink = SuitInk(card.suit, true);
    if (IsCourt(card.rank)) {
        DrawCourt(cr, *inputs.deck, card, ink);
    } else if (card.rank == Ace) {
        SuitPath(cr, card.suit, CardWidth / 2, CardHeight / 2, 92);
    } else {
        for (const Pip& pip : PipLayout(card.rank)) {
            const double cx = PipLeft + (PipRight - PipLeft) * pip.column;
            const double cy = PipTop + (PipBottom - PipTop) * pip.row;
            // Pips below the middle stand upside down, as on a printed card.
            SuitPath(cr, card.suit, cx, cy, PipHeight, pip.row > 0.5);
        }
    }
    DrawCornerIndex(cr, card);
    cairo_save(cr);
    cairo_translate(cr, CardWidth, CardHeight);
    cairo_rotate(cr, 3.14159265358979323846);
    DrawCornerIndex(cr, card);
    cairo_restore(cr);
    SetColour(cr, ink);
    cairo_fill(cr);
}

} // namespace

void AddFourColourFaces(Catalogue& catalogue)
{
    AddFaceSet(catalogue, "FourColour",
               "four-colour faces: hearts red, diamonds blue, clubs green, spades black; corner indices", true,
               DrawFace);
}

} // namespace artgen
