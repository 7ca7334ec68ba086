#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        font = Font::Default();
        ASSERT_TRUE(font) << "fontconfig found no font";
    }

    TextLayout Lay(const char* text, float width, float height = 200, TextAnchor alignment = TextAnchor::UpperLeft,
        bool wrap = true, float unitsToPixels = 1)
    {
        TextLayoutSettings settings;
        settings.fontSize = 20;
        settings.unitsToPixels = unitsToPixels;
        settings.width = width;
        settings.height = height;
        settings.alignment = alignment;
        settings.wrap = wrap;
        return TextLayout::Build(RichText::Parse(text), *font, settings);
    }

    static Rect Bounds(const TextLayout& layout)
    {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& g : layout.glyphs) {
            x0 = std::min(x0, g.box.x);
            y0 = std::min(y0, g.box.y);
            x1 = std::max(x1, g.box.XMax());
            y1 = std::max(y1, g.box.YMax());
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    std::shared_ptr<Font> font;
};

} // namespace

TEST_F(TextLayoutTest, WrapsAtSpacesToFitTheWidth)
{
    const TextLayout one = Lay("alpha beta gamma delta", 1000);
    ASSERT_EQ(one.lineCount, 1);
    const float width = one.width * 0.6f;
    const TextLayout wrapped = Lay("alpha beta gamma delta", width);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, width);
    EXPECT_LE(Bounds(wrapped).XMax(), width + 1);
    // Each visible letter is placed once, spaces make no quads: 19 letters.
    EXPECT_EQ(wrapped.glyphs.size(), 19u);
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheLineOnlyWhenWrapping)
{
    const TextLayout unbroken = Lay("Donaudampfschifffahrt", 1000);
    const float narrow = unbroken.width / 3;
    EXPECT_GE(Lay("Donaudampfschifffahrt", narrow).lineCount, 3);
    const TextLayout overflow = Lay("Donaudampfschifffahrt", narrow, 200, TextAnchor::UpperLeft, false);
    EXPECT_EQ(overflow.lineCount, 1);
    EXPECT_GT(overflow.width, narrow);
}

TEST_F(TextLayoutTest, StartsANewLineAtEachLineBreak)
{
    const TextLayout three = Lay("one\n\ntwo", 1000);
    EXPECT_EQ(three.lineCount, 3);
    const TextLayout one = Lay("one", 1000);
    EXPECT_NEAR(three.height, 3 * one.height, 1);
}

TEST_F(TextLayoutTest, AlignsLinesAndBlocksInTheRectangle)
{
    const float width = 300;
    const float height = 100;
    const Rect left = Bounds(Lay("centre", width, height, TextAnchor::UpperLeft));
    const Rect centre = Bounds(Lay("centre", width, height, TextAnchor::MiddleCenter));
    const Rect right = Bounds(Lay("centre", width, height, TextAnchor::LowerRight));
    EXPECT_LT(left.x, 3);
    EXPECT_NEAR(centre.x + centre.width / 2, width / 2, 3);
    EXPECT_NEAR(right.XMax(), width, 3);
    // y runs up from the rectangle's top edge: the top line hangs just below 0, the bottom line sits at -height.
    EXPECT_GT(left.YMax(), -10);
    EXPECT_NEAR(centre.y + centre.height / 2, -height / 2, 4);
    EXPECT_GT(right.y, -height - 1);
    EXPECT_LT(right.y, -height + 10);
}

TEST_F(TextLayoutTest, LinkBoxesCoverTheLinkAndNothingElse)
{
    const TextLayout layout = Lay("see <link=\"privacy\">the policy</link> now", 1000);
    ASSERT_EQ(layout.linkBoxes.size(), 1u);
    const Rect box = layout.linkBoxes[0].box;
    EXPECT_EQ(layout.LinkAt(box.Center()), 0);
    EXPECT_EQ(layout.LinkAt({box.x - 5, box.Center().y}), -1);
    EXPECT_EQ(layout.LinkAt({box.XMax() + 5, box.Center().y}), -1);
    EXPECT_EQ(layout.LinkAt({box.Center().x, box.y - 5}), -1);
    // "see " lies before the link: the box starts after it.
    EXPECT_GT(box.x, 20);
}

TEST_F(TextLayoutTest, ALinkThatWrapsHasABoxOnEachLine)
{
    const float width = Lay("aaaa bbbb", 1000).width;
    const TextLayout layout = Lay("aaaa <link=x>bbbb cccc</link>", width + 2);
    ASSERT_EQ(layout.lineCount, 2);
    ASSERT_EQ(layout.linkBoxes.size(), 2u);
    EXPECT_GT(layout.linkBoxes[0].box.y, layout.linkBoxes[1].box.y);
}

TEST_F(TextLayoutTest, SizeTagMakesItsLineTaller)
{
    const float plain = Lay("x", 1000).height;
    EXPECT_GT(Lay("<size=40>x</size>", 1000).height, plain * 1.7f);
}

TEST_F(TextLayoutTest, DrawsGlyphsAtTheScreensPixelDensity)
{
    const TextLayout single = Lay("H", 1000, 200, TextAnchor::UpperLeft, true, 1);
    const TextLayout twice = Lay("H", 1000, 200, TextAnchor::UpperLeft, true, 2);
    ASSERT_EQ(single.glyphs.size(), 1u);
    ASSERT_EQ(twice.glyphs.size(), 1u);
    // The same size in UI units, from a picture with twice the texels.
    EXPECT_NEAR(twice.glyphs[0].box.height, single.glyphs[0].box.height, 1);
    EXPECT_NEAR(twice.glyphs[0].texels.height, 2 * single.glyphs[0].texels.height, 2);
}
