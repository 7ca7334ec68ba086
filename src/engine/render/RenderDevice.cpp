#include "engine/render/RenderDevice.h"

#include "engine/base/Log.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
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
