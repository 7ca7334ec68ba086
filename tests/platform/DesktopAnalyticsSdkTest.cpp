#include "platform/DesktopAnalyticsSdk.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using klondike::AnalyticsDependencyStatus;
using klondike::DesktopAnalyticsSdk;

namespace {

// A main-thread queue run by hand, once per frame, the way MainThread runs its queue.
class FrameQueue {
public:
    std::function<void(std::function<void()>)> Poster()
    {
        return [this](std::function<void()> action) { pending.push_back(std::move(action)); };
    }
    // One frame: the clock advances, then the actions queued before it run.
    void RunFrame()
    {
        engine::Time::BeginFrame(0);
        std::vector<std::function<void()>> due;
        due.swap(pending);
        for (auto& action : due)
            action();
    }

private:
    std::vector<std::function<void()>> pending;
};

std::vector<std::string> ReadLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Waits (up to a few seconds) for a report made on another thread.
template <class Predicate>
bool WaitFor(Predicate done)
{
    for (int i = 0; i < 500 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

class DesktopAnalyticsSdkTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override
    {
        engine::Time::Reset();
        engine::Clock::UseSystemClock();
    }

    testing_support::TempFolder folder;
};

} // namespace

TEST_F(DesktopAnalyticsSdkTest, OnTheRealClockReportsFromItsOwnThreadAndMakesTheFolder)
{
    const std::filesystem::path data = folder / "nested/data";
    DesktopAnalyticsSdk sdk({data, nullptr});
    std::atomic<bool> reported{false};
    std::optional<AnalyticsDependencyStatus> status;
    std::thread::id reporter;
    sdk.CheckAndFixDependencies([&](AnalyticsDependencyStatus s) {
        status = s;
        reporter = std::this_thread::get_id();
        reported = true;
    });
    ASSERT_TRUE(WaitFor([&] { return reported.load(); }));
    EXPECT_EQ(status, AnalyticsDependencyStatus::Available);
    EXPECT_NE(reporter, std::this_thread::get_id());
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_EQ(sdk.EventFile(), data / "analytics.jsonl");
}

TEST_F(DesktopAnalyticsSdkTest, ReportsWhatItNeedsAndCannotHave)
{
    // A data folder that cannot be made: a plain file stands where it would go.
    std::ofstream(folder / "file") << "x";
    // An event file that cannot be opened: a folder stands where it would go.
    std::filesystem::create_directories(folder / "blocked/analytics.jsonl");
    struct Case {
        std::filesystem::path data;
        AnalyticsDependencyStatus expected;
    };
    const std::vector<Case> cases = {
        {folder / "file/data", AnalyticsDependencyStatus::UnavailableMissing},
        {folder / "blocked", AnalyticsDependencyStatus::UnavailablePermission},
        {{}, AnalyticsDependencyStatus::Available}, // data kept in memory: nothing to check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.string());
        std::atomic<bool> reported{false};
        AnalyticsDependencyStatus status{};
        {
            DesktopAnalyticsSdk sdk({c.data, nullptr});
            sdk.CheckAndFixDependencies([&](AnalyticsDependencyStatus s) {
                status = s;
                reported = true;
            });
        } // waits for the check's thread
        ASSERT_TRUE(reported);
        EXPECT_EQ(status, c.expected);
    }
}

TEST_F(DesktopAnalyticsSdkTest, OnAFixedStepReportsOnTheMainThreadInAFrameOfItsOwn)
{
    engine::Time::SetFixedDeltaTime(0.1f);
    struct Case {
        int framesBeforeAsking;
        int64_t reportFrame;
    };
    // Asked while the first scene is built (frame 0) or during frame 1: frame 2. Asked later (a scene
    // entered later): the next frame.
    const std::vector<Case> cases = {{0, 2}, {1, 2}, {5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesBeforeAsking);
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(0.1f);
        FrameQueue queue;
        for (int i = 0; i < c.framesBeforeAsking; ++i)
            queue.RunFrame();
        DesktopAnalyticsSdk sdk({folder.Path(), queue.Poster()});
        std::optional<int64_t> reportedIn;
        std::thread::id reporter;
        sdk.CheckAndFixDependencies([&](AnalyticsDependencyStatus s) {
            EXPECT_EQ(s, AnalyticsDependencyStatus::Available);
            reportedIn = engine::Time::FrameCount();
            reporter = std::this_thread::get_id();
        });
        // However long the check's thread takes, the report waits for its frame and no more.
        for (int i = 0; i < 10 && !reportedIn; ++i)
            queue.RunFrame();
        EXPECT_EQ(reportedIn, c.reportFrame);
        EXPECT_EQ(reporter, std::this_thread::get_id());
    }
}

TEST_F(DesktopAnalyticsSdkTest, EachEventIsOneCompactLineAppendedToTheFile)
{
    engine::Clock::SetFixed(engine::DateTime::FromCivil(2025, 1, 2, 3, 4, 5, 6, engine::DateTimeKind::Utc));
    std::ofstream(folder / "analytics.jsonl") << "{\"earlier\":\"line\"}\n"; // an earlier session's
    DesktopAnalyticsSdk sdk({folder.Path(), nullptr});
    sdk.LogEvent("enter_game_scene", {});
    sdk.SetUserId("device-42");
    sdk.LogEvent("use_undo", {{"count", 3}, {"kind", "easy"}});
    EXPECT_EQ(ReadLines(folder / "analytics.jsonl"), (std::vector<std::string>{
        R"({"earlier":"line"})",
        R"({"time":"2025-01-02T03:04:05.006Z","user":"","event":"enter_game_scene","params":{}})",
        R"({"time":"2025-01-02T03:04:05.006Z","user":"device-42","event":"use_undo","params":{"count":3,"kind":"easy"}})",
    }));
    EXPECT_EQ(sdk.UserId(), "device-42");
    EXPECT_EQ(sdk.DefaultApp().Name, "org.klondike.solitaire");
}

TEST_F(DesktopAnalyticsSdkTest, AnEventFileThatCannotBeWrittenIsLoggedOnce)
{
    std::filesystem::create_directories(folder / "analytics.jsonl");
    testing_support::LogCapture log;
    DesktopAnalyticsSdk sdk({folder.Path(), nullptr});
    sdk.LogEvent("use_undo", {});
    sdk.LogEvent("use_undo", {});
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors.front().find("analytics.jsonl"), std::string::npos);
}

