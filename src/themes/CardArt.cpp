/*
 * Turns card art into inputs for the atlas packer, preferring a deferred read: when the header
 * gives a size, only a loader callback is stored. Otherwise the picture is loaded through the
 * resources and the callback just hands it out.
 */
#include "themes/CardArt.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageLoader.h"

#include <fmt/format.h>

namespace klondike {

std::shared_ptr<engine::Texture> LoadCardArt(const std::string& path)
{
    std::shared_ptr<engine::Texture> texture = engine::Resources::Load<engine::Texture>(path);
    if (!texture)
        engine::Log::Error(fmt::format("Card art '{}' is missing; its card shows no picture", path));
    return texture;
}

engine::TexturePacker::Source CardArtSource(const std::string& path)
{
    if (const auto found = engine::Resources::Find(path, engine::ImageLoader::Extensions())) {
        if (const auto size = engine::ImageLoader::ReadSize(found->file)) {
            // The callback keeps its own copy of the file, since found ends with this scope.
            return {*size, found->name, [file = found->file] {
                        return engine::ImageLoader::LoadTexture(file); // logs why it could not
                    }};
        }
    }
    return HeldCardArtSource(LoadCardArt(path));
}

engine::TexturePacker::Source HeldCardArtSource(std::shared_ptr<engine::Texture> texture)
{
    if (!texture || !texture->IsValid())
        return {};
    const engine::TexturePacker::Size size{texture->Width(), texture->Height()};
    std::string name = texture->Name();
    // The callback shares ownership, so the pixels live at least as long as this source.
    return {size, std::move(name), [texture] { return texture; }};
}

} // namespace klondike
