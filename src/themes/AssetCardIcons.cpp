#include "themes/AssetCardIcons.h"

#include "themes/AssetCardBack.h"
#include "themes/AssetCardFaces.h"

#include "engine/core/Resources.h"

namespace klondike {

std::shared_ptr<engine::Sprite> AssetCardIcons::BackIcon(const std::string& name)
{
    if (const auto found = backIcons.find(name); found != backIcons.end())
        return found->second;
    return backIcons[name] = engine::Resources::Load<engine::Sprite>(AssetCardBack::Path(name));
}

std::shared_ptr<engine::Sprite> AssetCardIcons::FaceIcon(const std::string& name)
{
    if (const auto found = faceIcons.find(name); found != faceIcons.end())
        return found->second;
    const Card king(CardRank::King, CardSuit::Hearts);
    return faceIcons[name] = engine::Resources::Load<engine::Sprite>(AssetCardFaces::Path(name, king));
}

} // namespace klondike
