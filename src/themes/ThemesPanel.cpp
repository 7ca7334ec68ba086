/*
 * Runs the themes shop, from building its tiles to switching its tabs. The first Show creates the
 * tiles for the three kinds, selects the first tab and then hands the panel to the covering-panel
 * helpers; later calls reuse the tiles. A tile's tap comes back through UpdateUi and AnimateCoins,
 * a tab's through SelectTab. Neither path rebuilds a tile.
 */
#include "themes/ThemesPanel.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "services/CoveringPanel.h"
#include "themes/ThemePanelItem.h"
#include "themes/ThemesPanelTab.h"
#include "ui/BackButtonManager.h"
#include "ui/PanelShowBase.h"

#include "engine/core/Tween.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace klondike {

template <class Config>
std::vector<Config> ThemesPanel::SortByPrice(std::vector<Config> configs)
{
    // Clamped as the tiles clamp it, so the order matches the prices shown: 50, -10, 0 becomes
    // -10, 0, 50, with the first two equal and left in catalogue order.
    std::stable_sort(configs.begin(), configs.end(),
        [](const Config& a, const Config& b) { return std::max(a.Price, 0) < std::max(b.Price, 0); });
    return configs;
}

// The template's body is visible only here, so the two entry types are instantiated for callers in
// other source files.
template std::vector<ThemeBackgroundConfig> ThemesPanel::SortByPrice(std::vector<ThemeBackgroundConfig>);
template std::vector<ThemeCardConfig> ThemesPanel::SortByPrice(std::vector<ThemeCardConfig>);

namespace {

// Overloads let CreateItemsFor treat both entry types alike; card tiles ignore the path and ask
// the card-art cache by name.
std::string IconOf(const ThemeBackgroundConfig& config) { return config.Icon; }
std::string IconOf(const ThemeCardConfig& /*config*/) { return {}; }

} // namespace

void ThemesPanel::Start()
{
    for (const engine::Ref<engine::Button>& close : CloseButtons)
        buttons.Bind(close, [this] { OnClose(); });
}

void ThemesPanel::OnDestroy()
{
    // The stack holds plain pointers, so no entry for this panel may outlast it.
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

void ThemesPanel::Update()
{
    // Polled while the panel is shown, so a purchase needs no call of its own to change the
    // number.
    if (CoinsValue && PanelShow && PanelShow->IsShown())
        CoinsValue->SetText(std::to_string(GameData::Coins()));
}

bool ThemesPanel::IsOpen() const { return PanelShow && PanelShow->IsShown() && !PanelShow->IsHiding(); }

void ThemesPanel::Show()
{
    // A panel that is still hiding doesn't count as open, so Show goes on and can bring it back.
    if (IsOpen())
        return;
    // The tiles and their pictures are made when the shop first opens: a player who never opens it holds
    // none of the pictures of every theme.
    if (!itemsCreated) {
        CreateItems();
        itemsCreated = true;
    }
    // The tab is chosen before the panel shows, so only its tiles load their pictures.
    if (!TabButtons.empty())
        SelectTab(TabButtons.front().Get(), true);
    ShowCoveringPanel(PanelShow.Get(), *this);
}

void ThemesPanel::Hide()
{
    HideCoveringPanel(PanelShow.Get(), *this);
}

void ThemesPanel::CreateItems()
{
    const GameConfig* config = GameConfig::Config();
    if (!config)
        return;
    CreateItemsFor(BackgroundTemplate, BackgroundTiles.Get(), config->Backgrounds);
    CreateItemsFor(CardFaceTemplate, CardFaceTiles.Get(), config->CardFaces);
    CreateItemsFor(CardBackTemplate, CardBackTiles.Get(), config->CardBacks);
}

template <class Config>
void ThemesPanel::CreateItemsFor(const engine::GameObject::Template& tile, engine::GameObject* parent,
    const std::vector<Config>& configs)
{
    if (!tile || !parent)
        return;
    for (const Config& config : SortByPrice(configs)) {
        engine::GameObject* object = engine::GameObject::Instantiate(tile, parent);
        ThemePanelItem* item = object ? object->GetComponent<ThemePanelItem>() : nullptr;
        if (!item)
            continue;
        object->SetName(config.Name);
        // Set before the tile can be tapped, since its tap handler reads the panel from here.
        item->ThemesPanel = this;
        item->SetItemConfig(config, IconOf(config));
        items.emplace_back(item);
    }
}

void ThemesPanel::UpdateUi()
{
    for (const engine::Ref<ThemePanelItem>& item : items)
        if (item)
            item->UpdateUi();
}

void ThemesPanel::AnimateCoins()
{
    if (!CoinsAnimationAnchor)
        return;
    engine::Transform& icon = CoinsAnimationAnchor->GetTransform();
    // Scale and tween are both reset, so quick taps neither add up nor start a pulse from a
    // half-grown icon.
    icon.SetLocalScale({1, 1, 1});
    engine::Tweens::Kill(CoinsAnimationAnchor.Get());
    engine::Tweens::Scale(icon, CoinsIconAnimationScale, CoinsIconAnimationTime / 2)
        .SetEase(engine::Ease::Linear)
        .SetLoops(1, engine::LoopType::PingPong);
}

void ThemesPanel::SelectTab(ThemesPanelTab* tab, bool immediately)
{
    for (size_t i = 0; i < TabButtons.size(); ++i) {
        ThemesPanelTab* button = TabButtons[i].Get();
        engine::GameObject* content = i < TabContents.size() ? TabContents[i].Get() : nullptr;
        // A null tab matches no button, so it hides the contents and deselects the buttons.
        const bool selected = button && button == tab;
        if (content)
            content->SetActive(selected);
        if (!button)
            continue;
        if (!selected)
            button->Deselect();
        else if (immediately)
            button->SelectImmediately();
        else
            button->Select();
    }
}

int ThemesPanel::ShownTab() const
{
    // Reads each content's own flag, not its state in the scene, so the answer holds while the
    // panel itself is hidden.
    for (size_t i = 0; i < TabContents.size(); ++i)
        if (TabContents[i] && TabContents[i]->ActiveSelf())
            return static_cast<int>(i);
    return -1;
}

} // namespace klondike
