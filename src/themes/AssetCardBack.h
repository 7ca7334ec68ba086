#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>

namespace klondike {

// The texture of the current card back, "CardBacks/<name>".
class AssetCardBack {
public:
    std::shared_ptr<engine::Texture> Texture;

    // The resource path of a card back.
    static std::string Path(const std::string& name);

    // As AssetCardFaces: makes the back current and loads it unless it is current already, loads it
    // again after a Release, and drops it; true when it loaded.
    bool Load(const std::string& name);
    bool Reload();
    void Release();

private:
    std::optional<std::string> cardBackName;
    bool loaded = false;
};

} // namespace klondike