TEST_F(DesktopAnalyticsSdkTest, WithoutADataFolderEventsAreKeptNowhere)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path()); // where a relative event file would land
    testing_support::LogCapture log;
    DesktopAnalyticsSdk sdk({{}, nullptr});
    sdk.LogEvent("use_undo", {});
    std::filesystem::current_path(previous);
    EXPECT_TRUE(sdk.EventFile().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(DesktopAnalyticsSdkTest, TheFileKeepsItsNewestLinesUnderItsBoundAndIsRewrittenSeldom)
{
    const std::filesystem::path file = folder / "analytics.jsonl";
    DesktopAnalyticsSdk sdk({folder.Path(), nullptr});
    sdk.SetUserId("device-42");
    constexpr int Events = 8000; // some 700 KB of lines, a long evening of undos
    uintmax_t previous = 0;
    uintmax_t largest = 0;
    uintmax_t smallestAfterTrim = DesktopAnalyticsSdk::MaxFileBytes;
    int trims = 0;
    for (int i = 0; i < Events; ++i) {
        sdk.LogEvent("use_undo", {{"n", i}});
        const uintmax_t size = std::filesystem::file_size(file);
        if (size < previous) {
            ++trims;
            smallestAfterTrim = std::min(smallestAfterTrim, size);
        }
        largest = std::max(largest, size);
        previous = size;
    }
    EXPECT_LE(largest, DesktopAnalyticsSdk::MaxFileBytes);

    // What stays are whole lines, the newest ones, none missing in between.
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_FALSE(lines.empty());
    for (size_t i = 0; i < lines.size(); ++i) {
        const engine::Json line = engine::Json::parse(lines[i]);
        ASSERT_EQ(line.at("params").at("n"), Events - static_cast<int>(lines.size()) + static_cast<int>(i)) << lines[i];
    }

    // A trim keeps the newest lines that fit in KeptBytes, so the next one comes only after the rest of
    // the bound has filled up again: a rewrite per 128 KiB of events, not per event.
    const double lineBytes = static_cast<double>(std::filesystem::file_size(file)) / static_cast<double>(lines.size());
    const double bytesBetweenTrims = DesktopAnalyticsSdk::MaxFileBytes - DesktopAnalyticsSdk::KeptBytes;
    EXPECT_GE(trims, 1);
    EXPECT_LE(trims, Events * lineBytes / bytesBetweenTrims + 1);
    EXPECT_GT(smallestAfterTrim + 2 * lineBytes, DesktopAnalyticsSdk::KeptBytes) << "a trim keeps all that fits";
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl.tmp"));
}

TEST_F(DesktopAnalyticsSdkTest, AnOversizedFileOfAnEarlierSessionIsTrimmedByTheFirstEvent)
{
    const std::filesystem::path file = folder / "analytics.jsonl";
    {
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 9000; ++i) // some 766 KB, as an unbounded file grew to
            out << R"({"time":"2025-01-02T03:04:05.006Z","user":"device-42","event":"use_undo","params":{"old":)" << i
                << "}}\n";
    }
    DesktopAnalyticsSdk sdk({folder.Path(), nullptr});
    sdk.LogEvent("enter_game_scene", {});
    EXPECT_LE(std::filesystem::file_size(file), DesktopAnalyticsSdk::KeptBytes);
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(engine::Json::parse(lines.back()).at("event"), "enter_game_scene");
    EXPECT_EQ(engine::Json::parse(lines[lines.size() - 2]).at("params").at("old"), 8999);
    EXPECT_TRUE(engine::Json::accept(lines.front())) << "the first line kept is a whole line: " << lines.front();
}
