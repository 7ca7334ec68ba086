// The themes shop of the game scene: a full-screen panel on the panels' canvas with a title band (the
// coins at its left, the close button at its right), three tabs under it and, under those, the tiles of
// the tab shown in a grid. Each tab's grid is as wide as its tiles need (up to four a row upright, six
// sideways) and centred, so a short catalogue does not hang to the left.
#include "data/GameConfig.h"
#include "scenes/GameScene.h"
#include "scenes/UiBuilders.h"
#include "table/OrientationLayout.h"
#include "themes/ThemePanelItem.h"
#include "themes/ThemesPanel.h"
#include "themes/ThemesPanelTab.h"
#include "ui/ButtonSound.h"
#include "ui/PanelShowScale.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace klondike::scene {
namespace {

using engine::Vec2;

constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color SelectedTabColor{0.16f, 0.45f, 0.85f, 1};
constexpr engine::Color NormalTabColor{0.55f, 0.60f, 0.68f, 1};

constexpr float Margin = 16;
constexpr float HeaderHeight = 112;
constexpr float CloseSize = 88;
constexpr float CoinSize = 64;
constexpr Vec2 TabSize{300, 96};
constexpr float TabGap = 20;
// Measured down from the window's top edge: 16 + 112 + 28 = 156. A change to the margin or to the
// band's height moves the tabs and the tiles with it.
constexpr float TabsTop = Margin + HeaderHeight + 28;
// Builds on TabsTop: 156 + 96 + 36 = 288, the depth at which the top edge of each tile grid hangs.
constexpr float TilesTop = TabsTop + TabSize.y + 36;
constexpr Vec2 TileSize{220, 300};
constexpr float TileGap = 30;
// A full upright row is 4 * 220 + 3 * 30 = 970 wide and a full sideways row 6 * 220 + 5 * 30 =
// 1470, so a new tile size or gap has to fit both layouts.
constexpr int PortraitColumns = 4;
constexpr int LandscapeColumns = 6;

engine::Button* MakeButton(engine::GameObject& object)
{
    auto* button = object.AddComponent<engine::Button>();
    object.AddComponent<ButtonSound>();
    return button;
}

// A tile: its picture, the price badge (a coin and the price) at its foot and the tick at its corner.
engine::GameObject* BuildTile(engine::GameObject* parent)
{
    engine::Image* tile = AddImage(parent, "Tile", "UI/ThemeTile");
    tile->SetBorders({44, 44, 44, 44});
    auto* item = tile->Owner().AddComponent<ThemePanelItem>();

    auto* icon = AddRect(&tile->Owner(), "Icon")->Owner().AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);
    // The parts inside the tile let the pointer through, so a tap on any of them reaches the
    // tile's own image, whose object carries the button.
    icon->SetRaycastTarget(false);
    Pin(icon->Rect(), {0.5f, 0.5f}, {0, 14}, {168, 236});

    engine::Image* badge = AddImage(&tile->Owner(), "PriceContent", "UI/PriceBadge");
    badge->SetBorders({26, 26, 26, 26});
    badge->SetRaycastTarget(false);
    // With its centre 34 above the tile's foot and a height of 56, the badge covers 6 to 62 from
    // the foot. The icon's lower edge is at 150 + 14 - 118 = 46, so the two overlap by 16.
    Pin(badge->Rect(), {0.5f, 0}, {0, 34}, {168, 56});
    engine::Image* coin = AddImage(&badge->Owner(), "Coin", "UI/Coin");
    coin->SetRaycastTarget(false);
    Pin(coin->Rect(), {0, 0.5f}, {12 + 20, 0}, {40, 40});
    engine::Text* price = AddLabel(&badge->Owner(), "PriceValue", 32, White);
    // The label is 108 wide and its centre is 20 right of the badge's, so it runs from 50 to 158
    // of the badge's 168, beginning about where the coin ends (12 + 40 = 52).
    Pin(price->Rect(), {0.5f, 0.5f}, {20, 0}, {108, 56});

    engine::Image* tick = AddImage(&tile->Owner(), "SelectedTick", "UI/Tick");
    tick->SetRaycastTarget(false);
    Pin(tick->Rect(), {1, 1}, {-34, -34}, {72, 72});

    item->Icon = icon;
    item->Btn = MakeButton(tile->Owner());
    item->PriceContent = &badge->Owner();
    item->PriceValue = price;
    item->SelectedTick = &tick->Owner();
    return &tile->Owner();
}

