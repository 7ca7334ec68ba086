// The daily bonus panel, on the panels' canvas: a window over a dimming backdrop with its title band, the
// day caption, the chest (closed and wobbling, or open) with a glow and the firework behind it, the coin
// display that flies out of the chest, a line on the streak and the Collect button. One size in both
// orientations: 800 x 816 UI units fit the landscape canvas's 1020 units of height.
#include "retention/ChestAnimation.h"
#include "retention/DailyBonusPanel.h"
#include "scenes/GameScene.h"
#include "scenes/UiBuilders.h"
#include "ui/ButtonSound.h"
#include "ui/PanelShowScale.h"
#include "ui/UiParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace klondike::scene {
namespace {

constexpr engine::Color White{1, 1, 1, 1};

constexpr float DayTop = 16 + PanelHeaderHeight + 20;
constexpr float DayHeight = 64;
constexpr float ChestSize = 300;
constexpr float ChestCentre = DayTop + DayHeight + 10 + ChestSize / 2; // from the window's top
constexpr float TextTop = ChestCentre + ChestSize / 2 + 12;
constexpr float TextHeight = 84;
constexpr float ButtonTop = TextTop + TextHeight + 24;
constexpr float ButtonWidth = 440;
constexpr float ButtonBody = 96;
constexpr float WindowHeight = ButtonTop + PillButtonHeight + 48;

// The coin display rises from the chest's front to its open lid.
constexpr engine::Vec2 CoinsStart{0, -ChestCentre - 60};
constexpr engine::Vec2 CoinsEnd{0, -ChestCentre + 70};

engine::Text* AddPanelLabel(engine::GameObject* parent, const std::string& name, const std::string& tag, float fontSize,
    engine::Color color)
{
    return AddLocalizedLabel(parent, name, tag, fontSize, color, fontSize * PanelMinFontShare);
}

// A picture pinned at the chest's place, the size given.
engine::Image* AddChestPicture(engine::GameObject* window, const std::string& name, const std::string& sprite, float size)
{
    engine::Image* image = AddImage(window, name, sprite);
    image->SetRaycastTarget(false);
    Pin(image->Rect(), {0.5f, 1}, {0, -ChestCentre}, {size, size});
    return image;
}

engine::ParticleSystem* AddFirework(engine::GameObject* window)
{
    engine::RectTransform* rect = AddRect(window, "Firework");
    Pin(*rect, {0.5f, 1}, {0, -ChestCentre + 40}, {ChestSize, ChestSize});
    auto* firework = rect->Owner().AddComponent<engine::ParticleSystem>();
    firework->SetSprite(engine::Resources::Load<engine::Sprite>("Effects/Spark"));
    firework->PlayOnAwake = false;
    firework->Looping = false;
    firework->RateOverTime = 0;
    firework->Space = engine::ParticleSystem::SimulationSpace::Local;
    firework->Shape = engine::ParticleSystem::EmitterShape::Circle;
    firework->Radius = 30;
    firework->StartLifetime = {0.6f, 1.2f};
    firework->StartSpeed = {250, 650};
    firework->StartSize = {22, 48};
    firework->StartRotation = {0, 360};
    firework->AngularVelocity = {-270, 270};
    firework->Gravity = {0, -600};
    firework->StartColor = {1, 0.86f, 0.4f, 1};
    firework->SetEnabled(false); // drawn and advanced by UiParticles, on the canvas
    auto* drawing = rect->Owner().AddComponent<UiParticles>();
    drawing->Particles = firework;
    return firework;
}

} // namespace

DailyBonusPanel* BuildDailyBonusPanel(engine::GameObject* canvas)
{
    const PanelFrame frame = AddPanelFrame(canvas, "DailyBonusPanel", {PanelWindowWidth, WindowHeight});
    engine::GameObject* window = frame.Window;
    AddPanelLabel(frame.Header, "Title", "daily_bonus_title", 48, White)->Rect().Stretch();

    auto* show = frame.Root->AddComponent<PanelShowScale>();
    show->Content = frame.Content;
    show->Curtains = frame.Curtains;
    show->Panel = window;

    auto* panel = frame.Root->AddComponent<DailyBonusPanel>();
    panel->PanelShow = show;
    panel->DayNum = AddLabel(window, "DayNum", 48, PanelInk);
    Pin(panel->DayNum->Rect(), {0.5f, 1}, {0, -DayTop - DayHeight / 2}, {PanelWindowWidth - 96, DayHeight});

    AddChestPicture(window, "Glow", "UI/Glow", ChestSize * 1.3f);
    panel->Firework = AddFirework(window);
    engine::Image* closed = AddChestPicture(window, "ChestClosed", "UI/ChestClosed", ChestSize);
    closed->Owner().AddComponent<ChestAnimation>();
    panel->ChestClosed = &closed->Owner();
    panel->ChestOpen = &AddChestPicture(window, "ChestOpen", "UI/ChestOpen", ChestSize)->Owner();

    // A dark badge, so the count reads over the chest's gold as well as over the window.
    engine::Image* coins = AddImage(window, "Coins", "UI/PriceBadge");
    coins->SetBorders({26, 26, 26, 26});
    coins->SetRaycastTarget(false);
    Pin(coins->Rect(), {0.5f, 1}, CoinsStart, {250, 100});
    panel->CoinsParent = &coins->Rect();
    panel->CoinsCanvasGroup = coins->Owner().AddComponent<engine::CanvasGroup>();
    engine::Image* coinIcon = AddImage(&coins->Owner(), "Coin", "UI/Coin");
    coinIcon->SetRaycastTarget(false);
    Pin(coinIcon->Rect(), {0.5f, 0.5f}, {-62, 0}, {76, 76});
    panel->CoinsCount = AddLabel(&coins->Owner(), "CoinsCount", 60, White, engine::TextAnchor::MiddleLeft);
    Pin(panel->CoinsCount->Rect(), {0.5f, 0.5f}, {38, 0}, {120, 100});
    panel->CoinsAnimStartPos = CoinsStart;
    panel->CoinsAnimEndPos = CoinsEnd;

    engine::Text* text = AddPanelLabel(window, "Text", "daily_bonus_text", 32, PanelInk);
    text->SetWrap(true);
    Pin(text->Rect(), {0.5f, 1}, {0, -TextTop - TextHeight / 2}, {PanelWindowWidth - 120, TextHeight});

    engine::Image* button = AddImage(window, "CollectButton", "UI/ButtonGreen");
    button->SetBorders({48, 48, 48, 52});
    Pin(button->Rect(), {0.5f, 1}, {0, -ButtonTop - PillButtonHeight / 2}, {ButtonWidth, PillButtonHeight});
    engine::Text* label = AddPanelLabel(&button->Owner(), "Label", "daily_bonus_collect", 44, White);
    Pin(label->Rect(), {0.5f, 0.5f}, {0, (PillButtonHeight - ButtonBody) / 2}, {ButtonWidth - 72, ButtonBody});
    panel->CollectButton = button->Owner().AddComponent<engine::Button>();
    button->Owner().AddComponent<ButtonSound>();

    frame.Content->SetActive(false);
    return panel;
}

} // namespace klondike::scene
