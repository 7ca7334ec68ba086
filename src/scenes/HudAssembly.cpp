// The HUD of the game scene. In portrait the move count and the time fill a strip above the foundation
// row and the buttons a bar below the columns; in landscape all of it stands in the right margin, between
// the waste and the stock.
#include "round/Hud.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/UiBuilders.h"
#include "table/AutocompleteButtonAnimation.h"
#include "table/OrientationLayout.h"
#include "ui/ButtonShake.h"
#include "ui/ButtonSound.h"
#include "ui/TextFit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace klondike::scene {
namespace {

using engine::Vec2;

constexpr engine::Color LabelColor{1, 1, 1, 1};
constexpr engine::Color CaptionColor{1, 1, 1, 0.85f};
constexpr float IconSize = 64;
constexpr float ArrowSize = 26;
constexpr float ArrowStep = 30;
constexpr int ArrowCount = 3;

// In portrait: the strip at the top, as tall as the space above the foundation row.
constexpr float TopStripHeight = portrait::FoundationTopPadding * UiPerWorldPortrait;
// The bar at the bottom, as tall as the space the columns leave free.
constexpr float BottomBarHeight = portrait::TableauBottomPadding * UiPerWorldPortrait;
// The disc's centre; its caption below. High enough that the pulsing autocomplete button keeps its
// caption on the screen and its disc inside the bar.
constexpr float PortraitButtonY = BottomBarHeight / 2 + 20;

// In landscape: the panel in the right margin, centred between the waste and the stock. From the top:
// the move count, the time, the settings, undo and hint buttons side by side, and the autocomplete
// button, whose caption keeps inside the panel at the top of its pulse. It fits the least space any
// screen leaves between the waste and the stock: about 510 UI units, on screens of 1.9 : 1 and wider,
// where the canvas keeps the table's least height.
constexpr float SideColumnWidth = landscape::TableauPadding * UiPerWorldLandscape;
constexpr float SideX = -SideColumnWidth / 2;
constexpr Vec2 SidePanelSize{SideColumnWidth - 16, 412};
constexpr float SideCentreY = 0;
constexpr float SideMovesY = SideCentreY + 174;
constexpr float SideTimeY = SideCentreY + 130;
constexpr float SideButtonsY = SideCentreY + 50;
constexpr float SideAutoCompleteY = SideCentreY - 96;
constexpr float SideButtonX = 98;    // between neighbours in the row
constexpr float SideButtonSize = 88; // a little smaller than in the bottom bar, so three fit the panel
constexpr float CaptionWidth = 200;  // in portrait the buttons stand a quarter of the width apart
// The captions of the row: the middle one, under the undo button, has the most room (undo takes the
// longest word in some languages, "Rückgängig"); the outer ones keep well clear of the panel's edges.
constexpr float SideCaptionGap = 16; // between the boxes of neighbours
constexpr float SideOuterCaptionWidth = 60;
constexpr float SideMiddleCaptionWidth = 2 * (SideButtonX - SideCaptionGap) - SideOuterCaptionWidth;
constexpr float MinCaptionShare = 0.6f; // the smallest a caption's font may shrink to, of its size
constexpr float MinLabelShare = 0.75f;  // and the move count's and the time's
// The autocomplete caption breathes between full opacity and this: at its dimmest the white caption over
// the felt still contrasts 4.8 : 1 with it (readable text needs 4.5 : 1).
constexpr float AutoCompleteCaptionLowAlpha = 0.9f;

engine::Image* AddBar(engine::GameObject* parent, const std::string& name)
{
    engine::Image* image = AddImage(parent, name, "UI/HudBar");
    image->SetBorders({40, 40, 40, 40});
    return image;
}

// The caption under a button's disc, as wide as its room in the row.
RectPlacement CaptionPlacement(float width)
{
    return {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -2}, {width, CaptionFontSize + 8}};
}

