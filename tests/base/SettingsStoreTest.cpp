#include "engine/base/SettingsStore.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

using engine::SettingsStore;
using testing_support::LogCapture;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

int CountAsideFiles(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".bad-") != std::string::npos)
            ++count;
    return count;
}

} // namespace

TEST(SettingsStoreTest, WriteIsFoundByANewStoreOverTheSameFolder)
{
    TempFolder folder;
    {
        SettingsStore store(folder.Path());
        store.SetString("GameState", R"({"WinningDeal":true})");
        store.SetInt("Count", -42);
        EXPECT_TRUE(store.HasPendingChanges());
        EXPECT_TRUE(store.WriteIfChanged());
        EXPECT_FALSE(store.HasPendingChanges());
    }
    SettingsStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetString("GameState"), R"({"WinningDeal":true})");
    EXPECT_EQ(reopened.GetInt("Count", 0), -42);
    EXPECT_FALSE(reopened.HasKey("Missing"));
    EXPECT_EQ(reopened.GetString("Missing", "fallback"), "fallback");
}

TEST(SettingsStoreTest, ChangesStayInMemoryUntilWritten)
{
    TempFolder folder;
    SettingsStore store(folder.Path());
    store.SetString("A", "1");
    EXPECT_FALSE(fs::exists(store.FilePath()));
    store.Flush();
    store.DeleteKey("A");
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_TRUE(SettingsStore(folder.Path()).HasKey("A")); // the delete is not on disk yet
    store.WriteIfChanged();
    EXPECT_FALSE(SettingsStore(folder.Path()).HasKey("A"));
}

TEST(SettingsStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty)
{
    const std::string cases[] = {
        "garbage \x01\x02 not json",
        R"({"GameState":"{\"Winning)", // cut short
        "",
        "[1,2,3]",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        TempFolder folder;
        WriteFile(folder / SettingsStore::FileName, text);
        LogCapture log;
        SettingsStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("GameState"));
        ASSERT_TRUE(store.KeptAsideFile().has_value());
        EXPECT_EQ(CountAsideFiles(folder.Path()), 1);
        EXPECT_TRUE(log.HasErrorContaining("cannot be read"));
        std::ifstream aside(*store.KeptAsideFile(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);

        store.SetString("Fresh", "yes");
        store.Flush();
        EXPECT_EQ(SettingsStore(folder.Path()).GetString("Fresh"), "yes");
    }
}

TEST(SettingsStoreTest, ReadableKeysSurviveAStrayNonStringValue)
{
    TempFolder folder;
    WriteFile(folder / SettingsStore::FileName, R"({"Good":"kept","Bad":12})");
    LogCapture log;
    SettingsStore store(folder.Path());
    EXPECT_EQ(store.GetString("Good"), "kept");
    EXPECT_FALSE(store.HasKey("Bad"));
    EXPECT_TRUE(store.KeptAsideFile().has_value());
}

TEST(SettingsStoreTest, IntReadsFallBackOnTextThatIsNotANumber)
{
    SettingsStore store;
    store.SetString("Text", "12abc");
    store.SetString("Huge", "99999999999");
    EXPECT_EQ(store.GetInt("Text", 7), 7);
    EXPECT_EQ(store.GetInt("Huge", 7), 7);
}

TEST(SettingsStoreTest, FailedWriteIsLoggedOnceAndRetried)
{
    TempFolder folder;
    const fs::path blocker = folder / "file-not-folder";
    WriteFile(blocker, "x");
    SettingsStore store(blocker / "data"); // its folder can never be created
    store.SetString("A", "1");
    LogCapture log;
    EXPECT_FALSE(store.WriteIfChanged());
    EXPECT_FALSE(store.WriteIfChanged());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.GetString("A"), "1");
}

// A process killed in the middle of many writes leaves a file that loads, holding one of the writes.
TEST(SettingsStoreTest, KillDuringWritesNeverLeavesABrokenFile)
{
    TempFolder folder;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store(folder.Path());
            const std::string big(20000 + round * 1000, 'x');
            for (int i = 0;; ++i) {
                store.SetString("Counter", std::to_string(i));
                store.SetString("Payload", big + std::to_string(i));
                store.Flush();
                if (i == 0 && write(ready[1], "1", 1) != 1)
                    _exit(1);
            }
        }
        // Wait for the first complete write, so the kill always lands among writes, also on a busy machine.
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + round * 7));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        LogCapture log;
        SettingsStore store(folder.Path());
        EXPECT_FALSE(store.KeptAsideFile().has_value());
        EXPECT_TRUE(log.errors.empty());
        const std::string counter = store.GetString("Counter", "");
        ASSERT_FALSE(counter.empty());
        EXPECT_EQ(store.GetString("Payload", "").substr(20000 + round * 1000), counter);
    }
}

