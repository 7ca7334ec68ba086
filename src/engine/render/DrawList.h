#pragma once

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The picture of one frame as textured triangles in the render device's pixels (origin top-left, y down),
// in drawing order. Consecutive triangles on one texture and clip rectangle are drawn in one call.
// Its hash tells whether two frames would look the same, so the frame loop can skip an unchanged one.
class DrawList {
public:
    // Corners of a quad, in order: the picture's bottom-left, bottom-right, top-right, top-left.
    using Corners = std::array<Vec2, 4>;

    void Clear();

    // Draws texels (a rectangle of the texture, origin top-left) of texture onto the quad, tinted by color.
    void AddQuad(const Texture& texture, const Corners& corners, const Rect& texels, Color color);
    // Later quads are clipped to this rectangle of device pixels; std::nullopt draws unclipped.
    void SetClipRect(std::optional<RectInt> clip);

    // Draws the list. SDL's software renderer fills triangles slowly; with copyRectangles every quad that is
    // a (turned, mirrored) rectangle is drawn as a rotated copy instead, which looks the same and is many
    // times faster there. Skewed quads are drawn as triangles either way.
    void Submit(SDL_Renderer* renderer, bool copyRectangles = false) const;

    // Equal for two lists that draw the same picture (same textures and content serials, triangles,
    // colours and clipping); different, practically always, otherwise.
    uint64_t Hash() const;
    size_t QuadCount() const { return vertices.size() / 4; }
    size_t BatchCount() const { return batches.size(); }
    bool Empty() const { return vertices.empty(); }

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;
        std::optional<RectInt> clip;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void SubmitAsCopies(SDL_Renderer* renderer, const Batch& batch) const;

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices; // relative to their batch's first vertex
    std::vector<Batch> batches;
    std::optional<RectInt> clip;
};

} // namespace engine
