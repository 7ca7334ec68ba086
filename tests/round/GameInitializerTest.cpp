/*
 * Builds GameInitializer as the game scene would and checks that its start-up steps do not depend
 * on each other's success and that analytics starts once per process. The fixture supplies small
 * configurations, a fixed clock and an analytics SDK that records into a journal. A test decides
 * when that SDK becomes ready by completing its check, and so which entries into the scene are
 * sent.
 */
#include "round/GameInitializer.h"

#include "data/GameData.h"
#include "platform/LocalNotificationsPlatform.h"
#include "retention/DailyBonus.h"
#include "retention/DailyBonusConfig.h"
#include "retention/LocalNotifications.h"
#include "retention/LocalNotificationsConfig.h"
#include "services/AnalyticsBackend.h"
#include "services/MainThread.h"

#include "support/DataSandbox.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalyticsSdk.h"

#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>

using klondike::AnalyticsBackend;
using klondike::DailyBonus;
using klondike::GameInitializer;
using testing_support::RecordingAnalyticsSdk;
using ::testing::ElementsAre;

namespace {

// Notifications whose every call fails.
class BrokenNotifications : public klondike::LocalNotificationsPlatform {
public:
    // This call throws and the other three do nothing; its text is looked for in the log below.
    void CreateChannel(const std::string&, const std::string&) override { throw std::runtime_error("no channel"); }
    void ScheduleNotification(int32_t, const std::string&, const std::string&, int64_t) override {}
    void UnscheduleNotifications(const std::vector<int32_t>&) override {}
    void SendTestNotification() override {}
};

class GameInitializerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AnalyticsBackend::Reset();
        // The SDK is handed over, but it writes to the fixture's journal, where the tests can
        // still read it.
        AnalyticsBackend::SetSdk(std::make_unique<RecordingAnalyticsSdk>(sdk));
        sandbox.WriteResource("Configs/DailyBonusConfig", R"({"Days":[{"Items":[{"ItemId":"coins","Count":10}]}]})");
        sandbox.WriteResource("Configs/LocalNotificationsConfig", R"({"ChannelName":"Reminders","Messages":["m"]})");
        klondike::DailyBonusConfig::Unload();
        klondike::LocalNotificationsConfig::Unload();
        // A fixed noon keeps the daily bonus and the reminders independent of the day on which the
        // tests run.
        engine::Clock::SetFixed(engine::DateTime::FromCivil(2027, 5, 10, 12, 0), 0);
        engine::GameObject::Create("MainThread")->AddComponent<klondike::MainThread>();
    }
    void TearDown() override
    {
        frames.Run();
        AnalyticsBackend::Reset();
        klondike::DailyBonusConfig::Unload();
        klondike::LocalNotificationsConfig::Unload();
        engine::Clock::UseSystemClock();
    }

    // One entry into the game scene: its initializer is built, runs its frames and goes with the scene.
    void EnterGameScene(int frameCount)
    {
        engine::GameObject* object = engine::GameObject::Create("GameInitializer");
        object->AddComponent<GameInitializer>();
        frames.Run(frameCount);
        engine::GameObject::Destroy(object);
        // Frames run after Destroy too, so that anything the object's end leaves for a frame is
        // done before the next entry.
        frames.Run();
    }

    testing_support::DataSandbox sandbox;
    testing_support::FixedFrames frames;
    RecordingAnalyticsSdk::Journal sdk;
};

TEST_F(GameInitializerTest, AFailingStepIsLoggedAndTheNextStillRun)
{
    klondike::LocalNotifications::SetPlatform(std::make_unique<BrokenNotifications>());
    testing_support::LogCapture log;
    // No frame is run before the checks, so the steps have to happen while the component is being
    // added.
    engine::GameObject::Create("GameInitializer")->AddComponent<GameInitializer>();
    // The logged line joins the name of the step to the text of the exception, which must not
    // escape from AddComponent.
    EXPECT_TRUE(log.HasErrorContaining("GameInitializer: the local notifications failed: no channel"));
    EXPECT_TRUE(DailyBonus::IsBonusAvailable()) << "the daily bonus after it";
    EXPECT_EQ(sdk.checks, 1) << "and analytics";
}

TEST_F(GameInitializerTest, AnalyticsStartsOncePerProcessAndEveryEntryIsSentOnceReady)
{
    // Without consent nothing would be sent, and the empty list below would prove nothing about
    // readiness.
    klondike::GameData::SetConsent(true);
    EnterGameScene(3);
    EXPECT_TRUE(sdk.events.empty()) << "not before the SDK is ready";
    // Becoming ready does not bring back the first entry: its event was dropped, not queued. Three
    // entries therefore give two events, those of the second and third.
    sdk.Complete(klondike::AnalyticsDependencyStatus::Available);
    EnterGameScene(3);
    EnterGameScene(3);
    // Three initializers have run by now, yet the SDK was checked only by the first.
    EXPECT_EQ(sdk.checks, 1);
    EXPECT_THAT(sdk.Names(), ElementsAre("enter_game_scene", "enter_game_scene"));
}

} // namespace
