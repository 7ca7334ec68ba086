#include "themes/AssetCardBack.h"

#include "themes/CardArt.h"

#include "engine/core/Resources.h"

namespace klondike {

std::string AssetCardBack::Path(const std::string& name)
{
    return "CardBacks/" + name;
}

bool AssetCardBack::Load(const std::string& name)
{
    if (cardBackName == name)
        return false;
    Release();
    cardBackName = name;
    Texture = LoadCardArt(Path(name));
    loaded = true;
    return true;
}

bool AssetCardBack::Reload()
{
    if (!cardBackName || loaded)
        return false;
    Texture = LoadCardArt(Path(*cardBackName));
    loaded = true;
    return true;
}

void AssetCardBack::Release()
{
    Texture.reset();
    loaded = false;
    engine::Resources::UnloadUnusedAssets();
}

} // namespace klondike
