#include "themes/CardArt.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"

#include <fmt/format.h>

namespace klondike {

std::shared_ptr<engine::Texture> LoadCardArt(const std::string& path)
{
    std::shared_ptr<engine::Texture> texture = engine::Resources::Load<engine::Texture>(path);
    if (!texture)
        engine::Log::Error(fmt::format("Card art '{}' is missing; its card shows no picture", path));
    return texture;
}

} // namespace klondike