// The width of a grid of `count` tiles with at most `columns` a row, and its height.
Vec2 GridSize(int count, int columns)
{
    const int across = std::clamp(count, 1, columns);
    const int rows = (std::max(count, 1) + columns - 1) / columns;
    return {across * TileSize.x + (across - 1) * TileGap, rows * TileSize.y + (rows - 1) * TileGap};
}

// One tab's tile container, centred under the tabs, sized for its tiles in each orientation.
engine::GameObject* AddTabContent(engine::GameObject* window, const std::string& name, int count,
    OrientationLayout& layout)
{
    engine::RectTransform* rect = AddRect(window, name);
    auto* grid = rect->Owner().AddComponent<engine::GridLayout>();
    grid->SetCellSize(TileSize);
    grid->SetSpacing({TileGap, TileGap});
    // The pivot is the middle of the top edge, so extra rows grow downwards from TilesTop and the
    // grid stays centred whatever its width. The default centre pivot would push a taller grid up
    // over the tabs.
    auto placement = [count](int columns) {
        return Pinned({0.5f, 1}, {0, -TilesTop}, GridSize(count, columns), {0.5f, 1});
    };
    placement(PortraitColumns).ApplyTo(*rect);
    // The upright placement is applied at once, and both are handed to the layout for use by
    // orientation. They are worked out here from the count, so a catalogue that grows later does
    // not resize the grid.
    layout.Entries.push_back({rect, placement(PortraitColumns), placement(LandscapeColumns)});
    return &rect->Owner();
}

ThemesPanelTab* AddTab(engine::GameObject* tabs, ThemesPanel* panel, const std::string& name, const std::string& tag,
    float x)
{
    engine::Image* face = AddImage(tabs, name, "UI/TabButton");
    face->SetBorders({40, 36, 40, 20});
    Pin(face->Rect(), {0.5f, 0.5f}, {x, 0}, TabSize);
    engine::Text* label = AddLocalizedLabel(&face->Owner(), "Label", tag, 36, White, 36 * 0.7f);
    Pin(label->Rect(), {0.5f, 0.5f}, {0, 0}, {TabSize.x - 40, TabSize.y});
    auto* tab = face->Owner().AddComponent<ThemesPanelTab>();
    tab->Panel = panel;
    tab->Btn = MakeButton(face->Owner());
    tab->BtnBackground = face;
    tab->SelectedColor = SelectedTabColor;
    tab->NormalColor = NormalTabColor;
    tab->SelectedScale = 1.08f;
    tab->SelectedAnimationTime = 0.15f;
    return tab;
}

// The title band: the coins at its left, the title in its middle, the close button at its right.
void AddHeader(engine::GameObject* window, ThemesPanel* panel)
{
    engine::Image* header = AddImage(window, "Header", "UI/PanelHeader");
    header->SetBorders({48, 40, 48, 44});
    header->SetRaycastTarget(false);
    // The anchors span the parent's whole width, so the width given is a difference from it: -2 *
    // 16 leaves 16 free at each side in either orientation. The pivot on the top edge puts the
    // band 16 below the window's top.
    RectPlacement{{0, 1}, {1, 1}, {0.5f, 1}, {0, -Margin}, {-2 * Margin, HeaderHeight}}.ApplyTo(header->Rect());

    engine::Text* title = AddLocalizedLabel(&header->Owner(), "Title", "themes_title", 48, White, 48 * 0.7f);
    Pin(title->Rect(), {0.5f, 0.5f}, {0, 4}, {440, HeaderHeight - 8});

    engine::Image* coin = AddImage(&header->Owner(), "CoinsIcon", "UI/Coin");
    coin->SetRaycastTarget(false);
    Pin(coin->Rect(), {0, 0.5f}, {36 + CoinSize / 2, 4}, {CoinSize, CoinSize});
    engine::Text* coins = AddLabel(&header->Owner(), "CoinsValue", 44, White, engine::TextAnchor::MiddleLeft);
    // The position is that of the label's centre: 36 + 64 + 16 + 90 = 206. Half its width of 180
    // back from there is 116, which is 16 past the coin's right edge at 100; a new label width
    // needs the 90 changed too.
    Pin(coins->Rect(), {0, 0.5f}, {36 + CoinSize + 16 + 90, 4}, {180, HeaderHeight - 8});

    engine::Image* close = AddImage(&header->Owner(), "Close", "UI/CloseButton");
    Pin(close->Rect(), {1, 0.5f}, {-12 - CloseSize / 2, 4}, {CloseSize, CloseSize});

    panel->CoinsValue = coins;
    panel->CoinsAnimationAnchor = &coin->Owner();
    panel->CloseButtons = {MakeButton(close->Owner())};
}

} // namespace

