#include "engine/render/ImageLoader.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SdlHandles.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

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

std::optional<TexturePacker::Size> ImageLoader::ReadSize(const std::filesystem::path& file)
{
    // The 8-byte signature, then the first chunk, which must be IHDR: its length (4 bytes), its type (4),
    // then the width and height, 4 bytes each, most significant first.
    constexpr std::array<unsigned char, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
        return std::nullopt;
    if (std::memcmp(header.data(), Signature.data(), Signature.size()) != 0 || std::memcmp(header.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto bigEndian = [&](size_t at) {
        return static_cast<int64_t>(header[at]) << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    const int64_t width = bigEndian(16);
    const int64_t height = bigEndian(20);
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX)
        return std::nullopt;
    return TexturePacker::Size{static_cast<int>(width), static_cast<int>(height)};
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
