#pragma once

#include "logic/Card.h"

#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace klondike {

// The face textures of the current card-face theme, "CardFaces/<name>/<short name>": hearts, diamonds,
// spades, clubs, each from Ace to King. A picture that is missing stays an empty entry.
class AssetCardFaces {
public:
    std::vector<std::shared_ptr<engine::Texture>> Textures;

    // The resource path of one face of a card-face theme.
    static std::string Path(const std::string& name, Card card);

    // Makes the theme current and loads it, unless it is current already; true when it loaded.
    bool Load(const std::string& name);
    // Loads the current theme's textures again if they were dropped; true when it loaded.
    bool Reload();
    // Drops the textures (the theme stays current) and lets the resources unload what nothing holds.
    void Release();

private:
    void LoadTextures();

    std::optional<std::string> cardFaceName;
};

} // namespace klondike
