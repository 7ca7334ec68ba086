// The tooltip of the game scene, on a canvas of its own in front of the panels: a clear curtain over the
// screen that hides it when tapped, and the dark box with the arrow under it that points at the spot.
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/UiBuilders.h"
#include "table/OrientationLayout.h"
#include "ui/Tooltip.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace klondike::scene {
namespace {

constexpr int TooltipSortOrder = 20; // in front of the panels (10) and the debug menu
constexpr float FontSize = 36;
constexpr float TextMargin = 28;              // between the text and the box's edges
constexpr engine::Vec2 ArrowSize{48, 26};     // of the 40 x 22 art
constexpr engine::Color TextColor{0.93f, 0.95f, 1, 1};

} // namespace

engine::GameObject* BuildTooltip()
{
    engine::GameObject* root = AddOrientedCanvas("Tooltip", TooltipSortOrder);

    engine::RectTransform* content = AddRect(root, "Content");
    content->Stretch();
    engine::RectTransform* curtains = AddRect(&content->Owner(), "Curtains");
    curtains->Stretch();
    curtains->Owner().AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    auto* curtainsButton = curtains->Owner().AddComponent<engine::Button>();

    engine::RectTransform* panel = AddRect(&content->Owner(), "Panel");
    auto* alpha = panel->Owner().AddComponent<engine::CanvasGroup>();
    engine::Image* box = AddImage(&panel->Owner(), "Box", "UI/Tooltip");
    box->SetBorders({32, 32, 32, 32});
    box->Rect().Stretch();
    box->Rect().SetSizeDelta({0, -ArrowSize.y});
    box->Rect().SetAnchoredPosition({0, ArrowSize.y / 2});
    engine::Text* text = AddLabel(&box->Owner(), "Text", FontSize, TextColor);
    text->SetWrap(true);
    text->Rect().Stretch();
    text->Rect().SetSizeDelta({-2 * TextMargin, -2 * TextMargin});

    engine::Image* arrow = AddImage(&panel->Owner(), "Arrow", "UI/TooltipArrow");
    arrow->SetRaycastTarget(false);
    arrow->Rect().SetPivot({0.5f, 0}); // its tip
    arrow->Rect().SetSizeDelta(ArrowSize);

    auto* tooltip = root->AddComponent<Tooltip>();
    tooltip->Content = &content->Owner();
    tooltip->CurtainsButton = curtainsButton;
    tooltip->Panel = panel;
    tooltip->PanelAlpha = alpha;
    tooltip->Text = text;
    tooltip->Arrow = &arrow->Rect();
    tooltip->Padding = {2 * TextMargin, 2 * TextMargin + ArrowSize.y};
    return root;
}

} // namespace klondike::scene
