#pragma once

#include "ui/ButtonBindings.h"
#include "themes/ThemeItemConfig.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace klondike {

class ThemesPanel;

// One tile of the themes shop: the picture of a catalogue entry and, by the player's record, its price (for
// sale), nothing (owned) or a tick (in use). A tap uses an owned item, or buys an unowned one and uses it at
// once; every tap that tried to buy pulses the panel's coin icon. The picture is shown only while the tile
// is active in the scene (its tab shown in the open shop) and let go when it goes inactive, so a closed
// shop, or a tab not shown, holds none of its pictures.
class ThemePanelItem : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::GameObject> PriceContent; // the price badge
    engine::Ref<engine::Text> PriceValue;
    engine::Ref<engine::GameObject> SelectedTick;
    engine::Ref<klondike::ThemesPanel> ThemesPanel; // the panel that owns the tile

    // Shows the entry; iconPath is a background's picture (card items take theirs from the card-art cache).
    void SetItemConfig(const ThemeItemConfig& config, std::string iconPath = {});
    const ThemeItemConfig& Config() const { return config; }
    // The coins the item costs: its price, or 0 for a price below zero (a slip in the catalogue).
    int32_t Price() const;

    void UpdateUi();
    void OnClick();
    // Stores the item as the current one of its kind and has the theme controller redraw the table.
    void UseItem();
    // Its name is one of the three current names.
    bool IsThemeSelected() const;
    // The player owns it.
    bool IsThemeExist() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowIcon();

    ThemeItemConfig config;
    std::string iconPath;
    ButtonBindings buttons;
};

} // namespace klondike
