#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SdlHandles.h"

#include <fmt/format.h>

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
    SDL_Texture* created = SDL_CreateTextureFromSurface(device->Handle(), &surface);
    if (!created) {
        Log::Error(fmt::format("Texture '{}' could not be created: {}", name, SDL_GetError()));
        return {};
    }
    return Texture(created, surface.w, surface.h, std::move(name));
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
