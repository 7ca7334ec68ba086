#include "ui/TextFit.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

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

void TextFit::Fit(engine::Text& text, float minFontSize)
{
    while (text.FontSize() > minFontSize && !Fits(text))
        text.SetFontSize(std::max(minFontSize, text.FontSize() - Step));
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
