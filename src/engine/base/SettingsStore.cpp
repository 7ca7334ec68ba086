#include "engine/base/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/base/Result.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        Failure failure(std::strerror(errno));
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

void SettingsStore::Load()
{
    const fs::path path = FilePath();
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text)
        return;

    std::string problem;
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        problem = "it is not a JSON object";
    } else {
        for (auto& [key, value] : parsed.items()) {
            if (value.is_string())
                values[key] = value.get<std::string>();
            else
                problem = fmt::format("the value of \"{}\" is not a string", key);
        }
    }
    if (problem.empty())
        return;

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
    std::lock_guard lock(mutex);
    return !dirty || WriteLocked();
}

bool SettingsStore::Flush()
{
    std::lock_guard lock(mutex);
    return WriteLocked();
}

bool SettingsStore::HasPendingChanges() const
{
    std::lock_guard lock(mutex);
    return dirty;
}

fs::path SettingsStore::FilePath() const
{
    return folder.empty() ? fs::path() : folder / FileName;
}

bool SettingsStore::WriteLocked()
{
    if (folder.empty()) {
        dirty = false;
        return true;
    }
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values)
        object[key] = value;

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (const Result<void> written = WriteAtomically(FilePath(), object.dump()); !written) {
        // A full disk would fail every frame; one line per run of failures is enough.
        if (!lastWriteFailed)
            Log::Error(fmt::format("Settings: cannot write {}: {}", FilePath().string(), written.error()));
        lastWriteFailed = true;
        dirty = true;
        return false;
    }
    if (lastWriteFailed)
        Log::Info(fmt::format("Settings: {} written again", FilePath().string()));
    lastWriteFailed = false;
    dirty = false;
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
