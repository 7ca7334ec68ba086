#include "ui/TextFit.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace klondike {
namespace {

constexpr float Step = 1;        // UI units of font size per try
constexpr float Tolerance = 0.5f; // UI units a text may exceed its rectangle by (rounding of glyph advances)

bool Fits(engine::Text& text)
{
    const engine::Vec2 needed = text.PreferredSize();
    const engine::Vec2 room = text.Rect().Size();
    return needed.x <= room.x + Tolerance && needed.y <= room.y + Tolerance;
}

} // namespace

// The sizes tried are the label's own less whole steps, down to minFontSize. Each size tried opens a face
// of the font and draws the text's glyphs at it, kept for the rest of the run, so rather than trying every
// step from the top the fit starts where the overflow points: a text's extent grows about in proportion to
// its font size. From there it steps up while the next size still fits, or down until one does, and so
// ends on the size a try of every step from the top would have found.
void TextFit::Fit(engine::Text& text, float minFontSize)
{
    const float own = text.FontSize();
    if (own <= minFontSize || Fits(text))
        return;
    auto sizeAt = [&](int steps) { return std::max(minFontSize, own - static_cast<float>(steps) * Step); };
    auto fitsAt = [&](int steps) {
        text.SetFontSize(sizeAt(steps));
        return Fits(text);
    };
    const int most = static_cast<int>(std::ceil((own - minFontSize) / Step));
    const engine::Vec2 needed = text.PreferredSize();
    const engine::Vec2 room = text.Rect().Size();
    const float share = std::min(needed.x > 0 ? room.x / needed.x : 1, needed.y > 0 ? room.y / needed.y : 1);
    int steps = std::clamp(static_cast<int>(std::ceil(own * (1 - std::max(share, 0.0f)) / Step)), 1, most);
    if (fitsAt(steps)) {
        while (steps > 1 && fitsAt(steps - 1))
            --steps;
    } else {
        while (steps < most && !fitsAt(++steps)) {
        }
    }
    text.SetFontSize(sizeAt(steps));
}

void TextFit::Start()
{
    text = Owner().GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error(fmt::format("TextFit on '{}' finds no label on its object", Owner().Name()));
        return;
    }
    fontSize = text->FontSize();
    Refit();
}

void TextFit::Update()
{
    if (!text)
        return;
    if (text->GetText() != fittedText || text->Rect().Size() != fittedSize)
        Refit();
    float shown = neededSize;
    for (const engine::Ref<TextFit>& peer : Peers)
        if (peer && peer->text)
            shown = std::min(shown, peer->neededSize);
    if (text->FontSize() != shown)
        text->SetFontSize(shown);
}

void TextFit::Refit()
{
    text->SetFontSize(fontSize);
    Fit(*text, MinFontSize);
    neededSize = text->FontSize();
    fittedText = text->GetText();
    fittedSize = text->Rect().Size();
}

} // namespace klondike
