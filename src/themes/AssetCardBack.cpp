/*
 * Keeps only a name: Load reports a change without checking that a picture exists, and CurrentPath
 * builds the path on each call.
 */
#include "themes/AssetCardBack.h"

namespace klondike {

std::string AssetCardBack::Path(const std::string& name)
{
    return "CardBacks/" + name;
}

bool AssetCardBack::Load(const std::string& name)
{
    if (cardBackName == name)
        return false;
    cardBackName = name;
    return true;
}

std::optional<std::string> AssetCardBack::CurrentPath() const
{
    if (!cardBackName)
        return std::nullopt;
    return Path(*cardBackName);
}

} // namespace klondike
