// The lost-round banner of the game scene, on a canvas of its own level with the HUD (the panels stay in
// front of it). In portrait a strip across the screen: the message at its left, the button at its right;
// in landscape a block in the lower part of the HUD's side panel, the message above the button.
#include "round/LostBanner.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/UiBuilders.h"
#include "table/OrientationLayout.h"
#include "ui/ButtonSound.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace klondike::scene {
namespace {

using engine::Vec2;

constexpr engine::Color MessageColor{1, 1, 1, 1};
constexpr engine::Color ButtonTextColor{1, 1, 1, 1};
constexpr float MessageFontSize = 30;
constexpr float ButtonFontSize = 28;
constexpr float MinFontShare = 0.6f;

// Portrait: as wide as the screen less a margin, low enough to fit the top strip as well.
constexpr float PortraitMargin = 10;
constexpr float PortraitHeight = 84;
constexpr float BottomBarTop = portrait::TableauBottomPadding * UiPerWorldPortrait;
constexpr float TopStripHeight = portrait::FoundationTopPadding * UiPerWorldPortrait;
constexpr float PortraitButtonWidth = 540;
constexpr float PortraitInner = PortraitReference.x - 2 * PortraitMargin;

// Landscape: the lower part of the side panel (412 high, centred in the right margin), below its row of
// buttons and their captions.
constexpr float SideColumnWidth = landscape::TableauPadding * UiPerWorldLandscape;
constexpr Vec2 LandscapeSize{SideColumnWidth - 40, 180};
constexpr float LandscapeCentreY = -104;
constexpr float LandscapeButtonHeight = 84;

constexpr float ButtonArtHeight = 112; // of the pill art: its body is the upper 96 pixels
constexpr float ButtonArtBody = 96;

engine::Button* AddBannerButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
    const std::string& tag)
{
    engine::Image* face = AddImage(parent, name, sprite);
    face->SetBorders({48, 48, 48, 52});
    engine::Text* label = AddLocalizedLabel(
        &face->Owner(), "Label", tag, ButtonFontSize, ButtonTextColor, ButtonFontSize * MinFontShare);
    label->SetWrap(true); // two lines where the landscape block is too narrow for one
    label->Rect().Stretch();
    // Inside the body of the art, clear of its rounded ends.
    const float edge = (ButtonArtHeight - ButtonArtBody) / ButtonArtHeight;
    label->Rect().SetAnchorMin({0, edge});
    label->Rect().SetSizeDelta({-40, -4});
    auto* button = face->Owner().AddComponent<engine::Button>();
    face->Owner().AddComponent<ButtonSound>();
    return button;
}

} // namespace

engine::GameObject* BuildLostBanner()
{
    engine::GameObject* root = AddOrientedCanvas("LostBannerCanvas");
    auto* layout = root->GetComponent<OrientationLayout>();

    engine::Image* banner = AddImage(root, "LostBanner", "UI/HudBar");
    banner->SetBorders({40, 40, 40, 40});
    engine::GameObject* object = &banner->Owner();

    engine::Text* lost = AddLocalizedLabel(object, "LostText", "lost_banner_text", MessageFontSize, MessageColor,
        MessageFontSize * MinFontShare);
    engine::Text* cannot = AddLocalizedLabel(object, "CannotText", "lost_banner_cannot", MessageFontSize,
        MessageColor, MessageFontSize * MinFontShare);
    engine::Button* back = AddBannerButton(object, "BackToWinnable", "UI/ButtonGreen", "lost_banner_back");
    engine::Button* newDeal = AddBannerButton(object, "NewDeal", "UI/ButtonBlue", "lost_banner_new_deal");

    auto* component = root->AddComponent<LostBanner>();
    component->Banner = object;
    component->LostText = &lost->Owner();
    component->CannotText = &cannot->Owner();
    component->BackToWinnable = back;
    component->NewDeal = newDeal;
    component->CardHeight = CardHeight;
    const Vec2 portraitSize{PortraitInner, PortraitHeight};
    component->PortraitLow = Pinned({0.5f, 0}, {0, BottomBarTop + 8}, portraitSize, {0.5f, 0});
    component->PortraitHigh = Pinned({0.5f, 1}, {0, -(TopStripHeight - PortraitHeight) / 2}, portraitSize, {0.5f, 1});
    component->Landscape = Pinned({1, 0.5f}, {-SideColumnWidth / 2, LandscapeCentreY}, LandscapeSize);

    // The parts inside the banner, by orientation: side by side in the strip, one above the other in the
    // block.
    const float messageWidth = PortraitInner - PortraitButtonWidth - 60;
    const RectPlacement portraitMessage = Pinned({0, 0.5f}, {24 + messageWidth / 2, 0}, {messageWidth, PortraitHeight - 8});
    const RectPlacement landscapeMessage = Pinned({0.5f, 1}, {0, -48}, {LandscapeSize.x - 32, 72});
    const float buttonHeight = PortraitHeight - 12;
    const RectPlacement portraitButton = Pinned({1, 0.5f}, {-12 - PortraitButtonWidth / 2, 2},
        {PortraitButtonWidth, buttonHeight * ButtonArtHeight / ButtonArtBody});
    const RectPlacement landscapeButton = Pinned({0.5f, 0}, {0, 12 + LandscapeButtonHeight / 2},
        {LandscapeSize.x - 28, LandscapeButtonHeight * ButtonArtHeight / ButtonArtBody});
    for (engine::Text* message : {lost, cannot}) {
        message->SetWrap(true);
        layout->Entries.push_back({&message->Rect(), portraitMessage, landscapeMessage});
    }
    for (engine::Button* button : {back, newDeal})
        layout->Entries.push_back(
            {button->Owner().GetComponent<engine::RectTransform>(), portraitButton, landscapeButton});
    cannot->Owner().SetActive(false);
    newDeal->Owner().SetActive(false);
    return root;
}

} // namespace klondike::scene
