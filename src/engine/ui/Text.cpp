#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Text::SetText(std::string value)
{
    if (value == text)
        return;
    text = std::move(value);
    parsedValid = false;
    layoutValid = false;
}

void Text::SetFontSize(float units)
{
    if (units == fontSize)
        return;
    fontSize = units;
    layoutValid = false;
}

const std::shared_ptr<engine::Font>& Text::Font() const
{
    if (!font)
        font = engine::Font::Default();
    return font;
}

void Text::SetFont(std::shared_ptr<engine::Font> value)
{
    font = std::move(value);
    layoutValid = false;
}

void Text::SetSupportRichText(bool value)
{
    if (value == richText)
        return;
    richText = value;
    parsedValid = false;
    layoutValid = false;
}

const engine::RichText& Text::Parsed()
{
    if (!parsedValid) {
        parsed = engine::RichText::Parse(text, richText);
        parsedValid = true;
    }
    return parsed;
}

TextLayoutSettings Text::CurrentSettings() const
{
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    const Canvas* canvas = GetCanvas();
    settings.unitsToPixels = canvas ? canvas->ScaleFactor() : 1;
    const Vec2 size = Rect().Size();
    settings.width = size.x;
    settings.height = size.y;
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    return settings;
}

const TextLayout& Text::Layout()
{
    const TextLayoutSettings settings = CurrentSettings();
    engine::Font* current = Font().get();
    if (layoutValid && settings == layoutSettings && current == layoutFont)
        return layout;
    layout = current ? TextLayout::Build(Parsed(), *current, settings) : TextLayout{};
    layoutSettings = settings;
    layoutFont = current;
    layoutValid = true;
    ++layoutCount;
    return layout;
}

Vec2 Text::PreferredSize()
{
    const TextLayout& placed = Layout();
    return {placed.width, placed.height};
}

std::optional<std::string> Text::LinkAtLocal(Vec2 local)
{
    const engine::Rect area = Rect().Rect();
    const int link = Layout().LinkAt({local.x - area.x, local.y - area.YMax()});
    if (link < 0)
        return std::nullopt;
    return Parsed().links.at(static_cast<size_t>(link));
}

std::optional<std::string> Text::LinkAt(Vec2 screenPixels)
{
    const std::optional<Vec2> local = Rect().ScreenToLocal(screenPixels);
    if (!local)
        return std::nullopt;
    return LinkAtLocal(*local);
}

std::optional<Vec2> Text::LinkScreenCenter(const std::string& id)
{
    const Canvas* canvas = GetCanvas();
    if (!canvas)
        return std::nullopt;
    const engine::Rect area = Rect().Rect();
    for (const TextLayout::LinkBox& box : Layout().linkBoxes) {
        if (Parsed().links.at(static_cast<size_t>(box.link)) != id)
            continue;
        const Vec2 local{area.x + box.box.Center().x, area.YMax() + box.box.Center().y};
        return (canvas->CanvasToScreen() * Rect().LocalToCanvas()).Apply(local);
    }
    return std::nullopt;
}

void Text::AppendTo(DrawList& list, const Affine2& localToDevice, float alpha, RenderDevice& /*device*/)
{
    const engine::Color base = DrawColor(alpha);
    if (base.a <= 0)
        return;
    const TextLayout& placed = Layout();
    const engine::RichText& runs = Parsed();
    const engine::Rect area = Rect().Rect();

    // Glyphs are laid out on whole pixels from the rectangle's top-left corner; when the label is drawn
    // unturned, that corner is put on a whole device pixel too, so the glyphs land texel for pixel.
    Affine2 toDevice = localToDevice * Affine2{1, 0, 0, 1, area.x, area.YMax()};
    if (toDevice.b == 0 && toDevice.c == 0) {
        toDevice.tx = std::round(toDevice.tx);
        toDevice.ty = std::round(toDevice.ty);
    }
    const engine::Color tint = Tint();
    for (const TextLayout::PlacedGlyph& glyph : placed.glyphs) {
        const Texture* page = GlyphAtlas::Instance().PageTexture(glyph.page);
        if (!page)
            continue;
        engine::Color color = base;
        if (const auto& own = runs.runs[static_cast<size_t>(glyph.run)].style.color)
            color = {own->r * tint.r, own->g * tint.g, own->b * tint.b, own->a * base.a};
        const engine::Rect& b = glyph.box;
        const DrawList::Corners corners{toDevice.Apply({b.x, b.y}), toDevice.Apply({b.XMax(), b.y}),
            toDevice.Apply({b.XMax(), b.YMax()}), toDevice.Apply({b.x, b.YMax()})};
        const engine::Rect texels{static_cast<float>(glyph.texels.x), static_cast<float>(glyph.texels.y),
            static_cast<float>(glyph.texels.width), static_cast<float>(glyph.texels.height)};
        list.AddQuad(*page, corners, texels, color);
    }
}

} // namespace engine
