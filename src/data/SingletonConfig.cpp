#include "data/SingletonConfig.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace klondike::ConfigLoading {

void ReportMissing(std::string_view typeName, std::string_view path, std::string_view reason)
{
    engine::Log::Error(fmt::format("Config type {} not found in {}!", typeName, path));
    if (!reason.empty())
        engine::Log::Error(fmt::format("Config {}: {}", path, reason));
}

} // namespace klondike::ConfigLoading
