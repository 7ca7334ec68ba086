#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a stretch of a label is written: what the rich-text tags around it say. Values a tag did not set
// stay empty, so the label's own colour and size apply there.
struct TextStyle {
    bool bold = false;
    std::optional<Color> color; // <color=#rrggbb> or <color=#rrggbbaa>
    std::optional<float> size;  // <size=n>, in UI units like the label's font size
    int link = -1;              // index into RichText::links inside <link="id">...</link>

    bool operator==(const TextStyle&) const = default;
};

// A stretch of characters of one style.
struct TextRun {
    std::u32string text;
    TextStyle style;
};

// A label's text split into styled runs. The tags are
//   <b>...</b>                bold
//   <color=#rrggbb>...</color> (or #rrggbbaa, the value may be quoted)
//   <size=n>...</size>        n in UI units
//   <link="id">...</link>     a link; LinkAt on the label answers "id" for a point on its characters
// Tags nest. Anything that is not one of these tags, a closing tag with nothing open, or a tag with a value
// it cannot read, is ordinary text; tags left open end with the text.
struct RichText {
    std::vector<TextRun> runs;
    std::vector<std::string> links; // the id of each <link> in order of appearance

    // With rich set to false every character is ordinary text.
    static RichText Parse(std::string_view utf8, bool rich = true);
};

// The code points of UTF-8 text; a malformed sequence becomes U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view utf8);
// "#rrggbb" or "#rrggbbaa" as a colour; none for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace engine
