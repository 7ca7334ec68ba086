#include "support/GameSceneFixture.h"
#include "support/HeadlessRender.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "table/WorldRect.h"
#include "themes/AssetCacheNew.h"
#include "themes/ThemeController.h"

#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ThemeControllerTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        StartGame();
        RunUntilIdle();
        themes = klondike::ThemeController::Instance();
        themes->OnUpdateCardFace.Subscribe(
            [this](const klondike::ThemeCardConfig& c) { raised.push_back("face " + c.Name); });
        themes->OnUpdateCardBack.Subscribe(
            [this](const klondike::ThemeCardConfig& c) { raised.push_back("back " + c.Name); });
        themes->OnUpdateBackground.Subscribe(
            [this](const klondike::ThemeBackgroundConfig& c) { raised.push_back("background " + c.Template); });
    }

    void Choose(const klondike::ThemeItemConfig& item)
    {
        klondike::GameData::UseTheme(item);
        themes->UpdateThemeItem(item);
    }

    // Every card shows the cache's current picture of its side, and the current shadow.
    void ExpectEveryCardDrawnFromTheCache()
    {
        for (const klondike::CardView* card : views().All()) {
            const auto expected = card->IsOpen() ? klondike::AssetCacheNew::GetCardFace(card->Card())
                                                 : klondike::AssetCacheNew::GetCardBack();
            ASSERT_TRUE(expected);
            EXPECT_EQ(card->Renderer->Sprite(), expected) << card->Card().ToString();
            EXPECT_EQ(card->Blob->Sprite(), klondike::AssetCacheNew::GetBlobSprite());
        }
    }

    // The colours of a grid of points over a card's picture on screen.
    std::vector<testing_support::Rgba> PixelsOf(const klondike::CardView& card)
    {
        engine::Renderer2D::DrawNow(GetWindow().Device());
        const engine::SurfacePtr pixels = GetWindow().Device().ReadPixels();
        std::vector<testing_support::Rgba> samples;
        for (float dx : {-0.6f, -0.2f, 0.2f, 0.6f}) {
            for (float dy : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                const engine::Vec2 at =
                    klondike::WorldRect::FromWorldToPixels(card.GetTransform().Position() + engine::Vec3{dx, dy, 0});
                samples.push_back(
                    testing_support::PixelAt(*pixels, static_cast<int>(at.x), Height() - 1 - static_cast<int>(at.y)));
            }
        }
        return samples;
    }

    klondike::ThemeController* themes = nullptr;
    std::vector<std::string> raised;
};

TEST_F(ThemeControllerTest, NewFacesAndANewBackRedrawEveryCard)
{
    const klondike::GameConfig& config = *klondike::GameConfig::Config();
    // Two cards drawn whole: a column's face-up top and the stock's face-down top.
    const klondike::CardView& up = view(round().State.Tableau[0].PeekLast());
    const klondike::CardView& down = view(round().State.Hand.PeekLast());
    ASSERT_TRUE(up.IsOpen());
    ASSERT_FALSE(down.IsOpen());
    const auto upBefore = PixelsOf(up);
    const auto downBefore = PixelsOf(down);

    Choose(config.CardFaces.at(1));
    EXPECT_EQ(raised, std::vector<std::string>{"face " + config.CardFaces.at(1).Name});
    ExpectEveryCardDrawnFromTheCache();
    EXPECT_NE(PixelsOf(up), upBefore);
    EXPECT_EQ(PixelsOf(down), downBefore); // the same back, cut from the new atlas

    const auto upWithNewFaces = PixelsOf(up);
    Choose(config.CardBacks.at(2));
    EXPECT_EQ(raised.back(), "back " + config.CardBacks.at(2).Name);
    ExpectEveryCardDrawnFromTheCache();
    EXPECT_NE(PixelsOf(down), downBefore);
    EXPECT_EQ(PixelsOf(up), upWithNewFaces);
}

TEST_F(ThemeControllerTest, ChoosingTheCurrentItemAgainLoadsNothingButStillAnnouncesIt)
{
    const klondike::GameConfig& config = *klondike::GameConfig::Config();
    const auto atlas = klondike::AssetCacheNew::Atlas();
    Choose(config.CardBacks.at(0));
    EXPECT_EQ(klondike::AssetCacheNew::Atlas(), atlas);
    EXPECT_EQ(raised, std::vector<std::string>{"back " + config.CardBacks.at(0).Name});
    ExpectEveryCardDrawnFromTheCache();
}

TEST_F(ThemeControllerTest, ABackgroundIsAnnouncedWithItsCatalogueEntry)
{
    const klondike::GameConfig& config = *klondike::GameConfig::Config();
    klondike::ThemeItemConfig item = config.Backgrounds.at(1); // only the base fields
    Choose(item);
    EXPECT_EQ(raised, std::vector<std::string>{"background " + config.Backgrounds.at(1).Template});
}

} // namespace
