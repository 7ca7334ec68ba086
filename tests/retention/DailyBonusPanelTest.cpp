/*
 * Checks the daily bonus panel from its first frame to its hiding: it shows itself if a bonus is
 * available, pays on collecting, opens the chest and hides after a delay. The fixture sets up a
 * one-day configuration of 25 coins and a fixed clock before starting the bonus logic, and the
 * tests then move time on frame by frame.
 */
#include "retention/DailyBonusPanel.h"

#include "data/GameData.h"
#include "retention/DailyBonus.h"
#include "retention/DailyBonusConfig.h"
#include "ui/PanelShowBase.h"

#include "support/DataSandbox.h"
#include "support/FixedFrames.h"

#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using klondike::DailyBonus;
using klondike::DailyBonusPanel;
using klondike::GameData;

namespace {

// A panel motion that only notes whether it is shown.
class RecordingShow : public klondike::PanelShowBase {
public:
    bool IsShown() const override { return shown; }
    void Show() override
    {
        shown = true;
        ++shows;
    }
    void Hide() override { shown = false; }

    bool shown = false;
    int shows = 0;
};

class DailyBonusPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sandbox.WriteResource("Configs/DailyBonusConfig", R"({"Days":[{"Items":[{"ItemId":"coins","Count":25}]}]})");
        // Drops a configuration loaded earlier, so that Init works with the text just written.
        klondike::DailyBonusConfig::Unload();
        DailyBonus::Reset();
        engine::Clock::SetFixed(engine::DateTime::FromCivil(2027, 5, 10, 12, 0), 0);
        DailyBonus::Init();
    }
    void TearDown() override
    {
        DailyBonus::Reset();
        klondike::DailyBonusConfig::Unload();
        engine::Clock::UseSystemClock();
    }

    testing_support::DataSandbox sandbox;
    testing_support::FixedFrames frames;
};

// Taps twice within one frame and once more a frame later; with 25 coins a payment, a second one
// would make 50 and raise the streak to 2.
TEST_F(DailyBonusPanelTest, ASecondTapOnCollectPaysNothing)
{
    auto* panel = engine::GameObject::Create("DailyBonusPanel")->AddComponent<DailyBonusPanel>();
    frames.Run();
    panel->OnCollect();
    panel->OnCollect();
    frames.Run();
    panel->OnCollect();
    EXPECT_EQ(GameData::Coins(), 25);
    EXPECT_EQ(DailyBonus::Holder().D().CollectingDayIndexInRow, 1);
}

TEST_F(DailyBonusPanelTest, CollectOpensTheChestAndThePanelHidesOnceTheCoinsHaveFlownAndStayed)
{
    engine::GameObject* object = engine::GameObject::Create("DailyBonusPanel");
    auto* show = object->AddComponent<RecordingShow>();
    auto* closed = engine::GameObject::Create("ChestClosed", object);
    auto* open = engine::GameObject::Create("ChestOpen", object);
    auto* panel = object->AddComponent<DailyBonusPanel>();
    // The fields are filled in before the first frame, because Start runs in that frame and
    // already uses them.
    panel->PanelShow = show;
    panel->ChestClosed = closed;
    panel->ChestOpen = open;
    panel->CoinsAnimTime = 0.5f;
    panel->CoinsShowTime = 1.0f;
    frames.Run(); // Start: a bonus is available, so it shows
    EXPECT_TRUE(show->IsShown());
    EXPECT_TRUE(closed->ActiveSelf());
    EXPECT_FALSE(open->ActiveSelf());

    panel->OnCollect();
    EXPECT_FALSE(closed->ActiveSelf());
    EXPECT_TRUE(open->ActiveSelf());
    // A frame is 0.1 s and the panel hides after 0.5 + 1.0 = 1.5 s: 14 frames make 1.4 s, still
    // shown, and two more make 1.6 s, hidden.
    frames.Run(14);
    EXPECT_TRUE(show->IsShown()) << "1.4 s of the 0.5 s flight and 1 s stay";
    frames.Run(2);
    EXPECT_FALSE(show->IsShown());
}

TEST_F(DailyBonusPanelTest, WithoutABonusThePanelStaysHidden)
{
    engine::Clock::SetFixed(engine::DateTime::FromCivil(2027, 5, 10, 18, 0), 0);
    // Uses up the bonus that SetUp made available, so the Init after it finds the day already
    // collected.
    DailyBonus::OnCollect();
    DailyBonus::Init(); // a second start that day
    engine::GameObject* object = engine::GameObject::Create("DailyBonusPanel");
    auto* show = object->AddComponent<RecordingShow>();
    object->AddComponent<DailyBonusPanel>()->PanelShow = show;
    frames.Run();
    EXPECT_FALSE(show->IsShown());
    // The count also rules out a panel that was shown briefly and hidden again.
    EXPECT_EQ(show->shows, 0);
}

} // namespace
