#include "Fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

struct FontRequest {
    const char* pattern;
    const char* expectedFamily;
};

constexpr std::array<FontRequest, 4> Requests{{
    {"DejaVu Sans:bold", "DejaVu Sans"},
    {"DejaVu Sans:bold:condensed", "DejaVu Sans"},
    {"DejaVu Serif:bold", "DejaVu Serif"},
    {"DejaVu Serif:bold:condensed", "DejaVu Serif"},
}};

cairo_font_face_t* MatchFace(const FontRequest& request)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request.pattern));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        throw std::runtime_error(std::string("fontconfig found no font for ") + request.pattern);
    FcChar8* family = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch ||
        std::string(reinterpret_cast<const char*>(family)) != request.expectedFamily)
        std::fprintf(stderr, "artgen: %s is not installed; using %s instead (the art will look different)\n",
                     request.expectedFamily, family ? reinterpret_cast<const char*>(family) : "an unnamed font");
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    return face;
}

void UseFace(cairo_t* cr, Typeface typeface, double size)
{
    cairo_set_font_face(cr, FontFace(typeface));
    cairo_set_font_size(cr, size);
    // Outlines exactly as designed: no hinting, so a glyph looks the same at every size and position.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Capital height of the face at size 1, measured on "H".
double CapHeightPerSize(cairo_t* cr, Typeface typeface)
{
    constexpr double probe = 100;
    UseFace(cr, typeface, probe);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "H", &extents);
    return extents.height / probe;
}

} // namespace

cairo_font_face_t* FontFace(Typeface typeface)
{
    static std::once_flag once;
    static std::array<cairo_font_face_t*, Requests.size()> faces{};
    std::call_once(once, [] {
        for (size_t i = 0; i < Requests.size(); ++i)
            faces[i] = MatchFace(Requests[i]);
    });
    return faces[static_cast<size_t>(typeface)];
}

double TextWidth(cairo_t* cr, Typeface typeface, std::string_view text, double capHeight)
{
    cairo_save(cr);
    UseFace(cr, typeface, capHeight / CapHeightPerSize(cr, typeface));
    const std::string str(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, str.c_str(), &extents);
    cairo_restore(cr);
    return extents.width;
}

namespace {

// Shared by TextPath and TextPathWithin: the text at font size `size` on the baseline.
void PlaceText(cairo_t* cr, Typeface typeface, const std::string& str, double x, double baseline, double size,
               Align align, double maxWidth)
{
    cairo_save(cr);
    UseFace(cr, typeface, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, str.c_str(), &extents);
    const double squeeze = maxWidth > 0 && extents.width > maxWidth ? maxWidth / extents.width : 1.0;
    double inkX = extents.x_bearing;
    if (align == Align::Centre)
        inkX += extents.width / 2;
    else if (align == Align::Right)
        inkX += extents.width;
    cairo_translate(cr, x - inkX * squeeze, baseline);
    cairo_scale(cr, squeeze, 1);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, str.c_str());
    cairo_restore(cr);
}

} // namespace

void TextPath(cairo_t* cr, Typeface typeface, std::string_view text, double x, double baseline, double capHeight,
              Align align, double maxWidth)
{
    PlaceText(cr, typeface, std::string(text), x, baseline, capHeight / CapHeightPerSize(cr, typeface), align,
              maxWidth);
}

void TextPathWithin(cairo_t* cr, Typeface typeface, std::string_view text, double x, double baseline,
                    double capHeight, Align align, double maxWidth)
{
    const std::string str(text);
    constexpr double probe = 100;
    cairo_save(cr);
    UseFace(cr, typeface, probe);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, str.c_str(), &extents);
    cairo_restore(cr);
    // Ink from y_bearing (above the baseline, negative) to y_bearing + height; scale it to the cap
    // height and lift it by what still hangs below the baseline.
    const double size = probe * capHeight / extents.height;
    const double below = (extents.y_bearing + extents.height) * size / probe;
    PlaceText(cr, typeface, str, x, baseline - below, size, align, maxWidth);
}

} // namespace artgen