TEST(SettingsStoreTest, MainStoreIsInMemoryUntilOpened)
{
    TempFolder folder;
    SettingsStore::SetMain(nullptr);
    EXPECT_TRUE(SettingsStore::Main().FilePath().empty());
    SettingsStore::OpenMain(folder.Path());
    SettingsStore::Main().SetString("K", "V");
    SettingsStore::Main().Flush();
    EXPECT_EQ(SettingsStore::Main().FilePath(), folder / SettingsStore::FileName);
    SettingsStore::SetMain(nullptr);
    EXPECT_EQ(SettingsStore(folder.Path()).GetString("K"), "V");
}

TEST(SettingsStoreTest, BackgroundWritesReachTheFileInTheOrderTheyWereMade)
{
    TempFolder folder;
    SettingsStore store(folder.Path());
    for (int i = 0; i < 200; ++i) {
        store.SetInt("Counter", i);
        store.WriteInBackground();
    }
    store.WaitForBackgroundWrites();
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("Counter", -1), 199);

    // A write at once after background ones is not undone by one of them finishing later.
    store.SetInt("Counter", 500);
    store.WriteInBackground();
    store.SetInt("Counter", 501);
    EXPECT_TRUE(store.Flush());
    store.WaitForBackgroundWrites();
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("Counter", -1), 501);
}

// A disk that does not answer holds the writer thread, not the caller; once it answers, the change is
// written by the next call.
TEST(SettingsStoreTest, AWriteThatHangsDoesNotHoldTheCaller)
{
    TempFolder folder;
    SettingsStore store(folder.Path());
    // Opening a FIFO for writing waits until someone reads it: the writer thread's temporary file hangs.
    const fs::path temporary = folder / (std::string(SettingsStore::FileName) + ".tmp");
    ASSERT_EQ(mkfifo(temporary.c_str(), 0644), 0);
    store.SetString("A", "1");
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    store.WriteInBackground();
    store.SetString("A", "2");
    store.WriteInBackground();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(store.HasPendingChanges());

    // Read the FIFO, so the stuck write goes on (and fails: a FIFO cannot be synced).
    const int reader = open(temporary.c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    char buffer[256];
    while (read(reader, buffer, sizeof buffer) > 0) {
    }
    close(reader);
    store.WaitForBackgroundWrites();
    store.WriteInBackground();
    store.WaitForBackgroundWrites();
    EXPECT_EQ(SettingsStore(folder.Path()).GetString("A"), "2");
}

// A file far larger than the game ever writes is kept aside; the values of a sane size stay, the giant
// ones go with a line that names their keys, and the next write is small again.
TEST(SettingsStoreTest, AGiantFileIsKeptAsideWithItsSaneValuesKept)
{
    TempFolder folder;
    const std::string giant(SettingsStore::MaxFileBytes + 10, 'x');
    const std::string text =
        R"({"GameState":"{\"WinningDeal\":true}","Unknown":")" + giant + R"(","SolitaireGameData":"{}"})";
    WriteFile(folder / SettingsStore::FileName, text);
    LogCapture log;
    SettingsStore store(folder.Path());
    EXPECT_EQ(store.GetString("GameState"), R"({"WinningDeal":true})");
    EXPECT_EQ(store.GetString("SolitaireGameData"), "{}");
    EXPECT_FALSE(store.HasKey("Unknown"));
    ASSERT_TRUE(store.KeptAsideFile().has_value());
    EXPECT_TRUE(log.HasErrorContaining("\"Unknown\""));
    EXPECT_EQ(fs::file_size(*store.KeptAsideFile()), text.size());

    EXPECT_TRUE(store.WriteIfChanged());
    EXPECT_LT(fs::file_size(store.FilePath()), 200u);
    EXPECT_EQ(SettingsStore(folder.Path()).GetString("GameState"), R"({"WinningDeal":true})");
}
