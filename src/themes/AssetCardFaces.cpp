/*
 * Keeps only a theme name and builds the face paths anew on each call; Load does not check that
 * the pictures exist.
 */
#include "themes/AssetCardFaces.h"

#include "logic/CardHelper.h"

namespace klondike {

std::string AssetCardFaces::Path(const std::string& name, Card card)
{
    return "CardFaces/" + name + "/" + CardHelper::ToShortName(card);
}

bool AssetCardFaces::Load(const std::string& name)
{
    // An unset optional equals no string, so the first Load reports a change.
    if (cardFaceName == name)
        return false;
    cardFaceName = name;
    return true;
}

std::vector<std::string> AssetCardFaces::Paths() const
{
    std::vector<std::string> paths;
    if (!cardFaceName)
        return paths;
    for (CardSuit suit : CardHelper::AllSuits())
        for (CardRank rank : CardHelper::AllRanks())
            paths.push_back(Path(*cardFaceName, Card(rank, suit)));
    return paths;
}

} // namespace klondike
