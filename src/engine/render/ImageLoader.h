#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePacker.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reads picture files (PNG, and the other kinds SDL_image reads) onto the current render device. A loaded
// picture is named after its file without the extension. A picture loaded as a sprite is the whole picture
// with its pivot at the centre and 100 pixels per unit.
class ImageLoader {
public:
    // nullptr (and an error line) when the file is missing, unreadable, or there is no render device.
    static std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file);
    static std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& file);
    // The size of a PNG picture from its header, without reading its pixels; none for a file that does not
    // start as a PNG does.
    static std::optional<TexturePacker::Size> ReadSize(const std::filesystem::path& file);

    // Makes Texture and Sprite loadable by path through Resources, as required assets: a picture that is
    // missing or cannot be read is logged once with its path. A sprite shares the cached texture of the
    // same path: Resources::Load<Sprite>("CardBacks/Blue")->Texture() is Resources::Load<Texture>("CardBacks/Blue").
    static void RegisterResourceLoaders();
    // The file extensions tried for a picture, in order.
    static const std::vector<std::string>& Extensions();
};

} // namespace engine
