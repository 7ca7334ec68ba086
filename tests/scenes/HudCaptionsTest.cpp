// The captions of the HUD's buttons in every language, on phone- and tablet-shaped screens in both
// orientations: each fits its box, and no two of them run into each other.
#include "support/GameSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using testing_support::LanguageScreenName;

constexpr float Tolerance = 0.5f; // UI units, as much as glyph advances round by

// Where a caption's text is drawn, in screen pixels: centred in its box.
struct Extent {
    std::string text;
    float left;
    float right;
    float bottom;
    float top;
};

class HudCaptionsTest : public testing_support::LanguageScreenFixture {
protected:

    void SetUp() override
    {
        LanguageScreenFixture::SetUp();
        StartGame();
        RunUntilIdle();
        RunFrames(2); // the captions of a row settle on one size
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
        const float half = caption.PreferredSize().x * pixelsPerUnit / 2;
        const float middle = (low.x + high.x) / 2;
        return {caption.GetText(), middle - half, middle + half, low.y, high.y};
    }
};

TEST_P(HudCaptionsTest, EachCaptionFitsItsBoxAndNoneRunsIntoAnother)
{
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

INSTANTIATE_TEST_SUITE_P(Screens, HudCaptionsTest,
    testing::Combine(testing::Values("en", "de", "ru"), testing::ValuesIn(testing_support::WindowShapes())),
    LanguageScreenName);

} // namespace
