// The captions of the HUD's buttons in every language, on every window shape from 1 : 3 to 4 : 1, with the
// autocomplete button shown: each fits its box, none runs into another or up to the edge of the panel it
// stands on; and the autocomplete caption, which breathes, stays readable on the felt. The move count and
// the time fit their boxes too, however long the round has lasted.
#include "support/GameSceneFixture.h"
#include "support/SceneScreenshot.h"

#include "round/Hud.h"
#include "scenes/GameSceneSettings.h"
#include "table/AutocompleteButtonAnimation.h"

#include "round/Hud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testing_support::LanguageScreenName;

constexpr float Tolerance = 0.5f; // UI units, as much as glyph advances round by
constexpr float CaptionGap = 12;  // UI units, at the least, between the texts of neighbours in a row
constexpr float EdgeMargin = 12;  // UI units, at the least, between a text and its panel's left or right edge
constexpr float LineMargin = 4;   // and between its line (ascent to descent) and the panel's top or bottom

// Every card face up, the stock empty, three cards in the waste: the autocomplete button is shown.
constexpr const char* ReadyToFinish =
    "Foundation0: AC..9C; Foundation1: AS..9S; Foundation2: AD..9D; Foundation3: AH..9H; Waste: TC TS TD; "
    "Tableau0: KC QH JC; Tableau1: KS QD JS; Tableau2: KD QC JD; Tableau3: KH QS JH TH";

// Where a caption's text is drawn, in screen pixels: centred in its box.
struct Extent {
    std::string text;
    float left;
    float right;
    float bottom;
    float top;
    float pixelsPerUnit;
};

engine::Button& AutoCompleteButton()
{
    return *engine::SceneManager::FindObjectOfType<klondike::Hud>()->AutoComplete;
}

class HudCaptionsTest : public testing_support::LanguageScreenFixture {
protected:
    void SetUp() override
    {
        LanguageScreenFixture::SetUp();
        StartGame();
        ShowRound(ReadyToFinish);
        RunFrames(2); // the HUD offers autocomplete; the captions of a row settle on one size
        ASSERT_TRUE(AutoCompleteButton().Owner().ActiveInHierarchy());
        // The autocomplete button at the top of its pulse, where its caption reaches farthest.
        engine::Transform& pulsing = AutoCompleteButton().Owner().GetTransform();
        const float top = AutoCompleteButton().Owner().GetComponent<klondike::AutocompleteButtonAnimation>()->TargetScale;
        engine::Tweens::Kill(&pulsing.Owner());
        pulsing.SetLocalScale({top, top, 1});
        for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
            canvas->UpdateLayout();
    }

    // The captions of the buttons shown now.
    static std::vector<engine::Text*> Captions()
    {
        std::vector<engine::Text*> captions;
        for (engine::Text* text : engine::SceneManager::FindObjectsOfType<engine::Text>())
            if (text->Owner().Name() == "Caption")
                captions.push_back(text);
        return captions;
    }

    static Extent ExtentOf(engine::Text& caption)
    {
        const auto corners = caption.Rect().ScreenCorners();
        EXPECT_TRUE(corners);
        const engine::Vec2 low = (*corners)[0];
        const engine::Vec2 high = (*corners)[2];
        const float pixelsPerUnit = (high.x - low.x) / caption.Rect().Size().x;
        const engine::Vec2 half = caption.PreferredSize() * (pixelsPerUnit / 2);
        const engine::Vec2 middle = (low + high) / 2;
        return {caption.GetText(), middle.x - half.x, middle.x + half.x, middle.y - half.y, middle.y + half.y,
            pixelsPerUnit};
    }

    // The shown bar or panel of the HUD that the point lies on, as a screen rectangle; none when it lies on
    // none of them.
    static std::optional<engine::Rect> PanelUnder(engine::Vec2 point)
    {
        for (const char* name : {"BottomBar", "SidePanel"}) {
            const engine::GameObject* panel = engine::SceneManager::FindObjectOfType<klondike::Hud>()->Owner().FindChild(name);
            if (!panel || !panel->ActiveInHierarchy())
                continue;
            const auto corners = panel->GetComponent<engine::RectTransform>()->ScreenCorners();
            const engine::Rect rect{(*corners)[0].x, (*corners)[0].y, (*corners)[2].x - (*corners)[0].x,
                (*corners)[2].y - (*corners)[0].y};
            if (point.x >= rect.x && point.x <= rect.XMax() && point.y >= rect.y && point.y <= rect.YMax())
                return rect;
        }
        return std::nullopt;
    }
};

