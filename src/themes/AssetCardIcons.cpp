/*
 * Builds icon paths with the same functions the atlas uses and loads them as sprites, sharing one
 * set of failed paths between backs and faces.
 */
#include "themes/AssetCardIcons.h"

#include "themes/AssetCardBack.h"
#include "themes/AssetCardFaces.h"

#include "engine/core/Resources.h"

namespace klondike {

std::shared_ptr<engine::Sprite> AssetCardIcons::BackIcon(const std::string& name)
{
    return Icon(AssetCardBack::Path(name));
}

std::shared_ptr<engine::Sprite> AssetCardIcons::FaceIcon(const std::string& name)
{
    const Card king(CardRank::King, CardSuit::Hearts);
    return Icon(AssetCardFaces::Path(name, king));
}

std::shared_ptr<engine::Sprite> AssetCardIcons::Icon(const std::string& path)
{
    if (missing.contains(path))
        return nullptr;
    std::shared_ptr<engine::Sprite> icon = engine::Resources::Load<engine::Sprite>(path);
    // Only failures are recorded; from then on this path gives nullptr for as long as the set
    // lives.
    if (!icon)
        missing.insert(path);
    return icon;
}

} // namespace klondike
