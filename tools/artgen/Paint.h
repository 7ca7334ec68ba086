#pragma once

#include "Image.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace artgen {

// A straight (not premultiplied) colour with components from 0 to 1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Colour Hex(uint32_t rgb, double alpha = 1.0)
    {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    constexpr Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // t of the way from this colour to `other` (alpha too).
    constexpr Colour Mix(Colour other, double t) const
    {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    constexpr Colour Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
    constexpr Colour Darker(double t) const { return Mix({0, 0, 0, a}, t); }
};

inline constexpr Colour White = Colour::Hex(0xffffff);
inline constexpr Colour Black = Colour::Hex(0x000000);

void SetColour(cairo_t* cr, Colour colour);

struct GradientStop {
    double offset;
    Colour colour;
};

// A cairo pattern owned for the length of a scope.
class Pattern {
public:
    static Pattern Linear(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops);
    static Pattern Radial(double cx, double cy, double r0, double r1, std::initializer_list<GradientStop> stops);
    // A radial gradient whose inner circle sits at (fx, fy): a light spot off the centre.
    static Pattern Radial(double fx, double fy, double r0, double cx, double cy, double r1,
                          std::initializer_list<GradientStop> stops);
    explicit Pattern(cairo_pattern_t* pattern) : pattern(pattern) {}
    ~Pattern() { cairo_pattern_destroy(pattern); }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    operator cairo_pattern_t*() const { return pattern; }

private:
    cairo_pattern_t* pattern;
};

void SetSource(cairo_t* cr, const Pattern& pattern);

// Path helpers; each starts a new sub-path and closes it.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double topLeft, double topRight,
                 double bottomRight, double bottomLeft);
void Circle(cairo_t* cr, double cx, double cy, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A regular star with `points` tips, the first pointing up.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);

// Gaussian blur (three box passes) of every channel; pixels outside the image count as transparent.
void Blur(Image& image, double sigma);

// Draws a soft shadow of a shape under whatever `target` already holds: `shape` builds a path (in the
// target's coordinates), which is filled with `colour`, blurred by `sigma` and painted offset by (dx, dy).
void DropShadow(Image& target, const std::function<void(cairo_t*)>& shape, Colour colour, double sigma, double dx,
                double dy);

// The same shadow as its own image, for drawing onto a canvas between other layers.
Image ShadowImage(int width, int height, const std::function<void(cairo_t*)>& shape, Colour colour, double sigma);

// Paints `layer` onto `cr` at (x, y) with the given opacity.
void PaintImage(cairo_t* cr, const Image& layer, double x = 0, double y = 0, double alpha = 1);

// Multiplies every pixel's alpha by the mask's alpha (same size): the image shows only inside the mask.
void MaskBy(Image& image, const std::function<void(cairo_t*)>& maskShape);

// Multiplies the colour of every pixel by brightness(x, y) (alpha unchanged, result clamped): grain,
// mottling and other texture on top of vector drawing.
void ShadePixels(Image& image, const std::function<double(int x, int y)>& brightness);

} // namespace artgen
