// The themes shop and the statistics panel in the real game scene: what a second request to show a panel
// that is open does, and the coin icon's pulse after a purchase attempt.
#include "support/GameSceneFixture.h"

#include "screens/SettingsPanel.h"
#include "screens/StatsPanel.h"
#include "themes/ThemePanelItem.h"
#include "themes/ThemesPanel.h"
#include "ui/BackButtonManager.h"
#include "ui/PanelShowBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class ShopPanelsTest : public testing_support::GameSceneFixture {
protected:
    static constexpr int MotionFrames = 20; // longer than a panel's show or hide motion

    void SetUp() override
    {
        GameSceneFixture::SetUp();
        StartGame();
        RunUntilIdle();
        themes = engine::SceneManager::FindObjectOfType<klondike::ThemesPanel>(true);
        stats = engine::SceneManager::FindObjectOfType<klondike::StatsPanel>(true);
        back = klondike::BackButtonManager::Instance();
        ASSERT_TRUE(themes && stats && back);
    }

    klondike::ThemesPanel* themes = nullptr;
    klondike::StatsPanel* stats = nullptr;
    klondike::BackButtonManager* back = nullptr;
};

TEST_F(ShopPanelsTest, ShowingAnOpenPanelAgainLeavesOneEntryOnTheBackKeyStack)
{
    const struct {
        const char* panel;
        std::function<void()> show;
        std::function<void()> hide;
        std::function<bool()> shown;
    } panels[] = {
        {"ThemesPanel", [this] { themes->Show(); }, [this] { themes->Hide(); }, [this] { return themes->PanelShow->IsShown(); }},
        {"StatsPanel", [this] { stats->Show(); }, [this] { stats->Hide(); }, [this] { return stats->PanelShow->IsShown(); }},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.panel);
        const size_t before = back->Count();
        panel.show();
        RunFrames(2);
        panel.show();
        RunFrames(MotionFrames);
        EXPECT_EQ(back->Count(), before + 1);
        panel.hide();
        RunFrames(MotionFrames);
        EXPECT_FALSE(panel.shown());
        EXPECT_EQ(back->Count(), before) << "one hide takes the panel off the stack";
    }
}

TEST_F(ShopPanelsTest, APanelShownAgainWhileItHidesStaysOpenAndOnTheStack)
{
    const size_t before = back->Count();
    themes->Show();
    RunFrames(MotionFrames);
    themes->Hide();
    RunFrames(2);
    ASSERT_TRUE(themes->PanelShow->IsHiding());
    themes->Show();
    RunFrames(MotionFrames);
    EXPECT_TRUE(themes->IsOpen());
    EXPECT_EQ(back->Count(), before + 1);
}

TEST_F(ShopPanelsTest, EveryPurchaseAttemptPulsesTheCoinIconFromScaleOneAndAUseDoesNot)
{
    klondike::GameData::SetCoins(0);
    themes->Show();
    RunFrames(MotionFrames);
    klondike::ThemePanelItem* sky = nullptr;
    for (const engine::Ref<klondike::ThemePanelItem>& item : themes->Items()) {
        if (item->Config().Name == "Sky")
            sky = item.Get();
    }
    ASSERT_TRUE(sky);
    engine::Transform& coin = themes->CoinsAnimationAnchor->GetTransform();

    sky->OnClick(); // too few coins
    RunFrames(6);   // 0.1 s of the 0.15 s way up
    const float risen = coin.LocalScale().x;
    EXPECT_GT(risen, 1.1f);
    sky->OnClick(); // again: the pulse starts over from 1
    RunFrames(1);
    EXPECT_LT(coin.LocalScale().x, risen);
    RunFrames(MotionFrames);
    EXPECT_FLOAT_EQ(coin.LocalScale().x, 1);
    EXPECT_EQ(klondike::GameData::BackgroundName(), "Felt");

    // Using an owned item does not pulse.
    klondike::GameData::AddTheme("Sky");
    sky->OnClick();
    RunFrames(6);
    EXPECT_FLOAT_EQ(coin.LocalScale().x, 1);
    EXPECT_EQ(klondike::GameData::BackgroundName(), "Sky");
}

// A tile holds its picture only while its tab is shown in the open shop, so the shop costs the memory of
// one tab's pictures, and a closed shop none.
TEST_F(ShopPanelsTest, OnlyTheTilesOfTheTabShownHoldTheirPictures)
{
    using klondike::ThemeItemType;
    auto holding = [this] {
        std::string kinds; // B for a background, F for a face set, K for a back, per tile that holds a picture
        for (const engine::Ref<klondike::ThemePanelItem>& item : themes->Items()) {
            if (!item->Icon->Sprite())
                continue;
            const ThemeItemType type = item->Config().Type;
            const char kind = type == ThemeItemType::Background ? 'B' : type == ThemeItemType::CardFace ? 'F' : 'K';
            if (kinds.find(kind) == std::string::npos)
                kinds += kind;
        }
        return kinds;
    };
    themes->Show();
    RunFrames(MotionFrames);
    EXPECT_EQ(holding(), "B") << "the first tab, the backgrounds";
    themes->OnTabSelect(themes->TabButtons[2].Get());
    RunFrames(MotionFrames);
    EXPECT_EQ(holding(), "K") << "the backs";
    themes->Hide();
    RunFrames(MotionFrames);
    EXPECT_EQ(holding(), "") << "none once closed";
    themes->Show();
    RunFrames(MotionFrames);
    EXPECT_EQ(holding(), "B") << "open again on the backgrounds";
}

} // namespace
