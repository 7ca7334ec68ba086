#include "ui/TextFit.h"

#include "support/FixedFrames.h"
#include "support/UiScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using klondike::TextFit;

constexpr float FontSize = 30;
constexpr float MinFontSize = 12;
constexpr engine::Vec2 Box{120, 40};
constexpr const char* Long = "Long caption"; // fits the box at a size between the two
constexpr const char* Short = "Menu";

class TextFitTest : public testing_support::UiScene {
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        canvas = MakeCanvas("Canvas");
    }

    engine::Text* MakeLabel(const std::string& name, const std::string& text)
    {
        engine::RectTransform* rect = MakeRect(&canvas->Owner(), name, {0, 0}, Box);
        auto* label = rect->Owner().AddComponent<engine::Text>();
        label->SetFontSize(FontSize);
        label->SetWrap(false);
        label->SetText(text);
        rect->Owner().AddComponent<TextFit>()->MinFontSize = MinFontSize;
        return label;
    }

    static bool FitsItsBox(engine::Text& label)
    {
        return label.PreferredSize().x <= label.Rect().Size().x + 0.5f;
    }

    engine::Canvas* canvas = nullptr;
    testing_support::FixedFrames frames;
};

TEST_F(TextFitTest, ALabelTooWideShrinksUntilItFitsAndOneThatFitsKeepsItsSize)
{
    engine::Text* wide = MakeLabel("Wide", Long);
    engine::Text* narrow = MakeLabel("Narrow", Short);
    ASSERT_FALSE(FitsItsBox(*wide));
    frames.Run();
    EXPECT_LT(wide->FontSize(), FontSize);
    EXPECT_GT(wide->FontSize(), MinFontSize);
    EXPECT_TRUE(FitsItsBox(*wide));
    EXPECT_EQ(narrow->FontSize(), FontSize);
}

TEST_F(TextFitTest, ATextThatCannotFitStopsAtTheSmallestSize)
{
    engine::Text* label = MakeLabel("Label", "A caption that no box of this width could ever hold");
    frames.Run();
    EXPECT_EQ(label->FontSize(), MinFontSize);
}

TEST_F(TextFitTest, ANewWidthOrTextFitsAgainFromTheLabelsOwnSize)
{
    engine::Text* label = MakeLabel("Label", Long);
    frames.Run();
    ASSERT_LT(label->FontSize(), FontSize);

    label->Rect().SetSizeDelta({1000, Box.y});
    frames.Run();
    EXPECT_EQ(label->FontSize(), FontSize) << "room enough again";

    label->Rect().SetSizeDelta(Box);
    frames.Run();
    EXPECT_LT(label->FontSize(), FontSize);
    EXPECT_TRUE(FitsItsBox(*label));

    label->SetText(Short);
    frames.Run();
    EXPECT_EQ(label->FontSize(), FontSize);
}

// Each size tried opens a face and draws the text's glyphs at it for the rest of the run, so the fit tries
// a few sizes near the one that fits rather than every step down from the label's own, and still ends on
// the largest step that fits.
TEST_F(TextFitTest, AShrinkingLabelDrawsItsGlyphsAtAFewSizesAndEndsOnTheLargestThatFits)
{
    // Characters and sizes no other label of these tests uses, so none of their glyphs is drawn already.
    const std::string text = "Wxyz QVJK";
    const uint64_t characters = 9;
    engine::Text* label = MakeLabel("Label", text);
    label->SetFontSize(57);
    label->Owner().GetComponent<TextFit>()->MinFontSize = 13;
    const uint64_t drawn = engine::FontFace::GlyphsDrawn();
    frames.Run();
    const float fitted = label->FontSize();
    ASSERT_LT(fitted, 57 - 10) << "a shrink of many steps";
    EXPECT_LE(engine::FontFace::GlyphsDrawn() - drawn, 4 * characters) << "glyphs drawn at more than four sizes";
    EXPECT_TRUE(FitsItsBox(*label));
    label->SetFontSize(fitted + 1);
    EXPECT_FALSE(FitsItsBox(*label)) << "a step larger fits too";
}

TEST_F(TextFitTest, PeersShowTheSmallestSizeAnyOfThemNeeds)
{
    engine::Text* wide = MakeLabel("Wide", Long);
    engine::Text* narrow = MakeLabel("Narrow", Short);
    std::vector<engine::Ref<TextFit>> row{wide->Owner().GetComponent<TextFit>(), narrow->Owner().GetComponent<TextFit>()};
    for (const engine::Ref<TextFit>& fit : row)
        fit->Peers = row;
    frames.Run(2);
    EXPECT_LT(wide->FontSize(), FontSize);
    EXPECT_EQ(narrow->FontSize(), wide->FontSize());

    wide->SetText(Short);
    frames.Run(2);
    EXPECT_EQ(wide->FontSize(), FontSize);
    EXPECT_EQ(narrow->FontSize(), FontSize);
}

} // namespace
