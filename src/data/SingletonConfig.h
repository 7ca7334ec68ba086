#pragma once

#include "data/ConfigFile.h"

#include "engine/core/Resources.h"

#include <optional>
#include <string>
#include <string_view>

namespace klondike {

namespace ConfigLoading {
// Logs "Config type {0} not found in {1}!", plus the reason when the file exists but cannot be read.
void ReportMissing(std::string_view typeName, std::string_view path, std::string_view reason);
} // namespace ConfigLoading

// Base of the configuration assets: read-only records loaded once from a JSON text asset of the resources
// folder ("Configs/AppRateConfig" is <resources>/Configs/AppRateConfig.json) and cached for the process. T derives from SingletonConfig<T>, is a plain record with ENGINE_JSON_RECORD
// and names itself in TypeName; it offers a static Config() that calls LoadOrGet with its fixed path:
//
//     struct AppRateConfig : SingletonConfig<AppRateConfig> {
//         static constexpr std::string_view TypeName = "AppRateConfig";
//         static const AppRateConfig* Config() { return LoadOrGet("Configs/AppRateConfig"); }
//         int32_t DefaultAttemptsSkip = 8;
//     };
//
// Main thread only.
template <class T>
class SingletonConfig {
public:
    // The cached asset, else the one loaded from `resourcesPath` (cached from then on). When there is no
    // such file, or it is not a JSON object, logs the error and returns nullptr; the next call tries again.
    static const T* LoadOrGet(std::string_view resourcesPath)
    {
        std::optional<T>& cache = Cache();
        if (cache)
            return &*cache;
        const std::optional<std::string> text = engine::Resources::LoadText(resourcesPath);
        if (!text) {
            ConfigLoading::ReportMissing(T::TypeName, resourcesPath, {});
            return nullptr;
        }
        engine::Result<ConfigFile::Parsed<T>> result = ConfigFile::Parse<T>(*text);
        if (!result) {
            ConfigLoading::ReportMissing(T::TypeName, resourcesPath, result.error());
            return nullptr;
        }
        cache = std::move(result->Record);
        return &*cache;
    }

    // Forgets the cached asset, so the next access loads it again (tests).
    static void Unload() { Cache().reset(); }

private:
    // A function's static rather than a static member: T is still incomplete where it derives from us.
    static std::optional<T>& Cache()
    {
        static std::optional<T> cache;
        return cache;
    }
};

} // namespace klondike
