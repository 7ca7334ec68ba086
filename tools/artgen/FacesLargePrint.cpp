// "LargePrint": faces for small screens. The top strip, the part of a card that stays visible in a
// column, holds a rank and a suit as large as the card allows, readable at a card width of 30 pixels;
// below them a large suit, or a window onto the court figure of svg-cards.
#include "CardArt.h"
#include "Fonts.h"
#include "Suits.h"
#include "SvgDeck.h"

#include <string>

namespace artgen {
namespace {

constexpr double Margin = 13;
constexpr double RankCapHeight = 76;
constexpr double RankMaxWidth = 104;
constexpr double StripBottom = Margin + RankCapHeight; // baseline of the rank
constexpr double SuitHeight = 66;
constexpr double WindowTop = 110;
constexpr double WindowBottom = CardHeight - Margin;

void DrawIndex(cairo_t* cr, CardId card, Colour ink)
{
    // The wide bold face keeps J and Q distinct from I and O at small sizes; only "10" needs the
    // condensed one to fit beside the suit.
    const std::string label = RankLabel(card.rank);
    const Typeface face = label.size() > 1 ? Typeface::SansCondensedBold : Typeface::SansBold;
    // J and Q are fitted between the capital line and the baseline, hook and tail included.
    TextPathWithin(cr, face, label, Margin - 1, StripBottom, RankCapHeight, Align::Left, RankMaxWidth);
    const double suitWidth = SuitHeight * SuitAspect(card.suit);
    SuitPath(cr, card.suit, CardWidth - Margin - suitWidth / 2, Margin + RankCapHeight / 2, SuitHeight);
    SetColour(cr, ink);
    cairo_fill(cr);
}

void DrawCourtWindow(cairo_t* cr, const SvgDeck& deck, CardId card, Colour ink)
{
    const double x = Margin;
    const double w = CardWidth - 2 * Margin;
    const double h = WindowBottom - WindowTop;
    RoundedRect(cr, x, WindowTop, w, h, 10);
    SetColour(cr, ink.WithAlpha(0.07));
    cairo_fill(cr);
    // The upper half of the figure (crown to sash), as wide as the window allows.
    const double frameHeight = 2 * h * 0.98;
    const double frameWidth = frameHeight * SvgDeck::FigureAspect;
    cairo_save(cr);
    RoundedRect(cr, x, WindowTop, w, h, 10);
    cairo_clip(cr);
    deck.RenderFigure(cr, card, {x, WindowTop, w, h, (CardWidth - frameWidth) / 2, WindowTop - 2, frameWidth});
    cairo_restore(cr);
    RoundedRect(cr, x + 1, WindowTop + 1, w - 2, h - 2, 9);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawFace(Image& image, const Inputs& inputs, CardId card)
{
    Canvas cr(image);
    PaintPaper(cr);
    const Colour ink = SuitInk(card.suit, false);
    DrawIndex(cr, card, ink);
    if (IsCourt(card.rank)) {
        DrawCourtWindow(cr, *inputs.deck, card, ink);
        return;
    }
    const double height = card.rank == Ace ? 128 : 104;
    SuitPath(cr, card.suit, CardWidth / 2, (WindowTop + WindowBottom) / 2 + 2, height);
    SetColour(cr, ink);
    cairo_fill(cr);
}

} // namespace

void AddLargePrintFaces(Catalogue& catalogue)
{
    AddFaceSet(catalogue, "LargePrint",
               "large-index faces for small screens: rank and suit fill the top strip, readable at 30 px card width",
               true, DrawFace);
}

} // namespace artgen
