// The result screen of the game scene, on the panels' canvas: a window that grows out of the screen's
// centre over a dimming backdrop, with rays turning behind it. Its title band says the round is won; three
// rows give the moves, the playing time and the coins it pays (the coin pops when a video doubles them);
// below them the orange button doubles the coins with a rewarded video, and Share and Continue sit side
// by side. It has no close button: Continue is the only way on. The window has one size in both
// orientations and fits, with the ads' banner below it, the landscape canvas's height.
#include "celebration/ResultScreenPanel.h"
#include "celebration/ResultScreenRays.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/UiBuilders.h"
#include "ui/ButtonSound.h"
#include "ui/PanelShowScale.h"
#include "ui/SpriteWhileActive.h"
#include "ui/TextFit.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace klondike::scene {
namespace {

constexpr float AppearTime = 0.3f;
constexpr float RaysTurnSpeed = 20; // degrees per second

constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color RaysTint{1, 0.93f, 0.6f, 0.55f};

constexpr float TitleFontSize = 52;
constexpr float RowHeight = 100;
constexpr float RowGap = 16;
constexpr float RowFontSize = 38;
constexpr float ValueFontSize = 46;
constexpr float CoinSize = 64;
constexpr float ButtonBody = 96;
constexpr float ButtonFontSize = 40;
constexpr float ButtonTextMargin = 36;
constexpr float ButtonGap = 24;
constexpr float IconSize = 56;
constexpr float RowsTop = 16 + PanelHeaderHeight + 32;
constexpr float ButtonsTop = RowsTop + 3 * RowHeight + 2 * RowGap + 36;
constexpr float WindowHeight = ButtonsTop + 2 * PillButtonHeight + ButtonGap + 44;
constexpr float WindowRise = AdBannerHeight / 2;
constexpr float RaysSize = 1400;

engine::Text* AddPanelLabel(engine::GameObject* parent, const std::string& name, const std::string& tag, float fontSize,
    engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter)
{
    return AddLocalizedLabel(parent, name, tag, fontSize, color, fontSize * PanelMinFontShare, alignment);
}

// A row of the figures: the caption at the left of an inset and the value, which the panel sets, at its
// right, ending `valueInset` short of the caption's margin; y is the row's top from the window's top.
engine::Text* AddFigureRow(engine::GameObject* window, const std::string& name, const std::string& tag, float top,
    float valueInset = 0)
{
    constexpr float Margin = 36;
    constexpr float HalfWidth = PanelEntryWidth / 2 - Margin - 8;
    engine::Image* row = AddImage(window, name + "Row", "UI/PanelInset");
    row->SetBorders({28, 28, 28, 28});
    row->SetRaycastTarget(false);
    Pin(row->Rect(), {0.5f, 1}, {0, -top - RowHeight / 2}, {PanelEntryWidth, RowHeight});
    engine::Text* caption = AddPanelLabel(&row->Owner(), "Caption", tag, RowFontSize, PanelInk, engine::TextAnchor::MiddleLeft);
    Pin(caption->Rect(), {0, 0.5f}, {Margin + HalfWidth / 2, 0}, {HalfWidth, RowHeight});
    const float valueWidth = HalfWidth - valueInset;
    engine::Text* value = AddLabel(&row->Owner(), name, ValueFontSize, PanelInk, engine::TextAnchor::MiddleRight);
    Pin(value->Rect(), {1, 0.5f}, {-Margin - valueInset - valueWidth / 2, 0}, {valueWidth, RowHeight});
    return value;
}

// A pill button with its label (and an icon at its left, when given) centred on the art's body; x is its
// centre from the window's middle, top the top of its body from the window's top.
engine::Button* AddPill(engine::GameObject* window, const std::string& name, const std::string& sprite,
    const std::string& icon, const std::string& tag, float x, float top, float width)
{
    engine::Image* face = AddImage(window, name, sprite);
    face->SetBorders({48, 48, 48, 52});
    Pin(face->Rect(), {0.5f, 1}, {x, -top - PillButtonHeight / 2}, {width, PillButtonHeight});
    // The art's body is its upper part; the lower 16 pixels are its raised edge.
    const float bodyCentre = (PillButtonHeight - ButtonBody) / 2;
    float labelShift = 0;
    if (!icon.empty()) {
        engine::Image* iconImage = AddImage(&face->Owner(), "Icon", icon);
        iconImage->SetRaycastTarget(false);
        iconImage->SetPreserveAspect(true);
        Pin(iconImage->Rect(), {0, 0.5f}, {ButtonTextMargin + IconSize / 2, bodyCentre}, {IconSize, IconSize});
        labelShift = IconSize / 2 + 8;
    }
    engine::Text* label = AddPanelLabel(&face->Owner(), "Label", tag, ButtonFontSize, White);
    Pin(label->Rect(), {0.5f, 0.5f}, {labelShift, bodyCentre}, {width - 2 * ButtonTextMargin - 2 * labelShift, ButtonBody});
    face->Owner().AddComponent<ButtonSound>();
    return face->Owner().AddComponent<engine::Button>();
}

} // namespace

