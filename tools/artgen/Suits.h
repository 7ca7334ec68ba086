#pragma once

#include "Cards.h"

#include <cairo.h>

namespace artgen {

// Width of a suit symbol for a height of 1.
double SuitAspect(Suit suit);

// Appends the outline of a suit symbol `height` tall, centred on (cx, cy), to the current path.
// Upside down when `flipped` (the lower half of a card).
void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double height, bool flipped = false);

} // namespace artgen
