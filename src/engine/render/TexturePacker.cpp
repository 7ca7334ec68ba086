#include "engine/render/TexturePacker.h"

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

int NextPowerOfTwo(int value)
{
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(value, 1))));
}

// Tries to place every rectangle (already grown by the padding) in width x height (also grown by it, so
// that the padding after the last column and row may fall outside the atlas). True when all fit.
bool TryPack(std::vector<stbrp_rect>& rects, int width, int height, int padding)
{
    for (stbrp_rect& r : rects)
        r.was_packed = 0;
    stbrp_context context;
    const int paddedWidth = width + padding;
    std::vector<stbrp_node> nodes(static_cast<size_t>(paddedWidth));
    stbrp_init_target(&context, paddedWidth, height + padding, nodes.data(), paddedWidth);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

// Copies the texture's texels as they are (no blending) into its place in the atlas being drawn into.
void CopyInto(SDL_Renderer* renderer, const Texture& source, const RectInt& place)
{
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(source.Handle(), &mode);
    SDL_SetTextureBlendMode(source.Handle(), SDL_BLENDMODE_NONE);
    const SDL_Rect destination{place.x, place.y, place.width, place.height};
    SDL_RenderCopy(renderer, source.Handle(), nullptr, &destination);
    SDL_SetTextureBlendMode(source.Handle(), mode);
}

bool IsRenderTargetOf(const Texture& texture, int width, int height)
{
    int access = 0;
    return texture.IsValid() && texture.Width() == width && texture.Height() == height
        && SDL_QueryTexture(texture.Handle(), nullptr, &access, nullptr, nullptr) == 0
        && access == SDL_TEXTUREACCESS_TARGET;
}

Rect Normalised(const RectInt& place, int atlasWidth, int atlasHeight)
{
    const float w = static_cast<float>(atlasWidth);
    const float h = static_cast<float>(atlasHeight);
    return {static_cast<float>(place.x) / w, static_cast<float>(place.y) / h, static_cast<float>(place.width) / w,
        static_cast<float>(place.height) / h};
}

} // namespace

TexturePacker::Layout TexturePacker::Arrange(std::span<const Size> sizes, int padding, int maxSize)
{
    padding = std::max(padding, 0);
    Layout layout;
    layout.places.resize(sizes.size());

    std::vector<stbrp_rect> rects;
    int widest = 1;
    int tallest = 1;
    double area = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const Size s = sizes[i];
        if (s.width <= 0 || s.height <= 0 || s.width > maxSize || s.height > maxSize) {
            layout.unplaced.push_back(i);
            continue;
        }
        stbrp_rect r{};
        r.id = static_cast<int>(i);
        r.w = s.width + padding;
        r.h = s.height + padding;
        rects.push_back(r);
        widest = std::max(widest, s.width);
        tallest = std::max(tallest, s.height);
        area += static_cast<double>(r.w) * r.h;
    }
    if (rects.empty())
        return layout;

    // Start from the smallest power-of-two atlas that could hold them all, then double the shorter side.
    int width = std::min(NextPowerOfTwo(widest), maxSize);
    int height = std::min(NextPowerOfTwo(tallest), maxSize);
    auto grow = [&] {
        if (width >= maxSize && height >= maxSize)
            return false;
        if ((width <= height && width < maxSize) || height >= maxSize)
            width = std::min(width * 2, maxSize);
        else
            height = std::min(height * 2, maxSize);
        return true;
    };
    while (static_cast<double>(width + padding) * (height + padding) < area && grow()) {
    }
    while (!TryPack(rects, width, height, padding) && grow()) {
    }

    layout.width = width;
    int usedHeight = 0;
    for (const stbrp_rect& r : rects) {
        const auto index = static_cast<size_t>(r.id);
        if (r.was_packed) {
            layout.places[index] = RectInt{r.x, r.y, sizes[index].width, sizes[index].height};
            usedHeight = std::max(usedHeight, r.y + r.h);
        } else {
            layout.unplaced.push_back(index);
        }
    }
    // The atlas ends below its lowest row (padding included): the rows a power of two would add hold
    // nothing, and a texture of any size draws alike. The 54 card pictures use 1704 of 2048 rows, so this
    // keeps 2.8 MB of the atlas from being held for nothing.
    layout.height = std::min(height, usedHeight + padding);
    std::sort(layout.unplaced.begin(), layout.unplaced.end());
    return layout;
}

