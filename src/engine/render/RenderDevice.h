#pragma once

#include "engine/core/Math.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

// Owns the SDL_Renderer of the window (or of the off-screen surface in headless runs). There is one at a
// time; textures are created on it. Its coordinates are output pixels with the origin top-left.
class RenderDevice {
public:
    // Takes ownership of the renderer and becomes the current device.
    explicit RenderDevice(SDL_Renderer* owned);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // The device textures are created on, or nullptr when no window is open.
    static RenderDevice* Current();

    SDL_Renderer* Handle() const { return renderer; }
    // Width and height of what it draws into, in pixels.
    int OutputWidth() const;
    int OutputHeight() const;
    bool IsSoftware() const;

    void Clear(Color color);
    void Present();
    // Makes every texel of a render-target texture transparent.
    void ClearTexture(Texture& target);

    // The pixels of what was drawn since the last Clear (before Present), as a new RGBA32 surface.
    SurfacePtr ReadPixels() const;
    // ReadPixels written as a PNG file; false (with an error line) when that fails.
    bool SavePng(const std::filesystem::path& path) const;
    // A texture's texels as a new RGBA32 surface of its size (the texture drawn into a render target and
    // read back, a band of ReadBandRows rows at a time, so the copy costs a band beside the surface rather
    // than a second whole picture); nullptr, with an error line, for an empty texture or when SDL refuses.
    SurfacePtr ReadTexture(const Texture& texture);
    static constexpr int ReadBandRows = 64;

    // A 1 x 1 white texture, for shapes drawn in a plain colour.
    const Texture& WhiteTexture();
    // A small round dot with a soft edge: the picture of a particle without a sprite of its own.
    const Texture& SoftDotTexture();

private:
    friend class Texture;
    void Track(Texture* texture) { textures.insert(texture); }
    void Untrack(Texture* texture) { textures.erase(texture); }

    SDL_Renderer* renderer;
    std::unordered_set<Texture*> textures; // every live texture created on this device
    std::unique_ptr<Texture> white;
    std::unique_ptr<Texture> softDot;
};

// Saves a surface as PNG; false (with an error line) when that fails.
bool SaveSurfacePng(SDL_Surface& surface, const std::filesystem::path& path);
// A surface as the bytes of a PNG file; empty (with an error line) when that fails.
std::vector<uint8_t> EncodePng(SDL_Surface& surface);

} // namespace engine
