#include "themes/AssetCardFaces.h"

#include "logic/CardHelper.h"
#include "themes/CardArt.h"

#include "engine/core/Resources.h"

namespace klondike {

std::string AssetCardFaces::Path(const std::string& name, Card card)
{
    return "CardFaces/" + name + "/" + CardHelper::ToShortName(card);
}

bool AssetCardFaces::Load(const std::string& name)
{
    if (cardFaceName == name)
        return false;
    Release();
    cardFaceName = name;
    LoadTextures();
    return true;
}

bool AssetCardFaces::Reload()
{
    if (!cardFaceName || !Textures.empty())
        return false;
    LoadTextures();
    return true;
}

void AssetCardFaces::LoadTextures()
{
    for (CardSuit suit : CardHelper::AllSuits())
        for (CardRank rank : CardHelper::AllRanks())
            Textures.push_back(LoadCardArt(Path(*cardFaceName, Card(rank, suit))));
}

void AssetCardFaces::Release()
{
    Textures.clear();
    engine::Resources::UnloadUnusedAssets();
}

} // namespace klondike
