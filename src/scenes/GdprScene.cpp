// The consent screen: the game's name over the blue screen backdrop, and a window with the privacy icon,
// the terms (their "privacy" link opens the policy page) and the accept button. The window has one size in
// both orientations and the canvas takes the HUD's reference resolutions, so it lies whole on any screen.
#include "scenes/GdprScene.h"

#include "round/SceneLoader.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/UiBuilders.h"
#include "screens/GDPR.h"
#include "services/MainThread.h"
#include "table/OrientationLayout.h"
#include "table/OrientationManager.h"
#include "ui/ButtonSound.h"
#include "ui/SoundsManager.h"
#include "ui/TextLinkHandler.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace klondike::scene {
namespace {

constexpr engine::Color White{1, 1, 1, 1};

constexpr float WindowWidth = 860;
constexpr float WindowHeight = 760;
constexpr float HeaderHeight = 112;
constexpr float IconSize = 120;
constexpr float TermsWidth = 740;
constexpr float TermsHeight = 250;
constexpr float TermsFontSize = 36;
constexpr float ButtonWidth = 600;
constexpr float ButtonBody = 96;

engine::Text* AddScreenLabel(engine::GameObject* parent, const std::string& name, const std::string& tag, float fontSize,
    engine::Color color)
{
    return AddLocalizedLabel(parent, name, tag, fontSize, color, fontSize * 0.7f);
}

// The terms: rich text whose links answer a press.
engine::Text* AddTerms(engine::GameObject* window, float top)
{
    engine::Image* inset = AddImage(window, "Terms", "UI/PanelInset");
    inset->SetBorders({28, 28, 28, 28});
    inset->SetRaycastTarget(false);
    Pin(inset->Rect(), {0.5f, 1}, {0, -top - TermsHeight / 2}, {TermsWidth + 48, TermsHeight});
    engine::Text* text = AddScreenLabel(&inset->Owner(), "Text", "gdpr_text", TermsFontSize, PanelInk);
    text->SetWrap(true);
    text->SetLineSpacing(1.15f);
    text->SetRaycastTarget(true); // for the link
    text->Rect().Stretch();
    text->Rect().SetSizeDelta({-48, -24});
    return text;
}

engine::Button* AddAcceptButton(engine::GameObject* window, float top)
{
    engine::Image* face = AddImage(window, "Accept", "UI/ButtonGreen");
    face->SetBorders({48, 48, 48, 52});
    Pin(face->Rect(), {0.5f, 1}, {0, -top - PillButtonHeight / 2}, {ButtonWidth, PillButtonHeight});
    engine::Text* label = AddScreenLabel(&face->Owner(), "Label", "gdpr_accept", 42, White);
    Pin(label->Rect(), {0.5f, 0.5f}, {0, (PillButtonHeight - ButtonBody) / 2}, {ButtonWidth - 72, ButtonBody});
    face->Owner().AddComponent<ButtonSound>();
    return face->Owner().AddComponent<engine::Button>();
}

void BuildConsentScreen()
{
    engine::GameObject* root = AddOrientedCanvas("Gdpr");

    engine::Image* backdrop = AddImage(root, "Backdrop", "UI/ScreenBackdrop");
    backdrop->SetBorders({0, 0, 0, 0});
    backdrop->Rect().Stretch();

    engine::Image* window = AddImage(root, "Window", "UI/PanelWindow");
    window->SetBorders({56, 56, 56, 56});
    Pin(window->Rect(), {0.5f, 0.5f}, {0, -40}, {WindowWidth, WindowHeight});
    engine::Text* name = AddScreenLabel(root, "AppTitle", "app_title", 64, White);
    // Above the window, centred in the room between it and the screen's top in landscape.
    Pin(name->Rect(), {0.5f, 0.5f}, {0, WindowHeight / 2 + 10}, {WindowWidth, 80});

    engine::Image* header = AddImage(&window->Owner(), "Header", "UI/PanelHeader");
    header->SetBorders({48, 40, 48, 44});
    header->SetRaycastTarget(false);
    Pin(header->Rect(), {0.5f, 1}, {0, -16 - HeaderHeight / 2}, {WindowWidth - 32, HeaderHeight});
    engine::Text* title = AddScreenLabel(&header->Owner(), "Title", "gdpr_title", 48, White);
    title->Rect().Stretch();
    title->Rect().SetSizeDelta({-48, -8});

    float top = 16 + HeaderHeight + 28;
    engine::Image* icon = AddImage(&window->Owner(), "Icon", "UI/Icons/Privacy");
    icon->SetColor(PanelInk);
    icon->SetRaycastTarget(false);
    Pin(icon->Rect(), {0.5f, 1}, {0, -top - IconSize / 2}, {IconSize, IconSize});
    top += IconSize + 24;
    engine::Text* terms = AddTerms(&window->Owner(), top);
    top += TermsHeight + 36;

    auto* screen = root->AddComponent<GDPR>();
    screen->Links = terms->Owner().AddComponent<TextLinkHandler>();
    screen->Accept = AddAcceptButton(&window->Owner(), top);
}

} // namespace

void RegisterGdprScene()
{
    engine::SceneManager::Register(SceneLoader::GdprScene, [] {
        // Root objects that serve the whole run; a copy from a later entry removes itself.
        engine::GameObject::Create("MainThread")->AddComponent<MainThread>();
        engine::GameObject::Create("SoundsManager")->AddComponent<SoundsManager>();
        BuildCamera();
        engine::GameObject::Create("OrientationManager")->AddComponent<OrientationManager>();
        BuildConsentScreen();
    });
}

} // namespace klondike::scene