// Builds the objects from the outside in, then wires the components to them. The tabs' grids add
// their entries to the caller's layout, which therefore has to be the one that lays out this
// canvas.
ThemesPanel* BuildThemesPanel(engine::GameObject* canvas, OrientationLayout& layout)
{
    engine::RectTransform* root = AddRect(canvas, "ThemesPanel");
    root->Stretch();
    engine::RectTransform* content = AddRect(&root->Owner(), "Content");
    content->Stretch();
    engine::Image* curtains = AddImage(&content->Owner(), "Curtains", "UI/ScreenBackdrop");
    curtains->SetBorders({0, 0, 0, 0});
    curtains->Rect().Stretch();
    auto* group = curtains->Owner().AddComponent<engine::CanvasGroup>();
    engine::RectTransform* window = AddRect(&content->Owner(), "Window");
    window->Stretch();

    auto* show = root->Owner().AddComponent<PanelShowScale>();
    show->Content = &content->Owner();
    show->Curtains = group;
    show->Panel = &window->Owner();
    show->AppearTime = PanelAppearTime;
    show->DisappearTime = PanelDisappearTime;
    // Just the content starts hidden. The root stays active, since it carries the show motion and
    // the panel component that have to work while nothing is on screen.
    content->Owner().SetActive(false);

    auto* panel = root->Owner().AddComponent<ThemesPanel>();
    panel->PanelShow = show;
    panel->CoinsIconAnimationTime = 0.3f;
    panel->CoinsIconAnimationScale = 1.35f;
    AddHeader(&window->Owner(), panel);

    engine::RectTransform* tabs = AddRect(&window->Owner(), "Tabs");
    // Rectangles are pinned by their centre, so half the tab height is added: the row's centre is
    // 156 + 48 = 204 below the top. Its width is 3 * 300 + 2 * 20 = 940.
    Pin(*tabs, {0.5f, 1}, {0, -TabsTop - TabSize.y / 2}, {3 * TabSize.x + 2 * TabGap, TabSize.y});
    // Without a configuration the counts fall back to 0, and the tabs are still built, each with a
    // grid the size of one tile.
    const GameConfig* config = GameConfig::Config();
    const struct {
        const char* tab;
        const char* tag;
        const char* tiles;
        size_t count;
    } kinds[] = {
        {"BackgroundsTab", "themes_tab_backgrounds", "BackgroundTiles", config ? config->Backgrounds.size() : 0},
        {"FacesTab", "themes_tab_card_faces", "CardFaceTiles", config ? config->CardFaces.size() : 0},
        {"BacksTab", "themes_tab_card_backs", "CardBackTiles", config ? config->CardBacks.size() : 0},
    };
    // The tabs are placed by their centres around the row's middle, at -320, 0 and 320. This start
    // fits three tabs; a fourth needs a new start and a wider row.
    float x = -(TabSize.x + TabGap);
    for (const auto& kind : kinds) {
        panel->TabButtons.emplace_back(AddTab(&tabs->Owner(), panel, kind.tab, kind.tag, x));
        panel->TabContents.emplace_back(
            AddTabContent(&window->Owner(), kind.tiles, static_cast<int>(kind.count), layout));
        x += TabSize.x + TabGap;
    }
    // These indexes rely on the order of the entries in kinds: backgrounds, faces, backs.
    // Reordering that table without changing them would put tiles under the wrong tab.
    panel->BackgroundTiles = panel->TabContents[0];
    panel->CardFaceTiles = panel->TabContents[1];
    panel->CardBackTiles = panel->TabContents[2];
    // No tile is made here. The panel receives the function that builds one, and the three kinds
    // share it because their tiles have the same parts.
    panel->BackgroundTemplate = BuildTile;
    panel->CardFaceTemplate = BuildTile;
    panel->CardBackTemplate = BuildTile;
    return panel;
}

} // namespace klondike::scene
