#include "engine/base/SettingsStore.h"

#include "engine/base/LastingStorage.h"
#include "engine/base/Log.h"
#include "engine/base/Result.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Writes the text to path through a synced temporary file and a rename; a failure names the system's
// reason.
Result<void> WriteAtomically(const fs::path& path, const std::string& text)
{
    const fs::path temporary = fs::path(path).concat(".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Failure(std::strerror(errno));
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Failure failure(std::strerror(errno));
            ::close(fd);
            ::unlink(temporary.c_str());
            return failure;
        }
        written += static_cast<size_t>(n);
    }
    // The file is closed also when the sync fails, so no descriptor is lost to a failing disk.
    const int synced = ::fsync(fd);
    const int syncError = errno;
    const int closed = ::close(fd);
    if (synced != 0 || closed != 0) {
        Failure failure(std::strerror(synced != 0 ? syncError : errno));
        ::unlink(temporary.c_str());
        return failure;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Failure failure(std::strerror(errno));
        ::unlink(temporary.c_str());
        return failure;
    }
    // Sync the folder so the rename itself survives a power cut.
    const int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    LastingStorage::AfterWrite();
    return {};
}

fs::path AsideName(const fs::path& path)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path candidate = fs::path(path).concat(fmt::format(".bad-{}", seconds));
    for (int i = 1; fs::exists(candidate); ++i)
        candidate = fs::path(path).concat(fmt::format(".bad-{}-{}", seconds, i));
    return candidate;
}

// A file this large is not even read: it would take seconds and hundreds of megabytes on a phone.
constexpr uintmax_t LargestReadableFile = 64u << 20;

// Reads the store's file as it streams in: a JSON object of string values. Values longer than the longest
// to keep are dropped and their keys noted; a value that is not a string is a problem but keeps the rest.
class StoreFileReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit StoreFileReader(size_t longestValue) : longestValue(longestValue) {}

    bool IsObject() const { return sawObject; }
    std::map<std::string, std::string, std::less<>>& Values() { return values; }
    const std::string& Problem() const { return problem; }
    std::string DroppedKeys() const { return dropped.empty() ? "none" : dropped; }

    bool null() override { return Other(); }
    bool boolean(bool) override { return Other(); }
    bool number_integer(number_integer_t) override { return Other(); }
    bool number_unsigned(number_unsigned_t) override { return Other(); }
    bool number_float(number_float_t, const string_t&) override { return Other(); }
    bool binary(binary_t&) override { return Other(); }
    bool string(string_t& value) override
    {
        if (depth != 1)
            return Other();
        if (value.size() > longestValue)
            NoteDropped();
        else
            values[currentKey] = std::move(value);
        return true;
    }
    bool key(string_t& name) override
    {
        if (depth == 1)
            currentKey = std::move(name);
        return true;
    }
    bool start_object(size_t) override
    {
        if (depth == 0)
            sawObject = true;
        else
            Other();
        ++depth;
        return true;
    }
    bool start_array(size_t) override
    {
        if (!Other())
            return false;
        ++depth;
        return true;
    }
    bool end_object() override { return --depth, true; }
    bool end_array() override { return --depth, true; }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // A value other than a string: at the top the file is no object; inside it, only that key is lost.
    bool Other()
    {
        if (depth == 0)
            return false;
        if (depth == 1)
            problem = fmt::format("the value of \"{}\" is not a string", Shortened(currentKey));
        return true;
    }
    void NoteDropped()
    {
        if (!dropped.empty())
            dropped += ", ";
        dropped += "\"" + Shortened(currentKey) + "\"";
    }
    static std::string Shortened(const std::string& text)
    {
        constexpr size_t Longest = 60;
        return text.size() <= Longest ? text : text.substr(0, Longest) + "...";
    }

    size_t longestValue;
    int depth = 0;
    bool sawObject = false;
    std::string currentKey;
    std::map<std::string, std::string, std::less<>> values;
    std::string problem;
    std::string dropped;
};

std::unique_ptr<SettingsStore>& MainSlot()
{
    static std::unique_ptr<SettingsStore> store = std::make_unique<SettingsStore>();
    return store;
}

} // namespace

SettingsStore::SettingsStore(fs::path folderPath) : folder(std::move(folderPath))
{
    Load();
}

SettingsStore::~SettingsStore()
{
    {
        std::lock_guard lock(writerMutex);
        stopping = true;
    }
    writerWake.notify_all();
    if (writer.joinable())
        writer.join();
}

void SettingsStore::Load()
{
    const fs::path path = FilePath();
    std::error_code ec;
    const uintmax_t size = path.empty() ? 0 : fs::file_size(path, ec);
    if (path.empty() || ec)
        return;
    if (size > LargestReadableFile) {
        KeepAside(path, fmt::format("it is {} MiB, far more than the game ever stores", size >> 20));
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    const size_t longestValue = size > MaxFileBytes ? MaxValueBytes : std::numeric_limits<size_t>::max();
    StoreFileReader reader(longestValue);
    const bool parsed = nlohmann::json::sax_parse(in, &reader);
    if (!parsed || !reader.IsObject()) {
        KeepAside(path, "it is not a JSON object");
        return;
    }
    values = std::move(reader.Values());
    if (size > MaxFileBytes) {
        KeepAside(path, fmt::format("it is {} MiB, more than the game ever stores; dropped the values of {}", size >> 20,
            reader.DroppedKeys()));
        return;
    }
    if (!reader.Problem().empty())
        KeepAside(path, reader.Problem());
}

void SettingsStore::KeepAside(const fs::path& path, const std::string& problem)
{
    const fs::path aside = AsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error(fmt::format("Settings: {} cannot be read ({}) nor kept aside ({})", path.string(), problem,
            ec.message()));
        return;
    }
    keptAside = aside;
    Log::Error(fmt::format("Settings: {} cannot be read ({}); kept it as {} and started with {} readable keys",
        path.string(), problem, aside.string(), values.size()));
    dirty = !values.empty();
}

