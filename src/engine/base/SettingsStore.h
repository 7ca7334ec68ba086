#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

// The key-value settings store: every key in memory and, when the store has a folder, in one file
// there ("prefs.json", a JSON object of string values). Ordinary writes reach the disk at the end of the
// frame, through a writer thread of the store so that a slow disk never holds the frame
// (WriteInBackground); Flush and WriteIfChanged write at once. Each write goes to a temporary file that is
// synced and then renamed over the old one, so a crash or a full disk leaves the old file or the new one,
// never half, and a write never replaces the file with an older state than the one on disk.
// A file that cannot be read is kept aside under a new name and the store starts empty. So is a file
// larger than MaxFileBytes, which no state of the game comes near: the store then keeps the values of that
// file that are at most MaxValueBytes long and logs the keys of those it drops, so a stray giant value
// costs neither the other keys nor a slow start and a slow write for ever after.
class SettingsStore {
public:
    static constexpr const char* FileName = "prefs.json";
    static constexpr size_t MaxFileBytes = 8u << 20;
    static constexpr size_t MaxValueBytes = 4u << 20;

    SettingsStore() = default;                              // in memory only
    explicit SettingsStore(std::filesystem::path folder);   // loads folder/prefs.json if present

    // Waits for the writer thread to finish what it was given.
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    void SetString(std::string_view key, std::string_view value);
    int32_t GetInt(std::string_view key, int32_t fallback) const;
    void SetInt(std::string_view key, int32_t value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last write. Returns false when the write failed
    // (the change stays pending and is tried again by the next call).
    bool WriteIfChanged();
    // Writes the file now.
    bool Flush();
    // When something changed, hands the file's new text to the writer thread and returns at once; a text
    // handed on while an older one waits replaces it. A failed write is logged by the thread and tried
    // again by the next call.
    void WriteInBackground();
    // Returns once the writer thread has finished every text handed to it.
    void WaitForBackgroundWrites();

    // Changes not yet on disk, also those the writer thread still holds.
    bool HasPendingChanges() const;
    // Empty for a store in memory only.
    std::filesystem::path FilePath() const;
    // The name the unreadable file was moved to when this store opened, if that happened.
    std::optional<std::filesystem::path> KeptAsideFile() const { return keptAside; }

    // The store the game uses. Until OpenMain is called it is a store in memory only.
    static SettingsStore& Main();
    static void OpenMain(std::filesystem::path folder);
    static void SetMain(std::unique_ptr<SettingsStore> store);

private:
    // The file's text at one moment; a larger number is a later moment.
    struct Snapshot {
        uint64_t number = 0;
        std::string text;
    };

    void Load();
    void KeepAside(const std::filesystem::path& path, const std::string& problem);
    Snapshot TakeSnapshot();
    bool WriteSnapshot(const Snapshot& snapshot);
    void RunWriter();

    std::filesystem::path folder;
    std::optional<std::filesystem::path> keptAside;

    // The values and what changed, guarded by mutex.
    std::map<std::string, std::string, std::less<>> values;
    bool dirty = false;
    uint64_t lastSnapshot = 0;
    mutable std::mutex mutex;

    // The file, guarded by fileMutex: one writer at a time, never an older snapshot over a newer one.
    uint64_t writtenSnapshot = 0;
    bool lastWriteFailed = false;
    std::mutex fileMutex;

    // The writer thread and what it is given, guarded by writerMutex; started by the first
    // WriteInBackground.
    std::optional<Snapshot> waiting;
    bool writing = false;
    bool stopping = false;
    mutable std::mutex writerMutex;
    std::condition_variable writerWake;
    std::condition_variable writerIdle;
    std::thread writer;
};

} // namespace engine
