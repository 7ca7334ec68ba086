// The HUD of the game scene. In portrait the move count and the time fill a strip above the foundation
// row and the buttons a bar below the columns; in landscape all of it stands in the right margin, between
// the waste and the stock.
#include "round/Hud.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "table/AutocompleteButtonAnimation.h"
#include "table/OrientationLayout.h"
#include "ui/ButtonSound.h"
#include "ui/LocalizeText.h"

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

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
constexpr float PortraitButtonY = BottomBarHeight / 2 + 16; // the disc's centre; its caption below

// In landscape: the panel in the right margin, centred between the waste and the stock.
constexpr float SideColumnWidth = landscape::TableauPadding * UiPerWorldLandscape;
constexpr float SideX = -SideColumnWidth / 2;
constexpr Vec2 SidePanelSize{SideColumnWidth - 16, 380};
constexpr float SideCentreY = 0;
constexpr float SideButtonX = 70; // from the panel's middle
constexpr float CaptionWidth = 2 * SideButtonX;

RectPlacement Pinned(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f})
{
    return {anchor, anchor, pivot, position, size};
}

engine::RectTransform* AddRect(engine::GameObject* parent, const std::string& name)
{
    return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

engine::Image* AddBar(engine::GameObject* parent, const std::string& name)
{
    auto* image = AddRect(parent, name)->Owner().AddComponent<engine::Image>();
    image->SetSprite(engine::Resources::Load<engine::Sprite>("UI/HudBar"));
    image->SetBorders({40, 40, 40, 40});
    return image;
}

engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, float fontSize, engine::Color color)
{
    auto* text = AddRect(parent, name)->Owner().AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetWrap(false);
    text->SetRaycastTarget(false);
    return text;
}

// A round button with a white icon and a caption under it (its object "Caption", which the caller gives
// its text); the object carries the button's name.
engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const std::string& icon)
{
    engine::RectTransform* rect = AddRect(parent, name);
    auto* disc = rect->Owner().AddComponent<engine::Image>();
    disc->SetSprite(engine::Resources::Load<engine::Sprite>("UI/HudButton"));
    auto* button = rect->Owner().AddComponent<engine::Button>();
    rect->Owner().AddComponent<ButtonSound>();

    auto* iconImage = AddRect(&rect->Owner(), "Icon")->Owner().AddComponent<engine::Image>();
    iconImage->SetSprite(engine::Resources::Load<engine::Sprite>(icon));
    iconImage->SetRaycastTarget(false);
    iconImage->Rect().SetSizeDelta({IconSize, IconSize});

    engine::Text* caption = AddLabel(&rect->Owner(), "Caption", CaptionFontSize, CaptionColor);
    caption->Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    caption->Rect().SetPivot({0.5f, 1});
    caption->Rect().SetSizeDelta({CaptionWidth, CaptionFontSize + 8});
    caption->Rect().SetAnchoredPosition({0, -2});
    return button;
}

// The autocomplete button: a round button with a row of arrows above its disc, breathing while shown.
// It starts hidden; the HUD shows it when autocomplete may start.
engine::Button* AddAutoCompleteButton(engine::GameObject* parent)
{
    engine::Button* button = AddButton(parent, "AutoComplete", "UI/Icons/AutoComplete");
    engine::GameObject& object = button->Owner();
    object.FindChild("Caption")->AddComponent<LocalizeText>()->Tag = "hud_autocomplete";
    object.SetActive(false);
    auto* animation = object.AddComponent<AutocompleteButtonAnimation>();
    animation->Text = object.FindChild("Caption")->GetComponent<engine::Text>();
    for (int i = 0; i < ArrowCount; ++i) {
        auto* arrow = AddRect(&object, "Arrow" + std::to_string(i))->Owner().AddComponent<engine::Image>();
        arrow->SetSprite(engine::Resources::Load<engine::Sprite>("UI/Icons/AutoCompleteArrow"));
        arrow->SetRaycastTarget(false);
        arrow->SetAlpha(0);
        arrow->Rect().SetSizeDelta({ArrowSize, ArrowSize});
        arrow->Rect().SetAnchoredPosition({(static_cast<float>(i) - 1) * ArrowStep, ButtonSize / 2 + ArrowSize / 2 + 4});
        animation->Arrows.push_back(arrow);
    }
    return button;
}

} // namespace

engine::GameObject* BuildHud()
{
    engine::GameObject* root = engine::GameObject::Create("Hud");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(PortraitReference);
    canvas->SetMatchWidthOrHeight(0); // scaled with the width, like the table

    engine::Image* topBar = AddBar(root, "TopBar");
    engine::Image* bottomBar = AddBar(root, "BottomBar");
    engine::Image* sidePanel = AddBar(root, "SidePanel");
    engine::Text* moves = AddLabel(root, "Moves", LabelFontSize, LabelColor);
    engine::Text* time = AddLabel(root, "Time", LabelFontSize, LabelColor);
    engine::Button* hint = AddButton(root, "Hint", "UI/Icons/Hint");
    hint->Owner().FindChild("Caption")->AddComponent<LocalizeText>()->Tag = "hud_hint";
    engine::Button* undo = AddButton(root, "Undo", "UI/Icons/Undo");
    undo->Owner().FindChild("Caption")->AddComponent<LocalizeText>()->Tag = "hud_undo";
    engine::Button* autoComplete = AddAutoCompleteButton(root);

    auto* hud = root->AddComponent<Hud>();
    hud->Moves = moves;
    hud->Time = time;
    hud->Undo = undo;
    hud->Hint = hint;
    hud->AutoComplete = autoComplete;

    auto* layout = root->AddComponent<OrientationLayout>();
    layout->Canvas = canvas;
    layout->PortraitReference = PortraitReference;
    layout->LandscapeReference = LandscapeReference;
    const Vec2 button{ButtonSize, ButtonSize};
    const Vec2 label{SidePanelSize.x - 20, LabelFontSize + 16};
    layout->Entries = {
        {&topBar->Rect(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopStripHeight}}, {},
            OrientationLayout::Shown::PortraitOnly},
        {&bottomBar->Rect(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, BottomBarHeight}}, {},
            OrientationLayout::Shown::PortraitOnly},
        {&sidePanel->Rect(), {}, Pinned({1, 0.5f}, {SideX, SideCentreY}, SidePanelSize),
            OrientationLayout::Shown::LandscapeOnly},
        {&moves->Rect(), {{0, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, TopStripHeight}},
            Pinned({1, 0.5f}, {SideX, SideCentreY + 135}, label)},
        {&time->Rect(), {{0.5f, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopStripHeight}},
            Pinned({1, 0.5f}, {SideX, SideCentreY + 75}, label)},
        {hint->Owner().GetComponent<engine::RectTransform>(), Pinned({0.3f, 0}, {0, PortraitButtonY}, button),
            Pinned({1, 0.5f}, {SideX - SideButtonX, SideCentreY - 55}, button)},
        {undo->Owner().GetComponent<engine::RectTransform>(), Pinned({0.7f, 0}, {0, PortraitButtonY}, button),
            Pinned({1, 0.5f}, {SideX + SideButtonX, SideCentreY - 55}, button)},
        {autoComplete->Owner().GetComponent<engine::RectTransform>(), Pinned({0.5f, 0}, {0, PortraitButtonY}, button),
            Pinned({1, 0.5f}, {SideX, SideCentreY - 190}, button)},
    };
    return root;
}

} // namespace klondike::scene
