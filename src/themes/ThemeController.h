#pragma once

#include "data/ComponentSingleton.h"
#include "themes/ThemeItemConfig.h"

#include "engine/core/Event.h"

namespace klondike {

// Where a change of the current theme item reaches what draws it: the table background listens to
// OnUpdateBackground, every card view to OnUpdateCardFace and OnUpdateCardBack. Handlers run at once, in
// subscription order, before UpdateThemeItem returns.
class ThemeController : public ComponentSingleton<ThemeController> {
public:
    engine::Event<const ThemeBackgroundConfig&> OnUpdateBackground;
    engine::Event<const ThemeCardConfig&> OnUpdateCardFace;
    engine::Event<const ThemeCardConfig&> OnUpdateCardBack;

    // Announces that config is now the current item of its kind; the caller has stored the choice
    // (GameData::UseTheme). A background raises OnUpdateBackground with the catalogue's entry of that name
    // (icon and template included). A card item first has the card-art cache load the stored face and
    // back pair, then raises OnUpdateCardFace or OnUpdateCardBack. Any other type does nothing.
    void UpdateThemeItem(const ThemeItemConfig& config);
};

} // namespace klondike
