#include "themes/ThemeController.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "themes/AssetCacheNew.h"

namespace klondike {
namespace {

template <class Config>
Config As(const ThemeItemConfig& config)
{
    Config entry;
    static_cast<ThemeItemConfig&>(entry) = config;
    return entry;
}

// The catalogue's entry of that background, with its icon and template; the item alone when the
// catalogue has no entry of its name.
ThemeBackgroundConfig BackgroundEntry(const ThemeItemConfig& config)
{
    if (const GameConfig* catalogue = GameConfig::Config())
        for (const ThemeBackgroundConfig& entry : catalogue->Backgrounds)
            if (entry.Name == config.Name)
                return entry;
    return As<ThemeBackgroundConfig>(config);
}

} // namespace

void ThemeController::UpdateThemeItem(const ThemeItemConfig& config)
{
    switch (config.Type) {
    case ThemeItemType::Background:
        OnUpdateBackground.Raise(BackgroundEntry(config));
        return;
    case ThemeItemType::CardFace:
    case ThemeItemType::CardBack: {
        AssetCacheNew::Load(GameData::CardBackName(), GameData::CardFaceName());
        const ThemeCardConfig entry = As<ThemeCardConfig>(config);
        if (config.Type == ThemeItemType::CardFace)
            OnUpdateCardFace.Raise(entry);
        else
            OnUpdateCardBack.Raise(entry);
        return;
    }
    }
}

} // namespace klondike
