// The debug menu of development builds, on a canvas of its own in front of the panels so that it also
// answers while the settings panel is open: a row of small orange pills just above the HUD's bottom bar (at the
// bottom of the screen in landscape), to add coins, to win the deal at once, and to try the tooltip.
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/UiBuilders.h"
#include "screens/DebugMenu.h"
#include "screens/SettingsPanel.h"
#include "table/OrientationLayout.h"
#include "ui/ButtonSound.h"
#include "ui/TooltipTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace klondike::scene {
namespace {

constexpr int DebugMenuSortOrder = 15; // in front of the panels (10), behind the tooltip
constexpr engine::Vec2 PillSize{300, 84};
constexpr float PillBody = 72; // the art's raised edge takes the rest
constexpr float PillGap = 16;
constexpr float BottomMargin = portrait::TableauBottomPadding * UiPerWorldPortrait + 16; // above the bottom bar
constexpr engine::Color White{1, 1, 1, 1};

engine::Button* AddPill(engine::GameObject* row, const std::string& name, const std::string& tag, float x)
{
    engine::Image* face = AddImage(row, name, "UI/ButtonOrange");
    face->SetBorders({40, 40, 40, 44});
    Pin(face->Rect(), {0.5f, 0.5f}, {x, 0}, PillSize);
    engine::Text* label = AddLocalizedLabel(&face->Owner(), "Label", tag, 32, White, 22);
    Pin(label->Rect(), {0.5f, 0.5f}, {0, (PillSize.y - PillBody) / 2}, {PillSize.x - 40, PillBody});
    face->Owner().AddComponent<ButtonSound>();
    return face->Owner().AddComponent<engine::Button>();
}

} // namespace

engine::GameObject* BuildDebugMenu(SettingsPanel* settingsPanel)
{
    engine::GameObject* root = AddOrientedCanvas("DebugMenu", DebugMenuSortOrder);

    engine::RectTransform* content = AddRect(root, "Content");
    Pin(*content, {0.5f, 0}, {0, BottomMargin + PillSize.y / 2}, {3 * PillSize.x + 2 * PillGap, PillSize.y});
    const float step = PillSize.x + PillGap;
    auto* menu = root->AddComponent<DebugMenu>();
    menu->Content = &content->Owner();
    menu->AddCoins = AddPill(&content->Owner(), "AddCoins", "debug_add_coins", -step);
    menu->FinishGame = AddPill(&content->Owner(), "FinishGame", "debug_finish_game", 0);
    engine::Button* tooltip = AddPill(&content->Owner(), "TooltipTest", "debug_tooltip", step);
    tooltip->Owner().AddComponent<TooltipTest>();
    menu->SettingsPanel = settingsPanel;
    content->Owner().SetActive(false); // until the menu finds a development build
    return root;
}

} // namespace klondike::scene