TEST_P(HudCaptionsTest, EachCaptionFitsItsBoxAndNoneRunsIntoAnother)
{
    const auto& [language, screen] = GetParam();
    testing_support::SaveSceneScreenshot(GetWindow(), std::string("captions-") + language + "-" +
        std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".png");
    const std::vector<engine::Text*> captions = Captions();
    ASSERT_GE(captions.size(), 3u);
    std::vector<Extent> extents;
    for (engine::Text* caption : captions) {
        ASSERT_FALSE(caption->GetText().empty());
        EXPECT_LE(caption->PreferredSize().x, caption->Rect().Size().x + Tolerance) << caption->GetText();
        extents.push_back(ExtentOf(*caption));
    }
    for (size_t i = 0; i < extents.size(); ++i) {
        for (size_t j = i + 1; j < extents.size(); ++j) {
            const Extent& a = extents[i];
            const Extent& b = extents[j];
            const bool sameRow = a.bottom < b.top && b.bottom < a.top;
            EXPECT_FALSE(sameRow && a.left < b.right && b.left < a.right) << a.text << " and " << b.text;
        }
    }
}

TEST_P(HudCaptionsTest, TheMoveCountAndAHundredHoursFitTheirBoxes)
{
    round().State.TimeInSeconds = 100 * 3600 + 2 * 60 + 5;
    RunFrames(2); // the labels take the time and settle on one size
    for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
        canvas->UpdateLayout();
    for (const char* name : {"Moves", "Time"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = engine::SceneManager::FindObjectOfType<klondike::Hud>()->Owner().FindChild(name);
        ASSERT_TRUE(object);
        engine::Text& label = *object->GetComponent<engine::Text>();
        EXPECT_LE(label.PreferredSize().x, label.Rect().Size().x + Tolerance) << label.GetText();
    }
}

TEST_P(HudCaptionsTest, EachCaptionKeepsClearOfItsNeighboursAndOfItsPanelsEdges)
{
    std::vector<Extent> extents;
    for (engine::Text* caption : Captions())
        extents.push_back(ExtentOf(*caption));
    ASSERT_EQ(extents.size(), 4u);
    for (const Extent& a : extents) {
        const std::optional<engine::Rect> panel = PanelUnder({(a.left + a.right) / 2, (a.bottom + a.top) / 2});
        ASSERT_TRUE(panel) << a.text << " stands on no panel of the HUD";
        const float margin = EdgeMargin * a.pixelsPerUnit;
        EXPECT_GE(a.left - panel->x, margin) << a.text << " and the panel's left edge";
        EXPECT_GE(panel->XMax() - a.right, margin) << a.text << " and the panel's right edge";
        EXPECT_GE(a.bottom - panel->y, LineMargin * a.pixelsPerUnit) << a.text << " and the panel's bottom edge";
        EXPECT_GE(panel->YMax() - a.top, LineMargin * a.pixelsPerUnit) << a.text << " and the panel's top edge";
        for (const Extent& b : extents) {
            const bool sameRow = a.bottom < b.top && b.bottom < a.top;
            if (&a != &b && sameRow && a.left < b.left) {
                EXPECT_GE(b.left - a.right, CaptionGap * a.pixelsPerUnit) << a.text << " and " << b.text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudCaptionsTest,
    testing::Combine(testing::Values("en", "de", "ru"), testing::ValuesIn(testing_support::WindowShapes())),
    LanguageScreenName);

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
float Luminance(engine::Color c)
{
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// How far apart two colours stand for the eye, 1 : 1 (the same) to 21 : 1 (black and white).
float ContrastRatio(engine::Color a, engine::Color b)
{
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `c` drawn with its alpha over the opaque `under`.
engine::Color Over(engine::Color c, engine::Color under)
{
    return {c.r * c.a + under.r * (1 - c.a), c.g * c.a + under.g * (1 - c.a), c.b * c.a + under.b * (1 - c.a), 1};
}

class AutoCompleteCaptionTest : public testing_support::GameSceneFixture {};

TEST_F(AutoCompleteCaptionTest, StaysReadableOnTheFeltThroughoutItsBreathing)
{
    StartGame();
    ShowRound(ReadyToFinish);
    RunFrames(1);
    ASSERT_TRUE(AutoCompleteButton().Owner().ActiveInHierarchy());
    const engine::Text* caption = AutoCompleteButton().Owner().FindChild("Caption")->GetComponent<engine::Text>();

    // Its dimmest over two seconds, more than one breath in and out.
    engine::Color dimmest = caption->Color();
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        if (caption->Color().a < dimmest.a)
            dimmest = caption->Color();
    }
    // WCAG's least contrast for text (4.5 : 1), against the felt's colour: the HUD's bars under the
    // caption only darken the ground.
    const engine::Color felt = klondike::scene::TableColor;
    EXPECT_GE(ContrastRatio(Over(dimmest, felt), felt), 4.5f) << "at an opacity of " << dimmest.a;
}

} // namespace