// A round button with a white icon and a caption under it (its object "Caption", which gets the tag's
// text; a text too wide for it gets a smaller font); the object carries the button's name.
engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const std::string& icon,
    const std::string& captionTag)
{
    engine::GameObject& object = AddImage(parent, name, "UI/HudButton")->Owner();
    auto* button = object.AddComponent<engine::Button>();
    object.AddComponent<ButtonSound>();

    engine::Image* iconImage = AddImage(&object, "Icon", icon);
    iconImage->SetRaycastTarget(false);
    iconImage->Rect().SetSizeDelta({IconSize, IconSize});

    engine::Text* caption = AddLocalizedLabel(
        &object, "Caption", captionTag, CaptionFontSize, CaptionColor, CaptionFontSize * MinCaptionShare);
    CaptionPlacement(CaptionWidth).ApplyTo(caption->Rect());
    return button;
}

// The autocomplete button: a round button with a row of arrows leading to its disc from the left,
// breathing while shown. The arrows stand beside the disc rather than above it, so the button is no taller
// than the others: in portrait it stays inside the bottom bar, clear of the columns above. It starts
// hidden; the HUD shows it when autocomplete may start.
engine::Button* AddAutoCompleteButton(engine::GameObject* parent)
{
    engine::Button* button = AddButton(parent, "AutoComplete", "UI/Icons/AutoComplete", "hud_autocomplete");
    engine::GameObject& object = button->Owner();
    object.SetActive(false);
    auto* animation = object.AddComponent<AutocompleteButtonAnimation>();
    animation->Text = object.FindChild("Caption")->GetComponent<engine::Text>();
    animation->LowAlpha = AutoCompleteCaptionLowAlpha;
    for (int i = 0; i < ArrowCount; ++i) {
        engine::Image* arrow = AddImage(&object, "Arrow" + std::to_string(i), "UI/Icons/AutoCompleteArrow");
        arrow->SetRaycastTarget(false);
        arrow->SetAlpha(0);
        arrow->Rect().SetSizeDelta({ArrowSize, ArrowSize});
        const float fromLast = static_cast<float>(ArrowCount - 1 - i) * ArrowStep;
        arrow->Rect().SetAnchoredPosition({-(ButtonSize / 2 + ArrowSize / 2 + 4) - fromLast, 0});
        animation->Arrows.push_back(arrow);
    }
    return button;
}

// The invisible button over the whole screen that takes every tap while a win show plays; the last child,
// so it lies in front of the HUD's buttons. Hidden until a show starts.
engine::Button* AddAllCardsAnimOverlay(engine::GameObject* parent)
{
    engine::RectTransform* rect = AddRect(parent, "AllCardsAnimOverlay");
    rect->Stretch();
    auto* image = rect->Owner().AddComponent<engine::Image>();
    image->SetColor({0, 0, 0, 0});
    auto* button = rect->Owner().AddComponent<engine::Button>();
    rect->Owner().SetActive(false);
    return button;
}

} // namespace

