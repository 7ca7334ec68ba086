#pragma once

#include "logic/Card.h"

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace klondike {

// The card art of the current themes, packed at run time into one atlas: the 52 faces, the back and the
// blob (the soft shadow under every card), each cut out again as a sprite with its pivot at the centre
// and 100 pixels per unit. Process-wide: it outlives scenes, so a reloaded game scene with unchanged
// themes finds everything in place.
//
// The atlas and its sprites belong to the cache and are replaced on every repack; a card view holds its
// sprites and fetches new ones when the theme controller says the art changed. A repack takes the old
// atlas's texture over when the new one has its size (it always has, as long as the pictures keep theirs),
// leaving the old atlas empty: a sprite not yet fetched anew draws nothing rather than the old art, and
// the art is never held in two atlases at once. The source pictures are read one at a time while the atlas is packed, each let go
// once copied into it, so the art is held once (the atlas), not twice, and never 54 pictures at once (12 MB
// beside a new atlas and the old one on a change of theme); a repack for a new back or new faces reads the
// unchanged part from the resources again. Only the blob is kept. Main thread only; loading needs the
// render device.
class AssetCacheNew {
public:
    static constexpr int AtlasWidth = 2048;
    static constexpr int AtlasHeight = 2048;
    static constexpr int Padding = 4;
    static constexpr float PixelsPerUnit = 100;

    // Makes this back and these faces current: loads whichever of the two changed (and the blob the first
    // time) and repacks the atlas when anything was loaded. Unchanged names cost nothing.
    static void Load(const std::string& cardBackName, const std::string& cardFaceName);

    // The face of the card in the current atlas; nullptr, with the error "No sprite for <card>", when
    // there is none.
    static std::shared_ptr<engine::Sprite> GetCardFace(Card card);
    // nullptr before the first Load.
    static std::shared_ptr<engine::Sprite> GetCardBack();
    static std::shared_ptr<engine::Sprite> GetBlobSprite();

    // The shop icon of a card-back theme (the back itself) or of a card-face theme (its King of Hearts),
    // loaded on first use.
    static std::shared_ptr<engine::Sprite> GetCardBackIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetCardFaceIcon(const std::string& name);

    // The current atlas, or nullptr.
    static std::shared_ptr<engine::Texture> Atlas();
    // Forgets everything (tests; a render device that went away).
    static void Reset();

private:
    static bool LoadBlob();
    static void PackAtlas();
    static void ReleaseResources();
};

} // namespace klondike
