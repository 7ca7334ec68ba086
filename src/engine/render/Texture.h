#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <span>
#include <string>

namespace engine {

class RenderDevice;

// A picture on the render device: owns its SDL_Texture, knows its size in texels and its name (for a
// loaded texture, the file name without extension). Moves but does not copy; a move empties the source.
// Textures are created on the current render device. When the device goes away first, it releases every
// texture it still has, which are empty from then on, so a texture kept by a long-lived cache is safe.
class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A copy of the surface's pixels. An empty texture (and an error line) when there is no device or SDL
    // refuses.
    static Texture FromSurface(SDL_Surface& surface, std::string name = {});
    // width x height texels of 4 bytes each, R G B A, rows from the top.
    static Texture FromPixels(int width, int height, std::span<const uint8_t> rgba, std::string name = {});
    // width x height texels of ARGB8888 (which every renderer takes), to be filled by SDL_UpdateTexture
    // (what it shows before that is undefined).
    static Texture CreateBlank(int width, int height, std::string name = {});
    // A texture that can be drawn into (SDL_SetRenderTarget), fully transparent at first.
    static Texture CreateRenderTarget(int width, int height, std::string name = {});

    bool IsValid() const { return handle != nullptr; }
    explicit operator bool() const { return IsValid(); }
    SDL_Texture* Handle() const { return handle; }
    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Identifies the texture's content: unique among all textures of the process, and renewed by
    // MarkContentChanged. Drawing compares it to tell whether the picture changed.
    uint64_t Serial() const { return serial; }
    // Call after drawing into a render-target texture or updating its pixels.
    void MarkContentChanged();

private:
    friend class RenderDevice;

    Texture(SDL_Texture* owned, int textureWidth, int textureHeight, std::string textureName);
    void Release();

    SDL_Texture* handle = nullptr;
    RenderDevice* device = nullptr;
    int width = 0;
    int height = 0;
    std::string name;
    uint64_t serial = 0;
};

} // namespace engine