engine::GameObject* BuildHud()
{
    engine::GameObject* root = engine::GameObject::Create("Hud");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(PortraitReference);
    canvas->SetMatchWidthOrHeight(0); // scaled with the width, like the table; the layout below takes over

    engine::Image* topBar = AddBar(root, "TopBar");
    engine::Image* bottomBar = AddBar(root, "BottomBar");
    engine::Image* sidePanel = AddBar(root, "SidePanel");
    engine::Text* moves = AddLabel(root, "Moves", LabelFontSize, LabelColor);
    engine::Text* time = AddLabel(root, "Time", LabelFontSize, LabelColor);
    engine::Button* hint = AddButton(root, "Hint", "UI/Icons/Hint", "hud_hint");
    engine::Button* undo = AddButton(root, "Undo", "UI/Icons/Undo", "hud_undo");
    engine::Button* autoComplete = AddAutoCompleteButton(root);
    engine::Button* settings = AddButton(root, "Settings", "UI/Icons/Settings", "hud_settings");
    // The presses of these two can come to nothing (nothing to undo, no hint, a won round).
    hint->Owner().AddComponent<ButtonShake>();
    undo->Owner().AddComponent<ButtonShake>();

    auto* hud = root->AddComponent<Hud>();
    hud->Moves = moves;
    hud->Time = time;
    hud->Undo = undo;
    hud->Hint = hint;
    hud->AutoComplete = autoComplete;
    hud->Settings = settings;
    // A time of ten hours or more is wider than the landscape panel leaves the labels; both labels then
    // show the smaller size it needs.
    auto* movesFit = moves->Owner().AddComponent<TextFit>();
    auto* timeFit = time->Owner().AddComponent<TextFit>();
    for (TextFit* label : {movesFit, timeFit}) {
        label->MinFontSize = LabelFontSize * MinLabelShare;
        label->Peers = {movesFit, timeFit};
    }

    auto* layout = root->AddComponent<OrientationLayout>();
    layout->Canvas = canvas;
    layout->PortraitReference = PortraitReference;
    layout->LandscapeReference = LandscapeReference;
    const Vec2 button{ButtonSize, ButtonSize};
    const Vec2 sideButton{SideButtonSize, SideButtonSize};
    const Vec2 label{SidePanelSize.x - 20, LabelFontSize + 16};
    layout->Entries = {
        {&topBar->Rect(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopStripHeight}}, {},
            OrientationLayout::Shown::PortraitOnly},
        {&bottomBar->Rect(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, BottomBarHeight}}, {},
            OrientationLayout::Shown::PortraitOnly},
        {&sidePanel->Rect(), {}, Pinned({1, 0.5f}, {SideX, SideCentreY}, SidePanelSize),
            OrientationLayout::Shown::LandscapeOnly},
        {&moves->Rect(), {{0, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, TopStripHeight}},
            Pinned({1, 0.5f}, {SideX, SideMovesY}, label)},
        {&time->Rect(), {{0.5f, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopStripHeight}},
            Pinned({1, 0.5f}, {SideX, SideTimeY}, label)},
        {settings->Owner().GetComponent<engine::RectTransform>(), Pinned({0.125f, 0}, {0, PortraitButtonY}, button),
            Pinned({1, 0.5f}, {SideX - SideButtonX, SideButtonsY}, sideButton)},
        {hint->Owner().GetComponent<engine::RectTransform>(), Pinned({0.375f, 0}, {0, PortraitButtonY}, button),
            Pinned({1, 0.5f}, {SideX + SideButtonX, SideButtonsY}, sideButton)},
        {undo->Owner().GetComponent<engine::RectTransform>(), Pinned({0.875f, 0}, {0, PortraitButtonY}, button),
            Pinned({1, 0.5f}, {SideX, SideButtonsY}, sideButton)},
        {autoComplete->Owner().GetComponent<engine::RectTransform>(), Pinned({0.625f, 0}, {0, PortraitButtonY}, button),
            Pinned({1, 0.5f}, {SideX, SideAutoCompleteY}, button)},
    };
    // The three buttons side by side in the landscape panel leave each caption less room than the bar.
    // The captions of the row show one size.
    std::vector<engine::Ref<TextFit>> row;
    for (const auto& [rowButton, sideWidth] : {std::pair{settings, SideOuterCaptionWidth},
             std::pair{undo, SideMiddleCaptionWidth}, std::pair{hint, SideOuterCaptionWidth}}) {
        engine::GameObject* caption = rowButton->Owner().FindChild("Caption");
        layout->Entries.push_back({caption->GetComponent<engine::RectTransform>(), CaptionPlacement(CaptionWidth),
            CaptionPlacement(sideWidth)});
        row.push_back(caption->GetComponent<TextFit>());
    }
    for (const engine::Ref<TextFit>& caption : row)
        caption->Peers = row;
    hud->AllCardsAnimOverlay = AddAllCardsAnimOverlay(root);
    return root;
}

} // namespace klondike::scene
