#pragma once

#include <optional>
#include <string>

namespace klondike {

// The current card back, "CardBacks/<name>". As AssetCardFaces, it holds the name; the picture is read
// when the atlas is packed.
class AssetCardBack {
public:
    // The resource path of a card back.
    static std::string Path(const std::string& name);

    // Makes the back current; true when it was not current already.
    bool Load(const std::string& name);
    // The resource path of the current back; none before the first Load.
    std::optional<std::string> CurrentPath() const;

private:
    std::optional<std::string> cardBackName;
};

} // namespace klondike
