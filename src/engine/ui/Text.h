#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// A text label in its rectangle: font, size in UI units, colour, alignment, wrapping, and the rich-text tags
// of RichText (bold, colour, size, links). Characters the font lacks are taken from its fallback files.
//
// The label is laid out only when something that shows changes: its text, font, size, alignment,
// wrapping, line spacing, rectangle size or the canvas's scale; setting the same text again costs nothing,
// and each character is drawn once per size into the shared glyph atlas. Colour changes need no layout.
// The glyphs are drawn at the screen's pixel density, so the text stays sharp at any canvas scale.
class Text : public Graphic {
public:
    // The label's text as given, tags included. (Called GetText because a member cannot share the
    // class's name.)
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float units);
    // The font; Font::Default() unless set.
    const std::shared_ptr<engine::Font>& Font() const;
    void SetFont(std::shared_ptr<engine::Font> value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { alignment = value; }
    bool Wrap() const { return wrap; }
    void SetWrap(bool value) { wrap = value; }
    // Whether tags are read as tags (on by default) or shown as written.
    bool SupportRichText() const { return richText; }
    void SetSupportRichText(bool value);
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float times) { lineSpacing = times; }

    // The text placed in the rectangle as it is now (laid out again only when needed). Positions are UI
    // units from the rectangle's top-left corner, y up.
    const TextLayout& Layout();
    // The parsed text: its runs and link ids.
    const engine::RichText& Parsed();
    // The size the text takes (width of the widest line, height of all lines) at the rectangle's width.
    Vec2 PreferredSize();

    // The id of the link under a screen point (pixels, origin bottom-left), or none.
    std::optional<std::string> LinkAt(Vec2 screenPixels);
    // The same for a point of the object's own space (as RectTransform::Rect).
    std::optional<std::string> LinkAtLocal(Vec2 local);
    // The middle of the first piece of the link with that id, in screen pixels; none when the label has
    // no such link or is not on a canvas.
    std::optional<Vec2> LinkScreenCenter(const std::string& id);

    // How many times this label has been laid out.
    int LayoutCount() const { return layoutCount; }

    void AppendTo(DrawList& list, const Affine2& localToDevice, float alpha, RenderDevice& device) override;

private:
    TextLayoutSettings CurrentSettings() const;

    std::string text;
    float fontSize = 14;
    mutable std::shared_ptr<engine::Font> font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;

    engine::RichText parsed;
    bool parsedValid = false;
    TextLayout layout;
    TextLayoutSettings layoutSettings;
    const engine::Font* layoutFont = nullptr;
    bool layoutValid = false;
    int layoutCount = 0;
};

} // namespace engine