bool SettingsStore::HasKey(std::string_view key) const
{
    std::lock_guard lock(mutex);
    return values.find(key) != values.end();
}

std::optional<std::string> SettingsStore::GetString(std::string_view key) const
{
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const
{
    return GetString(key).value_or(std::string(fallback));
}

void SettingsStore::SetString(std::string_view key, std::string_view value)
{
    std::lock_guard lock(mutex);
    values.insert_or_assign(std::string(key), std::string(value));
    dirty = true;
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t fallback) const
{
    const std::optional<std::string> text = GetString(key);
    if (!text)
        return fallback;
    try {
        size_t used = 0;
        const long long value = std::stoll(*text, &used);
        if (used == text->size() && value >= INT32_MIN && value <= INT32_MAX)
            return static_cast<int32_t>(value);
    } catch (const std::exception&) {
    }
    return fallback;
}

void SettingsStore::SetInt(std::string_view key, int32_t value)
{
    SetString(key, std::to_string(value));
}

void SettingsStore::DeleteKey(std::string_view key)
{
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end())
        return;
    values.erase(it);
    dirty = true;
}

void SettingsStore::DeleteAll()
{
    std::lock_guard lock(mutex);
    values.clear();
    dirty = true;
}

bool SettingsStore::WriteIfChanged()
{
    {
        std::lock_guard lock(mutex);
        if (!dirty)
            return true;
    }
    return Flush();
}

bool SettingsStore::Flush()
{
    return WriteSnapshot(TakeSnapshot());
}

void SettingsStore::WriteInBackground()
{
    {
        std::lock_guard lock(mutex);
        if (!dirty)
            return;
    }
    Snapshot snapshot = TakeSnapshot();
    {
        std::lock_guard lock(writerMutex);
        waiting = std::move(snapshot);
        if (!writer.joinable())
            writer = std::thread([this] { RunWriter(); });
    }
    writerWake.notify_one();
}

void SettingsStore::WaitForBackgroundWrites()
{
    std::unique_lock lock(writerMutex);
    writerIdle.wait(lock, [this] { return !waiting && !writing; });
}

void SettingsStore::RunWriter()
{
    std::unique_lock lock(writerMutex);
    for (;;) {
        writerWake.wait(lock, [this] { return waiting || stopping; });
        if (!waiting)
            return; // stopping, with nothing left to write
        const Snapshot snapshot = std::move(*waiting);
        waiting.reset();
        writing = true;
        lock.unlock();
        WriteSnapshot(snapshot); // a failure marks the values changed, so the next frame tries again
        lock.lock();
        writing = false;
        writerIdle.notify_all();
    }
}

bool SettingsStore::HasPendingChanges() const
{
    {
        std::lock_guard lock(writerMutex);
        if (waiting || writing)
            return true;
    }
    std::lock_guard lock(mutex);
    return dirty;
}

fs::path SettingsStore::FilePath() const
{
    return folder.empty() ? fs::path() : folder / FileName;
}

SettingsStore::Snapshot SettingsStore::TakeSnapshot()
{
    std::lock_guard lock(mutex);
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values)
        object[key] = value;
    dirty = false;
    return Snapshot{++lastSnapshot, object.dump()};
}

bool SettingsStore::WriteSnapshot(const Snapshot& snapshot)
{
    std::lock_guard lock(fileMutex);
    if (snapshot.number <= writtenSnapshot)
        return true; // a later state is on disk already
    if (folder.empty()) {
        writtenSnapshot = snapshot.number;
        return true;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (const Result<void> written = WriteAtomically(FilePath(), snapshot.text); !written) {
        // A full disk would fail every frame; one line per run of failures is enough.
        if (!lastWriteFailed)
            Log::Error(fmt::format("Settings: cannot write {}: {}", FilePath().string(), written.error()));
        lastWriteFailed = true;
        std::lock_guard valuesLock(mutex);
        dirty = true;
        return false;
    }
    if (lastWriteFailed)
        Log::Info(fmt::format("Settings: {} written again", FilePath().string()));
    lastWriteFailed = false;
    writtenSnapshot = snapshot.number;
    return true;
}

SettingsStore& SettingsStore::Main()
{
    return *MainSlot();
}

void SettingsStore::OpenMain(fs::path folderPath)
{
    SetMain(std::make_unique<SettingsStore>(std::move(folderPath)));
}

void SettingsStore::SetMain(std::unique_ptr<SettingsStore> store)
{
    MainSlot() = store ? std::move(store) : std::make_unique<SettingsStore>();
}

} // namespace engine
