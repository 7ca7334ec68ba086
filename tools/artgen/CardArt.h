#pragma once

#include "Cards.h"
#include "Catalogue.h"
#include "Paint.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace artgen {

// Every card texture is 200 x 280 pixels (2.0 x 2.8 world units at 100 pixels per unit).
inline constexpr int CardWidth = 200;
inline constexpr int CardHeight = 280;
inline constexpr double CardRadius = 14;

inline constexpr Colour CardEdge = Colour::Hex(0xaeb4bd);
inline constexpr Colour Paper = Colour::Hex(0xffffff);

// Ink of the suits: red and black, or with four colours one per suit (hearts red, diamonds blue,
// clubs green, spades black).
inline constexpr Colour RedInk = Colour::Hex(0xd3202f);
inline constexpr Colour BlackInk = Colour::Hex(0x1b1e23);
inline constexpr Colour BlueInk = Colour::Hex(0x1565d0);
inline constexpr Colour GreenInk = Colour::Hex(0x168a3a);
Colour SuitInk(Suit suit, bool fourColours);

// The card's rounded rectangle, shrunk by `inset` on every side.
void CardShape(cairo_t* cr, double inset = 0);

// Fills the card with its white paper (a faint shade toward the bottom).
void PaintPaper(cairo_t* cr);

// Makes everything outside the card's rounded rectangle transparent and draws its thin grey edge.
void FinishCard(Image& card);

// Registers the 52 faces of a face set as "CardFaces/<set>/<short name>".
void AddFaceSet(Catalogue& catalogue, const std::string& set, const std::string& purpose, bool needsDeck,
                std::function<void(Image&, const Inputs&, CardId)> draw);

} // namespace artgen
