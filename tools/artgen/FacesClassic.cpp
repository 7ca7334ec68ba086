// The default face set: the svg-cards deck as it is drawn, on our card shape.
#include "CardArt.h"
#include "SvgDeck.h"

namespace artgen {

namespace {
constexpr double Inset = 4;
} // namespace

void AddClassicFaces(Catalogue& catalogue)
{
    AddFaceSet(catalogue, "Classic", "the classic French deck of svg-cards (the default face set)", true,
               [](Image& image, const Inputs& inputs, CardId card) {
                   Canvas cr(image);
                   PaintPaper(cr);
                   // A few pixels of our paper around the deck's drawing keep its indices clear of
                   // the rounded corners.
                   cairo_translate(cr, Inset, Inset);
                   inputs.deck->RenderCard(cr, card, CardWidth - 2 * Inset, CardHeight - 2 * Inset);
               });
}

} // namespace artgen
