#include "services/AnalyticsBackend.h"

#include "services/GameAnalytics.h"
#include "services/MainThread.h"

#include "platform/DesktopAnalyticsSdk.h"

#include "support/DataSandbox.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalyticsSdk.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using klondike::AnalyticsBackend;
using klondike::AnalyticsDependencyStatus;
using klondike::GameAnalytics;
using testing_support::RecordingAnalyticsSdk;

namespace {

class AnalyticsBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AnalyticsBackend::Reset();
        engine::GameObject::Create("MainThread")->AddComponent<klondike::MainThread>();
    }
    void TearDown() override
    {
        frames.Run(); // what the backend still queued for the main thread
        AnalyticsBackend::Reset();
        engine::Clock::UseSystemClock();
    }

    void UseRecordingSdk() { AnalyticsBackend::SetSdk(std::make_unique<RecordingAnalyticsSdk>(sdk)); }

    testing_support::FixedFrames frames;
    testing_support::LogCapture log;
    RecordingAnalyticsSdk::Journal sdk;
};

std::vector<engine::Json> ReadLines(const std::filesystem::path& file)
{
    std::vector<engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto parsed = engine::ParseJson(line);
        EXPECT_TRUE(parsed) << line;
        if (parsed)
            lines.push_back(*parsed);
    }
    return lines;
}

} // namespace

TEST_F(AnalyticsBackendTest, ReadyWhenTheSdkReportsItsDependenciesAvailable)
{
    UseRecordingSdk();
    AnalyticsBackend::Initialize();
    EXPECT_FALSE(AnalyticsBackend::Ready());
    EXPECT_FALSE(AnalyticsBackend::Error());
    EXPECT_EQ(AnalyticsBackend::App(), nullptr);

    // The completion comes on the SDK's own thread.
    std::thread([this] { sdk.Complete(AnalyticsDependencyStatus::Available); }).join();
    EXPECT_TRUE(AnalyticsBackend::Ready());
    EXPECT_FALSE(AnalyticsBackend::Error());
    ASSERT_NE(AnalyticsBackend::App(), nullptr);
    EXPECT_EQ(AnalyticsBackend::App(), &AnalyticsBackend::Sdk()->DefaultApp());

    // Its log line is written by the main thread, at the next run of the queue.
    EXPECT_TRUE(log.infos.empty());
    frames.Run();
    EXPECT_EQ(log.infos, std::vector<std::string>{"Analytics: the analytics backend is ready"});
}

TEST_F(AnalyticsBackendTest, ErrorWhenTheSdkReportsMissingDependencies)
{
    UseRecordingSdk();
    AnalyticsBackend::Initialize();
    std::thread([this] { sdk.Complete(AnalyticsDependencyStatus::UnavailablePermission); }).join();
    EXPECT_TRUE(AnalyticsBackend::Error());
    EXPECT_FALSE(AnalyticsBackend::Ready());
    EXPECT_EQ(AnalyticsBackend::App(), nullptr);
    frames.Run();
    EXPECT_EQ(log.errors,
        std::vector<std::string>{"Analytics: the SDK's dependencies are not all resolved: UnavailablePermission"});
}

TEST_F(AnalyticsBackendTest, FirstReportStandsAndLaterOnesAreIgnored)
{
    UseRecordingSdk();
    AnalyticsBackend::Initialize();
    sdk.Complete(AnalyticsDependencyStatus::Available);
    sdk.Complete(AnalyticsDependencyStatus::UnavailableOther);
    EXPECT_TRUE(AnalyticsBackend::Ready());
    EXPECT_FALSE(AnalyticsBackend::Error());

    AnalyticsBackend::Reset();
    UseRecordingSdk();
    AnalyticsBackend::Initialize();
    sdk.Complete(AnalyticsDependencyStatus::UnavailableMissing);
    sdk.Complete(AnalyticsDependencyStatus::Available);
    EXPECT_FALSE(AnalyticsBackend::Ready());
    EXPECT_TRUE(AnalyticsBackend::Error());
}

TEST_F(AnalyticsBackendTest, EveryEntryIntoTheGameSceneSharesOneSetUp)
{
    UseRecordingSdk();
    AnalyticsBackend::Initialize();
    klondike::AnalyticsSdk* first = AnalyticsBackend::Sdk();
    AnalyticsBackend::Initialize();
    EXPECT_EQ(sdk.checks, 1);
    EXPECT_EQ(AnalyticsBackend::Sdk(), first);
}

// The whole path of a scripted session over the desktop SDK: set up on the fixed clock, ready in frame 2,
// then every event a line of the event file, and nothing from before.
TEST_F(AnalyticsBackendTest, DesktopSessionWritesTheEventsSentOnceReady)
{
    testing_support::DataSandbox data;
    klondike::GameData::SetConsent(true);
    engine::Clock::SetFixed(engine::DateTime::FromCivil(2024, 3, 5, 21, 15, 0, 250, engine::DateTimeKind::Utc));
    AnalyticsBackend::SetDataFolder(data.DataFolder());
    AnalyticsBackend::Initialize(); // while the scene is built, before the first frame

    GameAnalytics::UseUndo(); // too early: dropped
    frames.Run();
    EXPECT_FALSE(AnalyticsBackend::Ready());
    GameAnalytics::FinishGame(true); // still too early
    frames.Run();
    ASSERT_TRUE(AnalyticsBackend::Ready());
    EXPECT_EQ(engine::Time::FrameCount(), klondike::DesktopAnalyticsSdk::ReadyFrame);

    GameAnalytics::SetUserId();
    GameAnalytics::EnterGameScene();
    GameAnalytics::StartNewGame(true);
    engine::Clock::Advance(1500);
    GameAnalytics::UseUndo();
    GameAnalytics::FinishGame(false);

    const std::vector<engine::Json> lines = ReadLines(data.DataFolder() / "analytics.jsonl");
    const std::string user = engine::SystemInfo::DeviceUniqueIdentifier();
    // The set clock ran on with the two frames' game time (0.2 s), then was moved by 1.5 s.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"enter_game_scene", "2024-03-05T21:15:00.450Z"},
        {"start_new_game_easy", "2024-03-05T21:15:00.450Z"},
        {"use_undo", "2024-03-05T21:15:01.950Z"},
        {"finish_game_random", "2024-03-05T21:15:01.950Z"},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        const engine::Json want = {
            {"time", expected[i].second}, {"user", user}, {"event", expected[i].first}, {"params", engine::Json::object()}};
        EXPECT_EQ(engine::DumpCompact(lines[i]), engine::DumpCompact(want)); // keys in this order too
    }
}
