#include "engine/render/RenderDevice.h"

#include "engine/base/Log.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {
namespace {

RenderDevice*& CurrentDevice()
{
    static RenderDevice* device = nullptr;
    return device;
}

// Restores the render target that was set when it was made.
class TargetScope {
public:
    TargetScope(SDL_Renderer* r, SDL_Texture* target) : renderer(r), previous(SDL_GetRenderTarget(r))
    {
        SDL_SetRenderTarget(renderer, target);
    }
    ~TargetScope() { SDL_SetRenderTarget(renderer, previous); }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    SDL_Renderer* renderer;
    SDL_Texture* previous;
};

} // namespace

RenderDevice::RenderDevice(SDL_Renderer* owned) : renderer(owned)
{
    CurrentDevice() = this;
}

RenderDevice::~RenderDevice()
{
    white.reset();
    softDot.reset();
    // SDL frees a renderer's textures with it; empty ours first so that none is freed twice later.
    for (Texture* texture : std::vector<Texture*>(textures.begin(), textures.end()))
        texture->Release();
    SDL_DestroyRenderer(renderer);
    if (CurrentDevice() == this)
        CurrentDevice() = nullptr;
}

RenderDevice* RenderDevice::Current()
{
    return CurrentDevice();
}

int RenderDevice::OutputWidth() const
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int RenderDevice::OutputHeight() const
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

bool RenderDevice::IsSoftware() const
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void RenderDevice::Clear(Color color)
{
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
}

void RenderDevice::Present()
{
    SDL_RenderPresent(renderer);
}

void RenderDevice::ClearTexture(Texture& target)
{
    TargetScope scope(renderer, target.Handle());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    target.MarkContentChanged();
}

SurfacePtr RenderDevice::ReadPixels() const
{
    int w = 0;
    int h = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer, &w, &h);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error(fmt::format("RenderDevice::ReadPixels: {}", SDL_GetError()));
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        Log::Error(fmt::format("RenderDevice::ReadPixels: {}", SDL_GetError()));
        return nullptr;
    }
    return surface;
}

bool RenderDevice::SavePng(const std::filesystem::path& path) const
{
    SurfacePtr pixels = ReadPixels();
    return pixels && SaveSurfacePng(*pixels, path);
}

SurfacePtr RenderDevice::ReadTexture(const Texture& texture)
{
    if (!texture) {
        Log::Error(fmt::format("RenderDevice::ReadTexture: the texture '{}' is empty", texture.Name()));
        return nullptr;
    }
    const int width = texture.Width();
    const int height = texture.Height();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error(fmt::format("RenderDevice::ReadTexture: {}", SDL_GetError()));
        return nullptr;
    }
    const int bandRows = std::min(height, ReadBandRows);
    Texture band = Texture::CreateRenderTarget(width, bandRows, texture.Name());
    if (!band)
        return nullptr;
    TargetScope scope(renderer, band.Handle());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture.Handle(), &mode);
    SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_NONE); // the texels as they are, alpha included
    bool copied = true;
    for (int top = 0; top < height && copied; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        const SDL_Rect from{0, top, width, rows};
        const SDL_Rect to{0, 0, width, rows};
        auto* destination = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(top) * surface->pitch;
        copied = SDL_RenderClear(renderer) == 0 && SDL_RenderCopy(renderer, texture.Handle(), &from, &to) == 0
            && SDL_RenderReadPixels(renderer, &to, SDL_PIXELFORMAT_RGBA32, destination, surface->pitch) == 0;
    }
    SDL_SetTextureBlendMode(texture.Handle(), mode);
    if (!copied) {
        Log::Error(fmt::format("RenderDevice::ReadTexture: {}", SDL_GetError()));
        return nullptr;
    }
    return surface;
}

std::vector<uint8_t> EncodePng(SDL_Surface& surface)
{
    std::vector<uint8_t> bytes;
    SDL_RWops* out = SDL_AllocRW();
    if (!out) {
        Log::Error(fmt::format("EncodePng: {}", SDL_GetError()));
        return bytes;
    }
    // A stream that appends to `bytes`; the PNG writer only ever writes forward.
    out->hidden.unknown.data1 = &bytes;
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* target = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
        const auto* begin = static_cast<const uint8_t*>(data);
        target->insert(target->end(), begin, begin + size * count);
        return count;
    };
    out->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    if (IMG_SavePNG_RW(&surface, out, 1) != 0) {
        Log::Error(fmt::format("EncodePng: {}", IMG_GetError()));
        bytes.clear();
    }
    return bytes;
}

bool SaveSurfacePng(SDL_Surface& surface, const std::filesystem::path& path)
{
    if (IMG_SavePNG(&surface, path.c_str()) != 0) {
        Log::Error(fmt::format("Could not write the picture '{}': {}", path.string(), IMG_GetError()));
        return false;
    }
    return true;
}

const Texture& RenderDevice::WhiteTexture()
{
    if (!white) {
        const uint8_t texel[4] = {255, 255, 255, 255};
        white = std::make_unique<Texture>(Texture::FromPixels(1, 1, texel, "White"));
    }
    return *white;
}

const Texture& RenderDevice::SoftDotTexture()
{
    if (!softDot) {
        constexpr int size = 32;
        std::vector<uint8_t> rgba(size * size * 4, 255);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
                const float distance = std::sqrt(dx * dx + dy * dy);
                // Opaque in the middle, fading over the outer half of the radius.
                const float alpha = std::clamp((1 - distance) * 2, 0.0f, 1.0f);
                rgba[static_cast<size_t>((y * size + x) * 4 + 3)] = static_cast<uint8_t>(std::lround(alpha * 255));
            }
        }
        softDot = std::make_unique<Texture>(Texture::FromPixels(size, size, rgba, "SoftDot"));
    }
    return *softDot;
}

} // namespace engine
