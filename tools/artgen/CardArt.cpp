#include "CardArt.h"

namespace artgen {

Colour SuitInk(Suit suit, bool fourColours)
{
    switch (suit) {
    case Suit::Hearts:
        return RedInk;
    case Suit::Diamonds:
        return fourColours ? BlueInk : RedInk;
    case Suit::Spades:
        return BlackInk;
    case Suit::Clubs:
        return fourColours ? GreenInk : BlackInk;
    }
    return BlackInk;
}

void CardShape(cairo_t* cr, double inset)
{
    RoundedRect(cr, inset, inset, CardWidth - 2 * inset, CardHeight - 2 * inset, CardRadius - inset);
}

void PaintPaper(cairo_t* cr)
{
    CardShape(cr);
    SetSource(cr, Pattern::Linear(0, 0, 0, CardHeight, {{0, Paper}, {0.75, Paper}, {1, Colour::Hex(0xf6f7f9)}}));
    cairo_fill(cr);
}

void FinishCard(Image& card)
{
    MaskBy(card, [](cairo_t* cr) { CardShape(cr); });
    Canvas cr(card);
    CardShape(cr, 0.75);
    SetColour(cr, CardEdge);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void AddFaceSet(Catalogue& catalogue, const std::string& set, const std::string& purpose, bool needsDeck,
                std::function<void(Image&, const Inputs&, CardId)> draw)
{
    for (CardId card : AllCards()) {
        Picture picture;
        picture.path = "CardFaces/" + set + "/" + ShortName(card);
        picture.width = CardWidth;
        picture.height = CardHeight;
        picture.section = "Card faces";
        picture.purpose = purpose;
        picture.needsDeck = needsDeck;
        picture.manifestRow = "CardFaces/" + set + "/<card>";
        // The sheet shows each rank once, the suits taking turns; the King of Hearts is among them.
        picture.onContactSheet = static_cast<int>(card.suit) == card.rank % 4;
        picture.draw = [draw, card](Image& image, const Inputs& inputs) {
            draw(image, inputs, card);
            FinishCard(image);
        };
        catalogue.pictures.push_back(std::move(picture));
    }
}

} // namespace artgen
