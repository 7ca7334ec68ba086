#pragma once

#include "logic/Card.h"

#include <optional>
#include <string>
#include <vector>

namespace klondike {

// The current card-face theme, whose faces are "CardFaces/<name>/<short name>": hearts, diamonds, spades,
// clubs, each from Ace to King. It holds the theme's name, not its pictures: those are read when the atlas
// is packed, one at a time, and let go once copied into it.
class AssetCardFaces {
public:
    // The resource path of one face of a card-face theme.
    static std::string Path(const std::string& name, Card card);

    // Makes the theme current; true when it was not current already.
    bool Load(const std::string& name);
    // The resource paths of the current theme's 52 faces in the order above; empty before the first Load.
    std::vector<std::string> Paths() const;

private:
    std::optional<std::string> cardFaceName;
};

} // namespace klondike
