#include "engine/ui/Text.h"

#include "engine/render/Renderer2D.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

class TextTest : public UiScene {
protected:
    // A label covering the window, black on white.
    Text* MakeLabel(const std::string& content, float size = 20)
    {
        Canvas* canvas = MakeCanvas("Canvas");
        MakeImage(&canvas->Owner(), "Paper", {0, 0}, {Width, Height}, White);
        auto* label = MakeRect(&canvas->Owner(), "Label", {0, 0}, {Width, Height})->Owner().AddComponent<Text>();
        label->SetColor(Color::Black());
        label->SetFontSize(size);
        label->SetText(content);
        return label;
    }

    // How many pixels inside a glyph's box (layout space: from the label's top-left corner, y up; the
    // label covers the window) are darker than the paper.
    int InkIn(const Rect& box) const
    {
        int ink = 0;
        for (int y = static_cast<int>(-box.YMax()); y < static_cast<int>(-box.y) + 1; ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.XMax()) + 1; ++x)
                if (x >= 0 && y >= 0 && x < Width && y < Height && Pixel(x, y).r < 128)
                    ++ink;
        return ink;
    }
};

} // namespace

TEST_F(TextTest, WritesGermanRussianAndTheSuits)
{
    const char* samples[] = {"Größe Äpfel", "Привет Жж Ёё", "♠♥♦♣"};
    for (const char* sample : samples) {
        SCOPED_TRACE(sample);
        Text* label = MakeLabel(sample, 24);
        ASSERT_TRUE(label->Font()->Covers(DecodeUtf8(sample))) << "the font has every character";
        Draw();
        const TextLayout& layout = label->Layout();
        size_t letters = 0;
        for (char32_t c : DecodeUtf8(sample))
            letters += c != U' ';
        ASSERT_EQ(layout.glyphs.size(), letters);
        for (const auto& glyph : layout.glyphs)
            EXPECT_GT(InkIn(glyph.box), 4) << "a glyph drawn at " << glyph.box.x;
        engine::SceneManager::Shutdown();
    }
}

TEST_F(TextTest, ColourTagsPaintTheirCharacters)
{
    Text* label = MakeLabel("<color=#ff0000>█</color>█", 40);
    Draw();
    const TextLayout& layout = label->Layout();
    ASSERT_EQ(layout.glyphs.size(), 2u);
    const Vec2 red = layout.glyphs[0].box.Center();
    const Vec2 black = layout.glyphs[1].box.Center();
    EXPECT_EQ(Pixel(static_cast<int>(red.x), static_cast<int>(-red.y)), Red);
    EXPECT_EQ(Pixel(static_cast<int>(black.x), static_cast<int>(-black.y)), Black);
}

TEST_F(TextTest, AnUnchangedLabelIsNotLaidOutOrDrawnAgain)
{
    Text* label = MakeLabel("Moves 07", 20);
    ASSERT_TRUE(Renderer2D::RenderFrame(window->Device()));
    EXPECT_EQ(label->LayoutCount(), 1);
    const uint64_t glyphs = FontFace::GlyphsDrawn();

    label->SetText("Moves 07"); // the HUD sets its texts every frame
    EXPECT_FALSE(Renderer2D::RenderFrame(window->Device())) << "an unchanged picture is not drawn again";
    EXPECT_FALSE(Renderer2D::RenderFrame(window->Device()));
    EXPECT_EQ(label->LayoutCount(), 1);
    EXPECT_EQ(FontFace::GlyphsDrawn(), glyphs);

    label->SetColor({0, 0, 1, 1});
    EXPECT_TRUE(Renderer2D::RenderFrame(window->Device()));
    EXPECT_EQ(label->LayoutCount(), 1) << "a colour needs no layout";

    label->SetText("Moves 70");
    EXPECT_TRUE(Renderer2D::RenderFrame(window->Device()));
    EXPECT_EQ(label->LayoutCount(), 2);
    EXPECT_EQ(FontFace::GlyphsDrawn(), glyphs) << "the same characters, drawn before";

    label->Rect().SetSizeDelta({100, 100});
    Renderer2D::RenderFrame(window->Device());
    EXPECT_EQ(label->LayoutCount(), 3) << "a new rectangle lays it out again";
}

TEST_F(TextTest, FindsTheLinkUnderAScreenPoint)
{
    Text* label = MakeLabel("Read the <link=\"privacy\">privacy policy</link> first.", 16);
    Draw();
    const TextLayout& layout = label->Layout();
    ASSERT_FALSE(layout.linkBoxes.empty());
    const Rect box = layout.linkBoxes.front().box;
    // The label covers the screen: layout space is screen pixels shifted down by the window's height.
    const Vec2 onLink{box.Center().x, box.Center().y + Height};
    EXPECT_EQ(label->LinkAt(onLink), std::optional<std::string>("privacy"));
    EXPECT_EQ(label->LinkAt({box.x - 8, onLink.y}), std::nullopt) << "on 'the'";
    EXPECT_EQ(label->LinkAt({onLink.x, onLink.y - 60}), std::nullopt) << "below the line";
}

TEST_F(TextTest, PlainTextShowsTheTags)
{
    Text* label = MakeLabel("<b>x</b>");
    label->SetSupportRichText(false);
    EXPECT_EQ(label->Layout().glyphs.size(), 8u);
    label->SetSupportRichText(true);
    EXPECT_EQ(label->Layout().glyphs.size(), 1u);
}
