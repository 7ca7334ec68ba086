#include "services/GameAnalytics.h"

#include "data/GameData.h"
#include "services/AnalyticsBackend.h"
#include "services/MainThread.h"

#include "support/DataSandbox.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalyticsSdk.h"

#include "engine/core/GameObject.h"
#include "engine/core/SystemInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using klondike::AnalyticsBackend;
using klondike::AnalyticsDependencyStatus;
using klondike::GameAnalytics;
using klondike::GameData;
using testing_support::RecordingAnalyticsSdk;

namespace {

class GameAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameData::SetConsent(true); // without it no event is sent at all
        engine::GameObject::Create("MainThread")->AddComponent<klondike::MainThread>();
        AnalyticsBackend::Reset();
        AnalyticsBackend::SetSdk(std::make_unique<RecordingAnalyticsSdk>(sdk));
        AnalyticsBackend::Initialize();
    }
    void TearDown() override
    {
        frames.Run(); // the backend's own log line
        AnalyticsBackend::Reset();
    }

    testing_support::DataSandbox data; // the player's record and the device id live in the main store
    testing_support::FixedFrames frames;
    testing_support::LogCapture log;
    RecordingAnalyticsSdk::Journal sdk;
};

struct EventCase {
    const char* expected;
    std::function<void()> send;
};

} // namespace

TEST_F(GameAnalyticsTest, EachEventHasItsNameAndDealSuffix)
{
    sdk.Complete(AnalyticsDependencyStatus::Available);
    const std::vector<EventCase> cases = {
        {"enter_game_scene", [] { GameAnalytics::EnterGameScene(); }},
        {"start_new_game_easy", [] { GameAnalytics::StartNewGame(true); }},
        {"start_new_game_random", [] { GameAnalytics::StartNewGame(false); }},
        {"replay_game_easy", [] { GameAnalytics::ReplayGame(true); }},
        {"replay_game_random", [] { GameAnalytics::ReplayGame(false); }},
        {"continue_game_easy", [] { GameAnalytics::ContinueGame(true); }},
        {"continue_game_random", [] { GameAnalytics::ContinueGame(false); }},
        {"finish_game_easy", [] { GameAnalytics::FinishGame(true); }},
        {"finish_game_random", [] { GameAnalytics::FinishGame(false); }},
        {"press_double_coins", [] { GameAnalytics::PressOnDoubleCoins(); }},
        {"buy_item_Card Face 2", [] { GameAnalytics::BuyItem("Card Face 2"); }},
        {"use_item_BackgroundNight", [] { GameAnalytics::UseItem("BackgroundNight"); }},
        {"use_undo", [] { GameAnalytics::UseUndo(); }},
        {"open_theme_panel", [] { GameAnalytics::OpenThemePanel(); }},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.expected);
        sdk.events.clear();
        c.send();
        ASSERT_EQ(sdk.Names(), std::vector<std::string>{c.expected});
        EXPECT_TRUE(sdk.events.front().parameters.empty());
    }
}

TEST_F(GameAnalyticsTest, EventsBeforeReadyAreDroppedWithALogLine)
{
    GameAnalytics::UseUndo();
    GameAnalytics::FinishGame(true);
    EXPECT_TRUE(sdk.events.empty());
    EXPECT_EQ(log.infos, (std::vector<std::string>{
                             "Analytics: event use_undo not sent, the analytics backend is not ready",
                             "Analytics: event finish_game_easy not sent, the analytics backend is not ready",
                         }));

    // Readiness does not bring the dropped events back; only later ones are sent.
    sdk.Complete(AnalyticsDependencyStatus::Available);
    log.infos.clear();
    GameAnalytics::UseUndo();
    EXPECT_EQ(sdk.Names(), std::vector<std::string>{"use_undo"});
    EXPECT_EQ(log.infos, std::vector<std::string>{"Analytics: event use_undo"});
}

TEST_F(GameAnalyticsTest, NoEventIsSentAfterTheSdkReportedAnError)
{
    sdk.Complete(AnalyticsDependencyStatus::UnavailableMissing);
    GameAnalytics::EnterGameScene();
    GameAnalytics::UseUndo();
    EXPECT_TRUE(sdk.events.empty());
}

TEST_F(GameAnalyticsTest, EventsWithoutThePlayersConsentAreDroppedWithALogLine)
{
    GameData::SetConsent(false);
    sdk.Complete(AnalyticsDependencyStatus::Available);
    GameAnalytics::EnterGameScene();
    GameAnalytics::UseUndo();
    EXPECT_TRUE(sdk.events.empty());
    EXPECT_EQ(log.infos, (std::vector<std::string>{
                             "Analytics: event enter_game_scene not sent, the player has not given consent",
                             "Analytics: event use_undo not sent, the player has not given consent",
                         }));

    // Consent does not bring the dropped events back; only later ones are sent.
    GameData::SetConsent(true);
    GameAnalytics::FinishGame(false);
    EXPECT_EQ(sdk.Names(), std::vector<std::string>{"finish_game_random"});

    // Taking it back stops them again.
    GameData::SetConsent(false);
    GameAnalytics::UseUndo();
    EXPECT_EQ(sdk.Names(), std::vector<std::string>{"finish_game_random"});
}

TEST_F(GameAnalyticsTest, UserIdIsTheDeviceIdentifier)
{
    sdk.Complete(AnalyticsDependencyStatus::Available);
    GameAnalytics::SetUserId();
    GameAnalytics::EnterGameScene();
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
    EXPECT_FALSE(device.empty());
    EXPECT_EQ(sdk.user, device);
    ASSERT_EQ(sdk.events.size(), 1u);
    EXPECT_EQ(sdk.events.front().user, device);
}

TEST(GameAnalyticsWithoutBackendTest, NothingHappensBeforeInitialize)
{
    AnalyticsBackend::Reset();
    testing_support::DataSandbox data;
    GameData::SetConsent(true);
    testing_support::LogCapture log;
    GameAnalytics::SetUserId();
    GameAnalytics::UseUndo();
    EXPECT_TRUE(log.HasErrorContaining("not initialised"));
    EXPECT_EQ(log.infos, std::vector<std::string>{"Analytics: event use_undo not sent, the analytics backend is not ready"});
}
