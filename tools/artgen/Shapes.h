#pragma once

#include <cairo.h>

namespace artgen {

// Appends a circular arrow to the current path, for stroking with round caps: an arc of radius r
// about (cx, cy) from angle `from` to angle `to` (radians, clockwise on screen), and an arrowhead
// at its end whose sides are `head` long. Filling the head is left to the caller: it is a closed
// sub-path of its own, added by ArrowHeadPath.
void ArcArrowPath(cairo_t* cr, double cx, double cy, double r, double from, double to);
void ArrowHeadPath(cairo_t* cr, double cx, double cy, double r, double to, double head);

} // namespace artgen
