#pragma once

#include "engine/base/Json.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// The file found for a resource path.
struct ResourceFile {
    std::string path;            // as asked for: "CardBacks/Blue"
    std::string name;            // the file name without extension: "Blue"
    std::filesystem::path file;  // where it lies: <root>/CardBacks/Blue.png
};

// A text file of the resources: configuration, localization tables.
struct TextAsset {
    std::string name;
    std::string text;
};

// Assets loaded by path from one resources folder. A path is relative to the folder, uses '/', and has no
// file extension: the loader registered for the asset type says which extensions to look for, in order.
// Each asset is loaded once and cached by type and path; UnloadUnusedAssets drops the ones nothing else
// holds any more. Paths that leave the folder (absolute, or with a ".." part) load nothing.
//
// An asset type is optional or required. An optional one (a text asset: callers look for a file and do
// without it) gives nullptr without a word when there is no file, and a failed load is tried again on the
// next call. A required one (a picture) that cannot be loaded is an error: a missing file is logged with
// its path, a file its loader cannot read is logged by the loader, and the failure is remembered until
// Reset or SetRoot, so it is reported once, not on every frame that asks for it again.
//
//     Resources::RegisterLoader<Texture>({".png"}, [](const ResourceFile& f) { return Texture::Load(f.file); },
//         Resources::Presence::Required);
//     std::shared_ptr<Texture> back = Resources::Load<Texture>("CardBacks/Blue");
//     std::optional<Json> config = Resources::LoadJson("GameConfig");
//
// TextAsset is built in (".json", ".txt"). Main thread only.
class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const ResourceFile& file)>;

    enum class Presence { Optional, Required };

    // The resources folder; "resources" in the working folder until the app sets it (--resources DIR).
    // Setting it forgets the failed loads.
    static void SetRoot(std::filesystem::path folder);
    static std::filesystem::path Root();

    // The loader of type T, replacing an earlier one. A loader returns nullptr when the file cannot be read
    // as a T, having logged why, or throws with the reason; it may load other assets itself (a sprite loader
    // loads the texture at the same path).
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader,
        Presence presence = Presence::Optional)
    {
        RegisterErased(typeid(T), std::move(extensions), presence,
            [loader = std::move(loader)](const ResourceFile& file) -> std::shared_ptr<void> { return loader(file); });
    }
    template <class T>
    static bool HasLoader()
    {
        return HasLoaderErased(typeid(T));
    }

    // The asset of type T at path, from the cache or loaded now; nullptr when there is no such file, no
    // loader for T, or the loader failed (for a required type: failed now or before).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    // The text asset's content, or none.
    static std::optional<std::string> LoadText(std::string_view path);
    // The text asset parsed as JSON, or none (a text that is not JSON is logged).
    static std::optional<Json> LoadJson(std::string_view path);

    // The first file that exists at path plus one of the extensions, tried in order; none when none
    // exists or the path is not allowed.
    static std::optional<ResourceFile> Find(std::string_view path, const std::vector<std::string>& extensions);

    // Drops every cached asset that only the cache holds, also those freed by dropping others (a sprite's
    // texture). Returns how many were dropped.
    static int UnloadUnusedAssets();
    static int CachedCount();
    // Empties the cache, forgets the failed loads and the loaders, except the built-in one (tests).
    static void Reset();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const ResourceFile&)>;
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions, Presence presence,
        ErasedLoader loader);
    static bool HasLoaderErased(std::type_index type);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
};

} // namespace engine
