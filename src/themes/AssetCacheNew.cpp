#include "themes/AssetCacheNew.h"

#include "logic/CardHelper.h"
#include "themes/AssetCardBack.h"
#include "themes/AssetCardFaces.h"
#include "themes/AssetCardIcons.h"
#include "themes/CardArt.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/TexturePacker.h"

#include <unordered_map>

#include <fmt/format.h>

namespace klondike {
namespace {

constexpr const char* BlobPath = "CardBlob";

struct CacheState {
    engine::Vec2 pivot{0.5f, 0.5f};
    std::shared_ptr<engine::Texture> blob;
    AssetCardFaces faces;
    AssetCardBack back;
    AssetCardIcons icons;
    std::shared_ptr<engine::Texture> atlas;
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> faceSprites;
    std::shared_ptr<engine::Sprite> backSprite;
    std::shared_ptr<engine::Sprite> blobSprite;
};

CacheState& Cache()
{
    static CacheState state;
    return state;
}

} // namespace

void AssetCacheNew::Load(const std::string& cardBackName, const std::string& cardFaceName)
{
    CacheState& cache = Cache();
    const bool facesChanged = cache.faces.Load(cardFaceName);
    const bool backChanged = cache.back.Load(cardBackName);
    const bool blobLoaded = LoadBlob();
    if (!facesChanged && !backChanged && !blobLoaded)
        return;
    PackAtlas();
    engine::Resources::UnloadUnusedAssets(); // what was read for the packing and nothing holds any more
}

bool AssetCacheNew::LoadBlob()
{
    CacheState& cache = Cache();
    if (cache.blob)
        return false;
    cache.blob = LoadCardArt(BlobPath);
    return cache.blob != nullptr;
}

void AssetCacheNew::PackAtlas()
{
    CacheState& cache = Cache();
    // The card views hold the old atlas through their sprites until the theme controller has them fetch
    // the new ones, in the same frame: the packing takes its texture over rather than holding two atlases.
    const std::shared_ptr<engine::Texture> previous = cache.atlas;
    ReleaseResources();

    // The 52 faces in load order, then the back, then the blob, each read only when its turn comes; an
    // input that is missing stays in its place as an empty entry, which the packer leaves out (and reports).
    std::vector<engine::TexturePacker::Source> inputs;
    for (const std::string& path : cache.faces.Paths())
        inputs.push_back(CardArtSource(path));
    const std::optional<std::string> backPath = cache.back.CurrentPath();
    inputs.push_back(backPath ? CardArtSource(*backPath) : engine::TexturePacker::Source{});
    inputs.push_back(HeldCardArtSource(cache.blob));

    const engine::TexturePacker::Result packed = engine::TexturePacker::PackEach(inputs, Padding, AtlasWidth, previous.get());
    cache.atlas = packed.atlas;
    if (!cache.atlas)
        return;
    const size_t backIndex = inputs.size() - 2;
    const size_t blobIndex = inputs.size() - 1;
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (packed.rects[i].width <= 0)
            continue;
        std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
            cache.atlas, packed.PixelRect(i), cache.pivot, PixelsPerUnit, inputs[i].name);
        if (i == backIndex)
            cache.backSprite = std::move(sprite);
        else if (i == blobIndex)
            cache.blobSprite = std::move(sprite);
        else
            cache.faceSprites[inputs[i].name] = std::move(sprite);
    }
}

void AssetCacheNew::ReleaseResources()
{
    CacheState& cache = Cache();
    cache.atlas.reset();
    cache.backSprite.reset();
    cache.blobSprite.reset();
    cache.faceSprites.clear();
}

std::shared_ptr<engine::Sprite> AssetCacheNew::GetCardFace(Card card)
{
    const CacheState& cache = Cache();
    const auto found = cache.faceSprites.find(CardHelper::ToShortName(card));
    if (found == cache.faceSprites.end()) {
        engine::Log::Error(fmt::format("No sprite for {}", card.ToString()));
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<engine::Sprite> AssetCacheNew::GetCardBack()
{
    return Cache().backSprite;
}

std::shared_ptr<engine::Sprite> AssetCacheNew::GetBlobSprite()
{
    return Cache().blobSprite;
}

std::shared_ptr<engine::Sprite> AssetCacheNew::GetCardBackIcon(const std::string& name)
{
    return Cache().icons.BackIcon(name);
}

std::shared_ptr<engine::Sprite> AssetCacheNew::GetCardFaceIcon(const std::string& name)
{
    return Cache().icons.FaceIcon(name);
}

std::shared_ptr<engine::Texture> AssetCacheNew::Atlas()
{
    return Cache().atlas;
}

void AssetCacheNew::Reset()
{
    Cache() = CacheState{};
}

} // namespace klondike
