#include "Shapes.h"

#include <cmath>

namespace artgen {

void ArcArrowPath(cairo_t* cr, double cx, double cy, double r, double from, double to)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, from, to);
}

void ArrowHeadPath(cairo_t* cr, double cx, double cy, double r, double to, double head)
{
    // The tip lies ahead of the arc's end along its tangent; the base straddles the arc.
    const double ex = cx + r * std::cos(to);
    const double ey = cy + r * std::sin(to);
    const double tx = -std::sin(to); // clockwise tangent
    const double ty = std::cos(to);
    const double nx = std::cos(to); // outward normal
    const double ny = std::sin(to);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, ex + tx * head * 0.9, ey + ty * head * 0.9);
    cairo_line_to(cr, ex + nx * head * 0.6, ey + ny * head * 0.6);
    cairo_line_to(cr, ex - nx * head * 0.6, ey - ny * head * 0.6);
    cairo_close_path(cr);
}

} // namespace artgen
