#pragma once

#include <cairo.h>

#include <string_view>

namespace artgen {

// The faces the art uses, found through fontconfig (DejaVu on a Debian system).
enum class Typeface { SansBold, SansCondensedBold, SerifBold, SerifCondensedBold };

// The cairo face of a typeface; matched once, shared by every thread for the life of the process.
// Throws when fontconfig finds no font at all.
cairo_font_face_t* FontFace(Typeface typeface);

enum class Align { Left, Centre, Right };

// Appends the outline of `text` to the current path: capital letters `capHeight` tall, standing on
// `baseline`, the ink's left edge, centre or right edge at x. A text wider than `maxWidth` (when above
// zero) is narrowed to fit, as card indices squeeze a "10".
void TextPath(cairo_t* cr, Typeface typeface, std::string_view text, double x, double baseline, double capHeight,
              Align align, double maxWidth = 0);

// The same, but sized so that all of the ink (a J's hook, a Q's tail) lies between the capital line
// and the baseline.
void TextPathWithin(cairo_t* cr, Typeface typeface, std::string_view text, double x, double baseline,
                    double capHeight, Align align, double maxWidth = 0);

// The width of the ink of `text` drawn as TextPath would (before any narrowing).
double TextWidth(cairo_t* cr, Typeface typeface, std::string_view text, double capHeight);

} // namespace artgen
