#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace klondike {

// The shop's pictures of card themes, kept once asked for (a missing one as nullptr, so it is not asked
// for again).
class AssetCardIcons {
public:
    // The icon of a card-back theme: the back itself.
    std::shared_ptr<engine::Sprite> BackIcon(const std::string& name);
    // The icon of a card-face theme: its King of Hearts.
    std::shared_ptr<engine::Sprite> FaceIcon(const std::string& name);

private:
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> backIcons;
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> faceIcons;
};

} // namespace klondike
