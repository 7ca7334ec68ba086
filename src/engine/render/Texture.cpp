#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SdlHandles.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

uint64_t NextSerial()
{
    static uint64_t next = 0;
    return ++next;
}

RenderDevice* DeviceOrLog(const char* what)
{
    RenderDevice* device = RenderDevice::Current();
    if (!device)
        Log::Error(fmt::format("Texture::{}: there is no render device (open a window first)", what));
    return device;
}

// The texture format for a surface's pixels: its own when the device takes it as it is, else the device's
// first one with an alpha channel if the surface has transparency (an alpha channel or a colour key), or
// without one if not.
Uint32 TextureFormatFor(const RenderDevice& device, const SDL_Surface& surface)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device.Handle(), &info);
    const bool needsAlpha = surface.format->Amask != 0 || SDL_HasColorKey(const_cast<SDL_Surface*>(&surface));
    Uint32 fallback = SDL_PIXELFORMAT_ARGB8888;
    bool fallbackFound = false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 candidate = info.texture_formats[i];
        if (SDL_ISPIXELFORMAT_FOURCC(candidate) || SDL_ISPIXELFORMAT_INDEXED(candidate))
            continue;
        if (candidate == surface.format->format && !SDL_HasColorKey(const_cast<SDL_Surface*>(&surface)))
            return candidate;
        if (!fallbackFound && SDL_ISPIXELFORMAT_ALPHA(candidate) == needsAlpha) {
            fallback = candidate;
            fallbackFound = true;
        }
    }
    return fallback;
}

// Copies the surface's pixels into the texture a band of rows at a time, converted to the texture's
// format on the way. SDL_CreateTextureFromSurface converts the whole picture first, which holds a second
// full-size copy of it while the texture is filled: for a 2048 x 1024 picture 8 MB more at that moment.
bool UploadInBands(SDL_Surface& surface, SDL_Texture* texture, Uint32 format)
{
    constexpr int BandBytes = 256 * 1024;
    const int bandRows = std::clamp(BandBytes / std::max(surface.w * 4, 1), 1, surface.h);
    SurfacePtr band(SDL_CreateRGBSurfaceWithFormat(0, surface.w, bandRows, 32, format));
    if (!band)
        return false;
    // The texels as they are, alpha included; a colour-keyed texel becomes transparent, as the band is
    // cleared before each copy and a blit skips keyed texels.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(&surface, &mode);
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    bool copied = true;
    for (int top = 0; top < surface.h && copied; top += bandRows) {
        const int rows = std::min(bandRows, surface.h - top);
        SDL_Rect source{0, top, surface.w, rows};
        SDL_Rect target{0, 0, surface.w, rows};
        SDL_FillRect(band.get(), nullptr, 0);
        copied = SDL_BlitSurface(&surface, &source, band.get(), &target) == 0;
        const SDL_Rect place{0, top, surface.w, rows};
        copied = copied && SDL_UpdateTexture(texture, &place, band->pixels, band->pitch) == 0;
    }
    SDL_SetSurfaceBlendMode(&surface, mode);
    return copied;
}

} // namespace

Texture::Texture(SDL_Texture* owned, int textureWidth, int textureHeight, std::string textureName)
    : handle(owned), device(RenderDevice::Current()), width(textureWidth), height(textureHeight),
      name(std::move(textureName)), serial(NextSerial())
{
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    // Smooth scaling on a GPU. SDL's software renderer turns and scales several times slower when smoothing,
    // so there (headless runs) pictures are sampled at the nearest texel.
    SDL_SetTextureScaleMode(handle, device && device->IsSoftware() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (device)
        device->Track(this);
}

Texture::~Texture()
{
    Release();
}

Texture::Texture(Texture&& other) noexcept
{
    *this = std::move(other);
}

Texture& Texture::operator=(Texture&& other) noexcept
{
    if (this == &other)
        return *this;
    Release();
    handle = std::exchange(other.handle, nullptr);
    device = std::exchange(other.device, nullptr);
    width = std::exchange(other.width, 0);
    height = std::exchange(other.height, 0);
    name = std::move(other.name);
    other.name.clear();
    serial = std::exchange(other.serial, 0);
    if (device) {
        device->Untrack(&other);
        device->Track(this);
    }
    return *this;
}

void Texture::Release()
{
    if (device)
        device->Untrack(this);
    if (handle)
        SDL_DestroyTexture(handle);
    handle = nullptr;
    device = nullptr;
}

void Texture::MarkContentChanged()
{
    serial = NextSerial();
}

Texture Texture::FromSurface(SDL_Surface& surface, std::string name)
{
    RenderDevice* device = DeviceOrLog("FromSurface");
    if (!device)
        return {};
    const Uint32 format = TextureFormatFor(*device, surface);
    SDL_Texture* created = SDL_CreateTexture(device->Handle(), format, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h);
    if (!created) {
        Log::Error(fmt::format("Texture '{}' could not be created: {}", name, SDL_GetError()));
        return {};
    }
    Texture texture(created, surface.w, surface.h, std::move(name));
    if (!UploadInBands(surface, texture.Handle(), format)) {
        Log::Error(fmt::format("Texture '{}' could not be filled: {}", texture.Name(), SDL_GetError()));
        return {};
    }
    return texture;
}

Texture Texture::FromPixels(int width, int height, std::span<const uint8_t> rgba, std::string name)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error(fmt::format("Texture::FromPixels: {} bytes do not make {} x {} RGBA texels", rgba.size(), width, height));
        return {};
    }
    // SDL only reads through the pointer here; the surface is a view of the caller's bytes.
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
        width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!view) {
        Log::Error(fmt::format("Texture::FromPixels: {}", SDL_GetError()));
        return {};
    }
    return FromSurface(*view, std::move(name));
}

Texture Texture::CreateBlank(int width, int height, std::string name)
{
    RenderDevice* device = DeviceOrLog("CreateBlank");
    if (!device)
        return {};
    SDL_Texture* created = SDL_CreateTexture(device->Handle(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
        width, height);
    if (!created) {
        Log::Error(fmt::format("Texture '{}' of {} x {} could not be created: {}", name, width, height, SDL_GetError()));
        return {};
    }
    return Texture(created, width, height, std::move(name));
}

Texture Texture::CreateRenderTarget(int width, int height, std::string name)
{
    RenderDevice* device = DeviceOrLog("CreateRenderTarget");
    if (!device)
        return {};
    SDL_Texture* created = SDL_CreateTexture(device->Handle(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
        width, height);
    if (!created) {
        Log::Error(fmt::format("Render target '{}' of {} x {} could not be created: {}", name, width, height, SDL_GetError()));
        return {};
    }
    Texture texture(created, width, height, std::move(name));
    device->ClearTexture(texture);
    return texture;
}

} // namespace engine