ResultScreenPanel* BuildResultScreen(engine::GameObject* canvas)
{
    const PanelFrame frame = AddPanelFrame(canvas, "ResultScreenPanel", {PanelWindowWidth, WindowHeight});
    engine::GameObject* windowObject = frame.Window;
    // The ads' banner shows with the screen: the window stands in the middle of the room above it.
    Pin(*frame.Window->GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0, WindowRise}, {PanelWindowWidth, WindowHeight});

    // The rays turn between the curtains and the window. Their picture is large and shows only here: it is
    // loaded while the screen shows.
    auto* rays = AddRect(frame.Content, "Rays")->Owner().AddComponent<engine::Image>();
    rays->Owner().AddComponent<SpriteWhileActive>()->SpritePath = "UI/Rays";
    rays->Owner().GetTransform().SetSiblingIndex(frame.Window->GetTransform().SiblingIndex());
    rays->SetColor(RaysTint);
    rays->SetRaycastTarget(false);
    Pin(rays->Rect(), {0.5f, 0.5f}, {0, WindowRise + WindowHeight / 2 - 90}, {RaysSize, RaysSize});
    auto* turning = rays->Owner().AddComponent<ResultScreenRays>();
    turning->RotationSpeed = RaysTurnSpeed;
    turning->Rays = &rays->Owner().GetTransform();

    engine::Text* title = AddPanelLabel(frame.Header, "Title", "result_title", TitleFontSize, White);
    title->Rect().Stretch();
    title->Rect().SetSizeDelta({-64, -8});

    auto* panel = frame.Root->AddComponent<ResultScreenPanel>();
    panel->MovesCount = AddFigureRow(windowObject, "MovesCount", "result_moves", RowsTop);
    panel->TimeValue = AddFigureRow(windowObject, "TimeValue", "result_time", RowsTop + RowHeight + RowGap);
    // The coin stands at the row's right, the count left of it.
    constexpr float CoinGap = 12;
    engine::Text* coins = AddFigureRow(windowObject, "CoinsValue", "result_reward", RowsTop + 2 * (RowHeight + RowGap),
        CoinSize + CoinGap);
    engine::Image* coin = AddImage(&coins->Owner().GetTransform().Parent()->Owner(), "CoinIcon", "UI/Coin");
    coin->SetRaycastTarget(false);
    Pin(coin->Rect(), {1, 0.5f}, {-36 - CoinSize / 2, 0}, {CoinSize, CoinSize});
    panel->CoinsValue = coins;
    panel->CoinIcon = &coin->Owner();

    panel->Coins2x = AddPill(windowObject, "Coins2x", "UI/ButtonOrange", "UI/Coin", "result_double", 0, ButtonsTop, PanelEntryWidth);
    constexpr float Half = (PanelEntryWidth - ButtonGap) / 2;
    const float secondRow = ButtonsTop + PillButtonHeight + ButtonGap;
    panel->Share = AddPill(windowObject, "Share", "UI/ButtonBlue", "UI/Icons/Share", "result_share", -(Half + ButtonGap) / 2,
        secondRow, Half);
    panel->Continue = AddPill(windowObject, "Continue", "UI/ButtonGreen", "", "result_continue", (Half + ButtonGap) / 2,
        secondRow, Half);
    // Share and Continue side by side show their labels at one size, the one the longer text needs.
    const std::vector<engine::Ref<TextFit>> pair{panel->Share->Owner().FindChild("Label")->GetComponent<TextFit>(),
        panel->Continue->Owner().FindChild("Label")->GetComponent<TextFit>()};
    for (const engine::Ref<TextFit>& label : pair)
        label->Peers = pair;
    panel->SharingImage = "UI/ShareResult";

    auto* show = frame.Root->AddComponent<PanelShowScale>();
    show->Content = frame.Content;
    show->Curtains = frame.Curtains;
    show->Panel = windowObject;
    show->AppearTime = AppearTime;
    show->DisappearTime = PanelDisappearTime;
    panel->PanelShow = show;
    frame.Content->SetActive(false);
    return panel;
}

} // namespace klondike::scene
