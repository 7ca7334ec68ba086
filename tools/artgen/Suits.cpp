#include "Suits.h"

#include "Paint.h"

namespace artgen {
namespace {

// The symbols are drawn in a box one unit tall centred on the origin, every sub-path clockwise so that
// the club's lobes and stem fill as one shape.

void Heart(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.30);
    cairo_curve_to(cr, 0.03, -0.45, 0.17, -0.52, 0.29, -0.50);
    cairo_curve_to(cr, 0.43, -0.48, 0.52, -0.36, 0.51, -0.20);
    cairo_curve_to(cr, 0.49, 0.07, 0.17, 0.29, 0, 0.50);
    cairo_curve_to(cr, -0.17, 0.29, -0.49, 0.07, -0.51, -0.20);
    cairo_curve_to(cr, -0.52, -0.36, -0.43, -0.48, -0.29, -0.50);
    cairo_curve_to(cr, -0.17, -0.52, -0.03, -0.45, 0, -0.30);
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.31, 0.25, -0.15, 0.39, 0);
    cairo_curve_to(cr, 0.25, 0.15, 0.12, 0.31, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.31, -0.25, 0.15, -0.39, 0);
    cairo_curve_to(cr, -0.25, -0.15, -0.12, -0.31, 0, -0.5);
    cairo_close_path(cr);
}

// The flared foot under a spade and a club.
void Stem(cairo_t* cr, double topY)
{
    cairo_move_to(cr, 0.035, topY);
    cairo_curve_to(cr, 0.04, 0.30, 0.11, 0.43, 0.23, 0.50);
    cairo_line_to(cr, -0.23, 0.50);
    cairo_curve_to(cr, -0.11, 0.43, -0.04, 0.30, -0.035, topY);
    cairo_close_path(cr);
}

void Spade(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.10, -0.35, 0.45, -0.17, 0.46, 0.07);
    cairo_curve_to(cr, 0.47, 0.26, 0.31, 0.34, 0.19, 0.33);
    cairo_curve_to(cr, 0.11, 0.32, 0.05, 0.27, 0.02, 0.20);
    cairo_line_to(cr, -0.02, 0.20);
    cairo_curve_to(cr, -0.05, 0.27, -0.11, 0.32, -0.19, 0.33);
    cairo_curve_to(cr, -0.31, 0.34, -0.47, 0.26, -0.46, 0.07);
    cairo_curve_to(cr, -0.45, -0.17, -0.10, -0.35, 0, -0.5);
    cairo_close_path(cr);
    Stem(cr, 0.10);
}

void Club(cairo_t* cr)
{
    constexpr double r = 0.218;
    Circle(cr, 0, -0.5 + r, r);
    Circle(cr, -0.248, 0.075, r);
    Circle(cr, 0.248, 0.075, r);
    Circle(cr, 0, 0.01, 0.16);
    Stem(cr, 0.02);
}

} // namespace

double SuitAspect(Suit suit)
{
    switch (suit) {
    case Suit::Hearts:
        return 1.02;
    case Suit::Diamonds:
        return 0.78;
    case Suit::Spades:
        return 0.92;
    case Suit::Clubs:
        return 0.93;
    }
    return 1.0;
}

void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double height, bool flipped)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, height, flipped ? -height : height);
    switch (suit) {
    case Suit::Hearts:
        Heart(cr);
        break;
    case Suit::Diamonds:
        Diamond(cr);
        break;
    case Suit::Spades:
        Spade(cr);
        break;
    case Suit::Clubs:
        Club(cr);
        break;
    }
    cairo_restore(cr);
}

} // namespace artgen
