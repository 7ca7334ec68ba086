#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One character ready to be placed, in pixels.
struct Item {
    char32_t code = 0;
    int run = 0;
    FontFace* face = nullptr;
    const Glyph* glyph = nullptr;
};

struct Line {
    size_t begin = 0;
    size_t end = 0;  // one past the last item drawn on the line (trailing spaces and the break excluded)
    int width = 0;   // pixels, from the pen start to the last advance
    int ascent = 0;
    int height = 0;
};

bool IsSpace(char32_t code)
{
    return code == U' ' || code == U'\t';
}

int Advance(const std::vector<Item>& items, size_t i, size_t lineBegin)
{
    const Item& item = items[i];
    if (!item.glyph)
        return 0;
    int advance = item.glyph->advance;
    if (i > lineBegin && items[i - 1].face == item.face)
        advance += item.face->Kerning(items[i - 1].code, item.code);
    return advance;
}

// Splits the items into lines: at every line break, and with wrapping before a character that would end
// past the width, at the last space of the line when there is one, else inside the word.
std::vector<Line> BreakLines(const std::vector<Item>& items, bool wrap, int widthPixels)
{
    const size_t count = items.size();
    std::vector<Line> lines;
    size_t begin = 0;
    while (true) {
        int x = 0;
        size_t lastSpace = SIZE_MAX; // where a wrap would break
        size_t end = count;
        size_t next = count;
        bool hardBreak = false;
        for (size_t i = begin; i < count; ++i) {
            const char32_t code = items[i].code;
            if (code == U'\n') {
                end = i;
                next = i + 1;
                hardBreak = true;
                break;
            }
            const int advance = Advance(items, i, begin);
            if (wrap && !IsSpace(code) && i > begin && x + advance > widthPixels) {
                end = lastSpace != SIZE_MAX ? lastSpace : i;
                next = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
                break;
            }
            if (IsSpace(code))
                lastSpace = i;
            x += advance;
        }

        Line line;
        line.begin = begin;
        line.end = end;
        while (line.end > line.begin && IsSpace(items[line.end - 1].code)) // trailing spaces take no room
            --line.end;
        for (size_t k = line.begin; k < line.end; ++k)
            line.width += Advance(items, k, line.begin);
        lines.push_back(line);

        if (end == count)
            break;
        begin = next;
        if (!hardBreak) {
            // The spaces a wrap moved to the start of the next line are dropped.
            while (begin < count && IsSpace(items[begin].code))
                ++begin;
            if (begin == count)
                break;
        }
    }
    return lines;
}

int PixelSize(float units, float unitsToPixels)
{
    return std::max(1, static_cast<int>(std::lround(units * unitsToPixels)));
}

} // namespace

TextLayout TextLayout::Build(const RichText& text, Font& font, const TextLayoutSettings& settings)
{
    TextLayout layout;
    const float toPixels = settings.unitsToPixels > 0 ? settings.unitsToPixels : 1;
    const int basePixels = PixelSize(settings.fontSize, toPixels);
    FontFace* baseFace = font.MainFace(false, basePixels);
    if (!baseFace)
        return layout;

    std::vector<Item> items;
    for (size_t r = 0; r < text.runs.size(); ++r) {
        const TextRun& run = text.runs[r];
        const int pixels = run.style.size ? PixelSize(*run.style.size, toPixels) : basePixels;
        for (char32_t code : run.text) {
            if (code == U'\r')
                continue;
            Item item{code, static_cast<int>(r), nullptr, nullptr};
            if (code != U'\n') {
                item.face = font.FaceFor(code, run.style.bold, pixels);
                if (item.face)
                    item.glyph = &item.face->GetGlyph(code);
            }
            items.push_back(item);
        }
    }

    const int widthPixels = static_cast<int>(std::floor(settings.width * toPixels));
    const int heightPixels = static_cast<int>(std::floor(settings.height * toPixels));
    std::vector<Line> lines = BreakLines(items, settings.wrap, widthPixels);

    int total = 0;
    for (Line& line : lines) {
        int descent = 0;
        int skip = 0;
        for (size_t k = line.begin; k < line.end; ++k) {
            if (!items[k].face)
                continue;
            line.ascent = std::max(line.ascent, items[k].face->Ascent());
            descent = std::max(descent, items[k].face->Descent());
            skip = std::max(skip, items[k].face->LineSkip());
        }
        if (skip == 0) { // an empty line is as high as the label's own font makes it
            line.ascent = baseFace->Ascent();
            skip = baseFace->LineSkip();
        }
        line.height = static_cast<int>(std::lround(static_cast<float>(std::max(skip, line.ascent + descent)) * settings.lineSpacing));
        total += line.height;
    }

    const int column = static_cast<int>(settings.alignment) % 3; // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(settings.alignment) / 3;    // 0 top, 1 middle, 2 bottom
    int top = row == 0 ? 0 : row == 1 ? (heightPixels - total) / 2 : heightPixels - total;
    const float fromPixels = 1.0f / toPixels;
    auto toRect = [&](int x, int y, int w, int h) {
        // Pixels from the rectangle's top-left corner, y down, to UI units from there, y up.
        return Rect{static_cast<float>(x) * fromPixels, static_cast<float>(-y - h) * fromPixels,
            static_cast<float>(w) * fromPixels, static_cast<float>(h) * fromPixels};
    };

    int widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
        const int left = column == 0 ? 0 : column == 1 ? (widthPixels - line.width) / 2 : widthPixels - line.width;
        int pen = left;
        int linkStart = 0;
        int link = -1;
        auto closeLink = [&](int end) {
            if (link >= 0 && end > linkStart)
                layout.linkBoxes.push_back({link, toRect(linkStart, top, end - linkStart, line.height)});
        };
        for (size_t k = line.begin; k < line.end; ++k) {
            const Item& item = items[k];
            const int itemLink = text.runs[static_cast<size_t>(item.run)].style.link;
            if (itemLink != link) {
                closeLink(pen);
                link = itemLink;
                linkStart = pen;
            }
            pen += k > line.begin && item.face == items[k - 1].face ? item.face->Kerning(items[k - 1].code, item.code) : 0;
            if (item.glyph && item.glyph->slot.page >= 0) {
                const Glyph& g = *item.glyph;
                const int y = top + line.ascent - item.face->Ascent() + g.top;
                layout.glyphs.push_back({g.slot.page, g.slot.texels, toRect(pen + g.left, y, g.width, g.height), item.run});
            }
            pen += item.glyph ? item.glyph->advance : 0;
        }
        closeLink(pen);
        top += line.height;
    }
    layout.lineCount = static_cast<int>(lines.size());
    layout.width = static_cast<float>(widest) * fromPixels;
    layout.height = static_cast<float>(total) * fromPixels;
    return layout;
}

int TextLayout::LinkAt(Vec2 point) const
{
    for (const LinkBox& box : linkBoxes)
        if (box.box.Contains(point))
            return box.link;
    return -1;
}

} // namespace engine
