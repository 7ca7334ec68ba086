#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace klondike {

// The shop's pictures of card themes. They are not kept here: an icon stays in the resources' cache while
// a tile shows it and goes with the next unloading of unused assets after the last one lets go, so the
// shop's pictures cost memory only while its tiles are up. A missing one is remembered as missing, so it is
// not looked for again.
class AssetCardIcons {
public:
    // The icon of a card-back theme: the back itself.
    std::shared_ptr<engine::Sprite> BackIcon(const std::string& name);
    // The icon of a card-face theme: its King of Hearts.
    std::shared_ptr<engine::Sprite> FaceIcon(const std::string& name);

private:
    // The icon at the path, through the resources' cache; nullptr when missing.
    std::shared_ptr<engine::Sprite> Icon(const std::string& path);

    std::unordered_set<std::string> missing; // paths
};

} // namespace klondike
