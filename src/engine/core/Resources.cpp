#include "engine/core/Resources.h"

#include "engine/base/Log.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Presence presence = Resources::Presence::Optional;
    std::function<std::shared_ptr<void>(const ResourceFile&)> load;
};

std::shared_ptr<void> LoadTextAsset(const ResourceFile& file)
{
    std::ifstream in(file.file, std::ios::binary);
    if (!in)
        return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<TextAsset>(TextAsset{file.name, text.str()});
}

struct Registry {
    Registry() { AddBuiltIn(); }

    void AddBuiltIn()
    {
        loaders[typeid(TextAsset)] = {{".json", ".txt"}, Resources::Presence::Optional, LoadTextAsset};
    }

    using Key = std::pair<std::type_index, std::string>;
    fs::path root = "resources";
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    std::map<Key, std::shared_ptr<void>, std::less<>> cache;
    std::set<Key> failed;                             // of required types
    std::set<std::string, std::less<>> reportedMissing; // paths, whatever type asked for them
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// A resource path stays inside the folder: relative, '/'-separated, no empty, "." or ".." parts.
bool IsAllowedPath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos
        || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string NameOf(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// "UI/PanelWindow" asked for as a sprite and then as a texture is one missing file: logged once.
void ReportMissing(Registry& r, std::string_view path, const std::vector<std::string>& extensions)
{
    if (!r.reportedMissing.emplace(path).second)
        return;
    Log::Error(fmt::format("Resources: '{}' is missing: no file {} with an extension of {}", path,
        (r.root / fs::path(std::string(path))).string(), fmt::join(extensions, ", ")));
}

} // namespace

void Resources::SetRoot(fs::path folder)
{
    Registry& r = TheRegistry();
    r.root = std::move(folder);
    r.failed.clear(); // the new folder may have what the old one lacked
    r.reportedMissing.clear();
}

fs::path Resources::Root()
{
    return TheRegistry().root;
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, Presence presence,
    ErasedLoader loader)
{
    TheRegistry().loaders[type] = {std::move(extensions), presence, std::move(loader)};
}

bool Resources::HasLoaderErased(std::type_index type)
{
    return TheRegistry().loaders.contains(type);
}

std::optional<ResourceFile> Resources::Find(std::string_view path, const std::vector<std::string>& extensions)
{
    if (!IsAllowedPath(path)) {
        Log::Error(fmt::format("Resources: the path '{}' is not a path inside the resources folder", path));
        return std::nullopt;
    }
    const fs::path base = TheRegistry().root / fs::path(std::string(path));
    for (const std::string& extension : extensions) {
        fs::path candidate = base;
        candidate += extension;
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return ResourceFile{std::string(path), NameOf(path), std::move(candidate)};
    }
    return std::nullopt;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path)
{
    Registry& r = TheRegistry();
    const auto key = std::make_pair(type, std::string(path));
    if (auto cached = r.cache.find(key); cached != r.cache.end())
        return cached->second;
    if (r.failed.contains(key))
        return nullptr;

    auto loader = r.loaders.find(type);
    if (loader == r.loaders.end()) {
        Log::Error(fmt::format("Resources: no loader for assets of type {} (asked for '{}')", type.name(), path));
        return nullptr;
    }
    // Copied: the loader may register loaders or load other assets while it runs.
    const LoaderEntry entry = loader->second;
    const bool required = entry.presence == Presence::Required;
    const std::optional<ResourceFile> file = Find(path, entry.extensions);
    std::shared_ptr<void> asset;
    if (!file) {
        if (required)
            ReportMissing(r, path, entry.extensions);
    } else {
        try {
            asset = entry.load(*file);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Resources: loading '{}' failed: {}", file->file.string(), e.what()));
        }
    }
    if (asset)
        r.cache[key] = asset;
    else if (required)
        r.failed.insert(key);
    return asset;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    std::shared_ptr<TextAsset> asset = Load<TextAsset>(path);
    if (!asset)
        return std::nullopt;
    return asset->text;
}

std::optional<Json> Resources::LoadJson(std::string_view path)
{
    std::optional<std::string> text = LoadText(path);
    if (!text)
        return std::nullopt;
    Result<Json> json = ParseJson(*text);
    if (!json) {
        Log::Error(fmt::format("Resources: '{}' is not JSON: {}", path, json.error()));
        return std::nullopt;
    }
    return std::move(json).value();
}

int Resources::UnloadUnusedAssets()
{
    Registry& r = TheRegistry();
    int dropped = 0;
    // Dropping an asset can leave the assets it held with no other holder; repeat until nothing changes.
    for (;;) {
        const size_t erased = std::erase_if(r.cache, [](const auto& entry) { return entry.second.use_count() == 1; });
        if (erased == 0)
            return dropped;
        dropped += static_cast<int>(erased);
    }
}

int Resources::CachedCount()
{
    return static_cast<int>(TheRegistry().cache.size());
}

void Resources::Reset()
{
    Registry& r = TheRegistry();
    r.cache.clear();
    r.failed.clear();
    r.reportedMissing.clear();
    r.loaders.clear();
    r.AddBuiltIn();
}

} // namespace engine
