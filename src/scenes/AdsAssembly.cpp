// The ads: the AdsManager with the house ads the desktop ad SDK shows, on a canvas of their own in front of
// everything else. The object survives scene loads with the manager; a copy built by a later entry into the
// game scene removes itself whole. The banner is a strip along the bottom of the screen; the interstitial
// and the rewarded video each fill the screen, their window growing out of its centre over a backdrop that
// swallows every tap meant for what lies behind.
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/UiBuilders.h"
#include "services/AdsManager.h"
#include "services/HouseAds.h"
#include "table/OrientationLayout.h"
#include "ui/ButtonSound.h"
#include "ui/PanelShowActive.h"
#include "ui/PanelShowScale.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace klondike::scene {
namespace {

constexpr int AdsSortOrder = 50; // in front of the HUD (0) and the panels (10)
constexpr float BannerHeight = AdBannerHeight;
constexpr float AdMargin = 40;     // between the full-screen window and the screen's edges
constexpr float CloseSize = 96;
constexpr float ButtonWidth = 480;
constexpr float ButtonBody = 96;

constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color Gold{1.0f, 0.84f, 0.35f, 1};
constexpr engine::Color BannerColor{0.10f, 0.16f, 0.30f, 0.96f};

engine::Text* AddAdLabel(engine::GameObject* parent, const std::string& name, const std::string& tag, float fontSize,
    engine::Color color)
{
    return AddLocalizedLabel(parent, name, tag, fontSize, color, fontSize * 0.6f);
}

engine::Button* MakeButton(engine::Image* face)
{
    auto* button = face->Owner().AddComponent<engine::Button>();
    face->Owner().AddComponent<ButtonSound>();
    return button;
}

void BuildBanner(engine::GameObject* canvas, HouseAds& ads)
{
    engine::RectTransform* root = AddRect(canvas, "BannerPanel");
    root->Stretch();
    engine::Image* strip = AddImage(&root->Owner(), "Content", "UI/PanelInset");
    strip->SetBorders({28, 28, 28, 28});
    strip->SetColor(BannerColor);
    RectPlacement{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, BannerHeight}}.ApplyTo(strip->Rect());
    engine::Text* mark = AddAdLabel(&strip->Owner(), "Mark", "ad_label", 28, Gold);
    RectPlacement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {220, 60}}.ApplyTo(mark->Rect());
    engine::Text* text = AddAdLabel(&strip->Owner(), "Text", "ad_house_text", 40, White);
    text->Rect().Stretch();
    text->Rect().SetSizeDelta({-2 * 260, -20});
    text->SetWrap(true); // a long text takes two lines rather than running over the mark

    auto* show = root->Owner().AddComponent<PanelShowActive>();
    show->Content = &strip->Owner();
    strip->Owner().SetActive(false);
    ads.BannerPanel = show;
}

// One full-screen ad: its root (the panel's name, carrying the motion), the backdrop, the window with the
// ad's mark and its text, and a line for the countdown near the bottom.
struct AdPanelParts {
    engine::GameObject* Window = nullptr;
    PanelShowScale* Show = nullptr;
    engine::Text* Countdown = nullptr;
};

