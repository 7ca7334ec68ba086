#pragma once

#include "themes/ThemeItemConfig.h"
#include "ui/ButtonBindings.h"
#include "ui/IBackButtonHandler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace klondike {

class PanelShowBase;
class ThemePanelItem;
class ThemesPanelTab;

// The themes shop, opened from the settings panel: a tab for each kind of theme item (backgrounds, card
// faces, card backs), each listing its catalogue's entries as tiles sorted by price. A tap on a tile uses
// an owned item or buys one with coins and uses it at once, which redraws the table behind the panel. The
// player's coins show at the top and the coin icon pulses after every purchase attempt; the ads' banner
// shows while the panel is open. It always opens on its first tab.
class ThemesPanel : public engine::Component, public IBackButtonHandler {
public:
    // Set in the scene.
    engine::Ref<PanelShowBase> PanelShow;
    std::vector<engine::Ref<ThemesPanelTab>> TabButtons; // the tab at index i shows TabContents[i]
    std::vector<engine::Ref<engine::GameObject>> TabContents;
    engine::Ref<engine::Text> CoinsValue;
    engine::Ref<engine::GameObject> CoinsAnimationAnchor; // the coin icon that pulses
    float CoinsIconAnimationTime = 0.3f;                  // seconds of one pulse, up and back
    float CoinsIconAnimationScale = 1.3f;                 // at the top of the pulse
    std::vector<engine::Ref<engine::Button>> CloseButtons;
    // The tile of each kind, built under that kind's tile container once per entry when the panel starts.
    engine::GameObject::Template BackgroundTemplate;
    engine::GameObject::Template CardFaceTemplate;
    engine::GameObject::Template CardBackTemplate;
    engine::Ref<engine::GameObject> BackgroundTiles;
    engine::Ref<engine::GameObject> CardFaceTiles;
    engine::Ref<engine::GameObject> CardBackTiles;

    // Shown and not on its way out.
    bool IsOpen() const;
    // Does nothing while the panel is open, so a second request leaves one entry on the back-key stack.
    void Show();
    void Hide();
    void OnClose() { Hide(); }
    void OnBackButton() override { Hide(); }

    // Refreshes every tile.
    void UpdateUi();
    // One pulse of the coin icon, restarted from scale 1.
    void AnimateCoins();
    void SelectTab(ThemesPanelTab* tab, bool immediately);
    void OnTabSelect(ThemesPanelTab* tab) { SelectTab(tab, false); }

    // The index of the tab shown, or -1.
    int ShownTab() const;
    // Every tile: backgrounds, then card faces, then card backs, each in price order.
    const std::vector<engine::Ref<ThemePanelItem>>& Items() const { return items; }

    // A copy of the entries in ascending order of price (a price below zero as 0); entries of equal price
    // keep their catalogue order.
    template <class Config>
    static std::vector<Config> SortByPrice(std::vector<Config> configs);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateItems();
    template <class Config>
    void CreateItemsFor(const engine::GameObject::Template& tile, engine::GameObject* parent,
        const std::vector<Config>& configs);

    std::vector<engine::Ref<ThemePanelItem>> items;
    ButtonBindings buttons;
    bool itemsCreated = false;
};

} // namespace klondike
