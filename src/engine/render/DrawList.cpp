#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

Uint8 ToByte(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// FNV-1a over 32-bit words: quick, and good enough to tell frames apart.
class WordHash {
public:
    void Add(uint32_t word) { value = (value ^ word) * 0x100000001b3ull; }
    void Add(uint64_t word)
    {
        Add(static_cast<uint32_t>(word));
        Add(static_cast<uint32_t>(word >> 32));
    }
    void Add(int word) { Add(static_cast<uint32_t>(word)); }
    uint64_t Value() const { return value; }

private:
    uint64_t value = 0xcbf29ce484222325ull;
};

static_assert(sizeof(SDL_Vertex) % sizeof(uint32_t) == 0, "vertices are hashed as 32-bit words");

} // namespace

void DrawList::Clear()
{
    vertices.clear();
    indices.clear();
    batches.clear();
    clip.reset();
}

void DrawList::SetClipRect(std::optional<RectInt> value)
{
    clip = value;
}

void DrawList::AddQuad(const Texture& texture, const Corners& corners, const Rect& texels, Color color)
{
    if (!texture.IsValid())
        return;
    if (batches.empty() || batches.back().serial != texture.Serial() || batches.back().texture != texture.Handle()
        || batches.back().clip != clip) {
        Batch batch;
        batch.texture = texture.Handle();
        batch.serial = texture.Serial();
        batch.clip = clip;
        batch.firstVertex = static_cast<int>(vertices.size());
        batch.firstIndex = static_cast<int>(indices.size());
        batches.push_back(batch);
    }
    Batch& batch = batches.back();

    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    const float u0 = texels.x / w;
    const float u1 = texels.XMax() / w;
    const float v0 = texels.y / h;
    const float v1 = texels.YMax() / h;
    const SDL_FPoint uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    const SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};

    const int base = batch.vertexCount;
    for (int i = 0; i < 4; ++i)
        vertices.push_back({{corners[static_cast<size_t>(i)].x, corners[static_cast<size_t>(i)].y}, tint, uvs[i]});
    for (int offset : {0, 1, 2, 0, 2, 3})
        indices.push_back(base + offset);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

void DrawList::Submit(SDL_Renderer* renderer, bool copyRectangles) const
{
    for (const Batch& batch : batches) {
        if (batch.clip) {
            const SDL_Rect rect{batch.clip->x, batch.clip->y, batch.clip->width, batch.clip->height};
            SDL_RenderSetClipRect(renderer, &rect);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        if (copyRectangles)
            SubmitAsCopies(renderer, batch);
        else
            SDL_RenderGeometry(renderer, batch.texture, vertices.data() + batch.firstVertex, batch.vertexCount,
                indices.data() + batch.firstIndex, batch.indexCount);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawList::SubmitAsCopies(SDL_Renderer* renderer, const Batch& batch) const
{
    Uint32 format = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(batch.texture, &format, nullptr, &textureWidth, &textureHeight);
    // A picture without an alpha channel drawn at full opacity covers what is under it: copied without
    // blending, which the software renderer does several times faster (a full-screen background is most of
    // a frame's pixels).
    SDL_BlendMode savedMode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(batch.texture, &savedMode);
    const bool opaqueTexels = !SDL_ISPIXELFORMAT_ALPHA(format) && savedMode == SDL_BLENDMODE_BLEND;
    Uint8 savedRed = 255;
    Uint8 savedGreen = 255;
    Uint8 savedBlue = 255;
    Uint8 savedAlpha = 255;
    SDL_GetTextureColorMod(batch.texture, &savedRed, &savedGreen, &savedBlue);
    SDL_GetTextureAlphaMod(batch.texture, &savedAlpha);

    for (int q = 0; q < batch.vertexCount; q += 4) {
        const SDL_Vertex* v = vertices.data() + batch.firstVertex + q; // bottom-left, bottom-right, top-right, top-left
        const Vec2 bottomLeft{v[0].position.x, v[0].position.y};
        const Vec2 along = Vec2{v[1].position.x, v[1].position.y} - bottomLeft; // the picture's x axis
        const Vec2 up = Vec2{v[3].position.x, v[3].position.y} - bottomLeft;    // the picture's y axis
        const float width = along.Length();
        const float height = up.Length();
        if (width < 1e-3f || height < 1e-3f)
            continue;
        if (std::abs(along.x * up.x + along.y * up.y) > 1e-3f * width * height) {
            // Skewed: only triangles can draw it.
            SDL_RenderGeometry(renderer, batch.texture, v, 4, indices.data() + batch.firstIndex, 6);
            continue;
        }
        const SDL_Rect source{static_cast<int>(std::lround(v[0].tex_coord.x * static_cast<float>(textureWidth))),
            static_cast<int>(std::lround(v[3].tex_coord.y * static_cast<float>(textureHeight))),
            static_cast<int>(std::lround((v[1].tex_coord.x - v[0].tex_coord.x) * static_cast<float>(textureWidth))),
            static_cast<int>(std::lround((v[0].tex_coord.y - v[3].tex_coord.y) * static_cast<float>(textureHeight)))};
        const Vec2 centre = bottomLeft + (along + up) / 2;
        SDL_FRect destination{centre.x - width / 2, centre.y - height / 2, width, height};
        if (std::abs(along.y) < 1e-3f && std::abs(up.x) < 1e-3f) {
            // Unturned: put each edge on a whole pixel, so pictures that meet edge to edge (the pieces of a
            // nine-slice panel) leave no seam between them at fractional positions.
            const float left = std::round(destination.x);
            const float top = std::round(destination.y);
            destination = {left, top, std::round(destination.x + width) - left, std::round(destination.y + height) - top};
            if (destination.w <= 0 || destination.h <= 0)
                continue;
        }
        // Device pixels grow downward, so an unmirrored picture's up axis is a quarter turn
        // counterclockwise on screen from its x axis: their cross product is negative.
        const bool mirrored = along.x * up.y - along.y * up.x > 0;
        const double degrees = std::atan2(along.y, along.x) / DegreesToRadians;
        SDL_SetTextureColorMod(batch.texture, v[0].color.r, v[0].color.g, v[0].color.b);
        SDL_SetTextureAlphaMod(batch.texture, v[0].color.a);
        if (opaqueTexels)
            SDL_SetTextureBlendMode(batch.texture, v[0].color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyExF(renderer, batch.texture, &source, &destination, degrees, nullptr,
            mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    SDL_SetTextureColorMod(batch.texture, savedRed, savedGreen, savedBlue);
    SDL_SetTextureAlphaMod(batch.texture, savedAlpha);
    SDL_SetTextureBlendMode(batch.texture, savedMode);
}

uint64_t DrawList::Hash() const
{
    WordHash hash;
    for (const Batch& batch : batches) {
        hash.Add(batch.serial);
        hash.Add(batch.vertexCount);
        if (batch.clip) {
            hash.Add(batch.clip->x);
            hash.Add(batch.clip->y);
            hash.Add(batch.clip->width);
            hash.Add(batch.clip->height);
        } else {
            hash.Add(-1);
        }
    }
    const size_t words = vertices.size() * sizeof(SDL_Vertex) / sizeof(uint32_t);
    const auto* bytes = reinterpret_cast<const unsigned char*>(vertices.data());
    for (size_t i = 0; i < words; ++i) {
        uint32_t word;
        std::memcpy(&word, bytes + i * sizeof(uint32_t), sizeof(word));
        hash.Add(word);
    }
    return hash.Value();
}

} // namespace engine