AdPanelParts AddAdPanel(engine::GameObject* canvas, const std::string& name, const std::string& textTag)
{
    engine::RectTransform* root = AddRect(canvas, name);
    root->Stretch();
    engine::RectTransform* content = AddRect(&root->Owner(), "Content");
    content->Stretch();
    engine::Image* curtains = AddImage(&content->Owner(), "Curtains", "UI/Backdrop");
    curtains->SetBorders({0, 0, 0, 0});
    curtains->Rect().Stretch();
    auto* group = curtains->Owner().AddComponent<engine::CanvasGroup>();

    AdPanelParts parts;
    engine::Image* window = AddImage(&content->Owner(), "Window", "UI/ScreenBackdrop");
    window->Rect().Stretch();
    window->Rect().SetSizeDelta({-2 * AdMargin, -2 * AdMargin});
    parts.Window = &window->Owner();

    engine::Text* mark = AddAdLabel(parts.Window, "Mark", "ad_label", 36, Gold);
    RectPlacement{{0, 1}, {0, 1}, {0, 1}, {40, -40}, {200, 60}}.ApplyTo(mark->Rect());
    engine::Text* title = AddAdLabel(parts.Window, "Title", "app_title", 72, White);
    Pin(title->Rect(), {0.5f, 0.62f}, {0, 0}, {900, 120});
    engine::Text* text = AddAdLabel(parts.Window, "Text", textTag, 44, White);
    text->SetWrap(true);
    Pin(text->Rect(), {0.5f, 0.45f}, {0, 0}, {860, 200});
    parts.Countdown = AddLabel(parts.Window, "Countdown", 44, Gold);
    RectPlacement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 120}, {ButtonWidth, ButtonBody}}.ApplyTo(parts.Countdown->Rect());

    parts.Show = root->Owner().AddComponent<PanelShowScale>();
    parts.Show->Content = &content->Owner();
    parts.Show->Curtains = group;
    parts.Show->Panel = parts.Window;
    content->Owner().SetActive(false);
    return parts;
}

void BuildInterstitial(engine::GameObject* canvas, HouseAds& ads)
{
    const AdPanelParts parts = AddAdPanel(canvas, "InterstitialPanel", "ad_house_text");
    // The close button takes the countdown's place once it ran out.
    engine::Image* face = AddImage(parts.Window, "CloseAd", "UI/ButtonGreen");
    face->SetBorders({48, 48, 48, 52});
    RectPlacement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 120 - (PillButtonHeight - ButtonBody) / 2}, {ButtonWidth, PillButtonHeight}}
        .ApplyTo(face->Rect());
    engine::Text* label = AddAdLabel(&face->Owner(), "Label", "button_close", 40, White);
    Pin(label->Rect(), {0.5f, 0.5f}, {0, (PillButtonHeight - ButtonBody) / 2}, {ButtonWidth - 72, ButtonBody});
    face->Owner().SetActive(false);
    ads.InterstitialPanel = parts.Show;
    ads.InterstitialCountdown = parts.Countdown;
    ads.InterstitialClose = MakeButton(face);
}

void BuildRewardedVideo(engine::GameObject* canvas, HouseAds& ads)
{
    const AdPanelParts parts = AddAdPanel(canvas, "RewardedPanel", "ad_rewarded_text");
    // Closable at any time, from the top-right corner.
    engine::Image* close = AddImage(parts.Window, "CloseAd", "UI/CloseButton");
    RectPlacement{{1, 1}, {1, 1}, {0.5f, 0.5f}, {-40 - CloseSize / 2, -40 - CloseSize / 2}, {CloseSize, CloseSize}}
        .ApplyTo(close->Rect());
    ads.RewardedPanel = parts.Show;
    ads.RewardedCountdown = parts.Countdown;
    ads.RewardedClose = MakeButton(close);
}

} // namespace

engine::GameObject* BuildAds()
{
    engine::GameObject* root = AddOrientedCanvas("AdsManager", AdsSortOrder);

    auto* ads = root->AddComponent<HouseAds>();
    BuildBanner(root, *ads);
    BuildInterstitial(root, *ads);
    BuildRewardedVideo(root, *ads);

    // The desktop build's SDK reads no identifiers; an Android build puts its ad SDK's here.
    auto* manager = root->AddComponent<AdsManager>();
    manager->Testing = AdsManager::TestingType::TestAdUnits;
    manager->Android.AppId = "klondike-house-ads";
    manager->Android.Units = {"house-banner", "house-interstitial", "house-rewarded"};
    manager->Android.TestUnits = {"test-banner", "test-interstitial", "test-rewarded"};
    manager->HouseAds = ads;
    return root;
}

} // namespace klondike::scene
