#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/RichText.h"

#include <vector>

namespace engine {

class Font;

// Where a label's text sits in its rectangle.
enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

struct TextLayoutSettings {
    float fontSize = 14;      // UI units
    float unitsToPixels = 1;  // pixels per UI unit (the canvas's scale): glyphs are drawn at this density
    float width = 0;          // of the rectangle, UI units
    float height = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;         // break lines at spaces (inside a word too long for a line) to fit the width
    float lineSpacing = 1;    // times the font's own line distance

    bool operator==(const TextLayoutSettings&) const = default;
};

// A label's text placed in its rectangle: one quad per visible glyph and a box for each piece of a link on
// each line. Positions are UI units from the rectangle's top-left corner, y up (so the text lies at
// negative y); glyphs sit on whole pixels from that corner. Text that does not fit runs past the
// rectangle; nothing is clipped.
struct TextLayout {
    struct PlacedGlyph {
        int page = -1;   // glyph atlas page
        RectInt texels;  // in that page
        Rect box;
        int run = 0;     // index into the RichText's runs (its colour)
    };
    struct LinkBox {
        int link = -1;   // index into the RichText's links
        Rect box;
    };

    std::vector<PlacedGlyph> glyphs;
    std::vector<LinkBox> linkBoxes;
    int lineCount = 0;
    float width = 0;  // of the widest line, UI units
    float height = 0; // of all lines

    static TextLayout Build(const RichText& text, Font& font, const TextLayoutSettings& settings);

    // The link under a point (in the layout's space, see above), or -1.
    int LinkAt(Vec2 point) const;
};

} // namespace engine
