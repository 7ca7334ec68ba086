#include "engine/render/ImageLoader.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SdlHandles.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

namespace engine {

std::shared_ptr<Texture> ImageLoader::LoadTexture(const std::filesystem::path& file)
{
    SurfacePtr surface(IMG_Load(file.c_str()));
    if (!surface) {
        Log::Error(fmt::format("Could not read the picture '{}': {}", file.string(), IMG_GetError()));
        return nullptr;
    }
    Texture texture = Texture::FromSurface(*surface, file.stem().string());
    if (!texture.IsValid()) { // FromSurface said why, with the texture's name only
        Log::Error(fmt::format("Could not make a texture of the picture '{}'", file.string()));
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(texture));
}

std::shared_ptr<Sprite> ImageLoader::LoadSprite(const std::filesystem::path& file)
{
    std::shared_ptr<Texture> texture = LoadTexture(file);
    if (!texture)
        return nullptr;
    return Sprite::FromTexture(std::move(texture), {0.5f, 0.5f}, Sprite::DefaultPixelsPerUnit);
}

const std::vector<std::string>& ImageLoader::Extensions()
{
    static const std::vector<std::string> extensions = {".png", ".jpg", ".jpeg", ".bmp"};
    return extensions;
}

void ImageLoader::RegisterResourceLoaders()
{
    constexpr Resources::Presence Required = Resources::Presence::Required;
    Resources::RegisterLoader<Texture>(
        Extensions(), [](const ResourceFile& file) { return LoadTexture(file.file); }, Required);
    Resources::RegisterLoader<Sprite>(
        Extensions(),
        [](const ResourceFile& file) -> std::shared_ptr<Sprite> {
            std::shared_ptr<Texture> texture = Resources::Load<Texture>(file.path); // logs why it failed
            if (!texture)
                return nullptr;
            return Sprite::FromTexture(std::move(texture), {0.5f, 0.5f}, Sprite::DefaultPixelsPerUnit);
        },
        Required);
}

} // namespace engine
