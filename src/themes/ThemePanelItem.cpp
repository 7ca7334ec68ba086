/*
 * Draws one shop tile and carries out its tap. The tile keeps a copy of its catalogue entry but no
 * state of ownership or selection: both are read from GameData whenever they are needed, so
 * UpdateUi must run after a change there. The picture follows the tile's active state instead,
 * through OnEnable and OnDisable.
 */
#include "themes/ThemePanelItem.h"

#include "data/GameData.h"
#include "services/GameAnalytics.h"
#include "themes/AssetCacheNew.h"
#include "themes/ThemeController.h"
#include "themes/ThemesPanel.h"
#include "ui/SpriteWhileActive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace klondike {

void ThemePanelItem::Start()
{
    buttons.Bind(Btn, [this] { OnClick(); });
}

void ThemePanelItem::OnEnable()
{
    ShowIcon();
}

void ThemePanelItem::OnDisable()
{
    ReleaseSprite(Icon.Get());
}

void ThemePanelItem::SetItemConfig(const ThemeItemConfig& value, std::string icon)
{
    config = value;
    iconPath = std::move(icon);
    // An inactive tile only remembers its path; OnEnable loads the picture later.
    if (Owner().ActiveInHierarchy())
        ShowIcon();
    UpdateUi();
}

int32_t ThemePanelItem::Price() const { return std::max(config.Price, 0); }

void ThemePanelItem::ShowIcon()
{
    // The name is empty until SetItemConfig has run, so a tile enabled before that loads nothing.
    if (!Icon || config.Name.empty())
        return;
    switch (config.Type) {
    case ThemeItemType::Background:
        Icon->SetSprite(engine::Resources::Load<engine::Sprite>(iconPath));
        break;
    case ThemeItemType::CardFace:
        Icon->SetSprite(AssetCacheNew::GetCardFaceIcon(config.Name));
        break;
    case ThemeItemType::CardBack:
        Icon->SetSprite(AssetCacheNew::GetCardBackIcon(config.Name));
        break;
    }
}

void ThemePanelItem::UpdateUi()
{
    const bool selected = IsThemeSelected();
    const bool forSale = !selected && !IsThemeExist();
    if (PriceContent)
        PriceContent->SetActive(forSale);
    if (PriceValue && forSale)
        PriceValue->SetText(std::to_string(Price()));
    if (SelectedTick)
        SelectedTick->SetActive(selected);
}

bool ThemePanelItem::IsThemeSelected() const
{
    // One test serves all three kinds because names are unique across the lists.
    return config.Name == GameData::BackgroundName() || config.Name == GameData::CardBackName()
        || config.Name == GameData::CardFaceName();
}

bool ThemePanelItem::IsThemeExist() const
{
    const std::vector<std::string>& owned = GameData::Themes();
    return std::find(owned.begin(), owned.end(), config.Name) != owned.end();
}

void ThemePanelItem::OnClick()
{
    // Qualified because the member ThemesPanel hides the class of that name here.
    klondike::ThemesPanel* panel = ThemesPanel.Get();
    // A tile of a panel on its way out no longer takes taps.
    if (panel && !panel->IsOpen())
        return;
    if (IsThemeSelected())
        return;
    if (IsThemeExist()) {
        UseItem();
        // The whole panel is refreshed, as the tile used until now must lose its tick.
        if (panel)
            panel->UpdateUi();
        GameAnalytics::UseItem(config.Name);
        return;
    }
    // The purchase gets the same clamped price the badge shows, so an entry at -10 costs 0.
    ThemeItemConfig bought = config;
    bought.Price = Price();
    if (GameData::BuyTheme(bought)) {
        UseItem();
        if (panel)
            panel->UpdateUi();
        GameAnalytics::BuyItem(config.Name);
    }
    if (panel)
        panel->AnimateCoins();
}

void ThemePanelItem::UseItem()
{
    // Stored first: for card items the controller loads the pair of names it reads back from
    // GameData.
    GameData::UseTheme(config);
    if (ThemeController* themes = ThemeController::Instance())
        themes->UpdateThemeItem(config);
}

} // namespace klondike