RectInt TexturePacker::Result::PixelRect(size_t index) const
{
    if (!atlas || index >= rects.size())
        return {};
    const Rect& r = rects[index];
    const float w = static_cast<float>(atlas->Width());
    const float h = static_cast<float>(atlas->Height());
    return {static_cast<int>(std::lround(r.x * w)), static_cast<int>(std::lround(r.y * h)),
        static_cast<int>(std::lround(r.width * w)), static_cast<int>(std::lround(r.height * h))};
}

TexturePacker::Result TexturePacker::Pack(std::span<const Texture* const> textures, int padding, int maxSize)
{
    // Pictures already read are sources whose reading hands the texture over without owning it.
    std::vector<Source> sources(textures.size());
    for (size_t i = 0; i < textures.size(); ++i) {
        Texture* texture = const_cast<Texture*>(textures[i]); // only read from: copied into the atlas
        if (!texture || !texture->IsValid())
            continue;
        sources[i] = {Size{texture->Width(), texture->Height()}, texture->Name(),
            [texture] { return std::shared_ptr<Texture>(std::shared_ptr<Texture>(), texture); }};
    }
    return PackEach(sources, padding, maxSize);
}

TexturePacker::Result TexturePacker::PackEach(std::span<const Source> sources, int padding, int maxSize, Texture* previous)
{
    std::vector<Size> sizes;
    sizes.reserve(sources.size());
    for (const Source& source : sources)
        sizes.push_back(source.size);
    const Layout layout = Arrange(sizes, padding, maxSize);

    Result result;
    result.rects.resize(sources.size());
    result.unplaced = layout.unplaced;
    for (size_t index : layout.unplaced) {
        const Source& source = sources[index];
        if (source.size.width <= 0 || source.size.height <= 0)
            Log::Error(fmt::format("TexturePacker: input {} has no pixels and is left out of the atlas", index));
        else
            Log::Error(fmt::format("TexturePacker: '{}' ({} x {}) does not fit an atlas of at most {} x {} and is left out",
                source.name, source.size.width, source.size.height, maxSize, maxSize));
    }
    if (layout.width == 0)
        return result;

    RenderDevice* device = RenderDevice::Current();
    std::shared_ptr<Texture> atlas;
    if (device && previous && IsRenderTargetOf(*previous, layout.width, layout.height)) {
        atlas = std::make_shared<Texture>(std::move(*previous));
        device->ClearTexture(*atlas);
    } else {
        atlas = std::make_shared<Texture>(Texture::CreateRenderTarget(layout.width, layout.height, "Atlas"));
    }
    if (!device || !atlas->IsValid()) {
        for (size_t i = 0; i < sources.size(); ++i)
            if (layout.places[i])
                result.unplaced.push_back(i);
        std::sort(result.unplaced.begin(), result.unplaced.end());
        return result;
    }

    SDL_Renderer* renderer = device->Handle();
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!layout.places[i])
            continue;
        const RectInt& place = *layout.places[i];
        const std::shared_ptr<Texture> texture = sources[i].load ? sources[i].load() : nullptr;
        if (!texture || !texture->IsValid() || texture->Width() != place.width || texture->Height() != place.height) {
            Log::Error(fmt::format("TexturePacker: '{}' did not read as a picture of {} x {} and is left out",
                sources[i].name, place.width, place.height));
            result.unplaced.push_back(i);
            continue;
        }
        // Set as the target for each copy: reading the picture may have drawn elsewhere.
        SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, atlas->Handle());
        CopyInto(renderer, *texture, place);
        SDL_SetRenderTarget(renderer, previousTarget);
        result.rects[i] = Normalised(place, layout.width, layout.height);
    }
    std::sort(result.unplaced.begin(), result.unplaced.end());
    atlas->MarkContentChanged();
    result.atlas = std::move(atlas);
    return result;
}

} // namespace engine
