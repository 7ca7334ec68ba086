// The question and information popups of the game scene, their queue and the toast, on the panels'
// canvas in front of every panel: a question may come while a panel is open. Each popup is a window that
// grows out of the screen's centre over a dimming backdrop, with the game's name in its title band, the
// message in an inset and its answers below; it has no close button, as it waits for an answer (the back
// key gives the No or the OK). The toast is a dark strip above the HUD's bottom bar that catches no taps.
#include "scenes/GameScene.h"
#include "scenes/UiBuilders.h"
#include "ui/ButtonSound.h"
#include "ui/PanelShowScale.h"
#include "ui/PopupInformPanel.h"
#include "ui/PopupQuestionPanel.h"
#include "ui/PopupSystem.h"
#include "ui/TextFit.h"
#include "ui/Toast.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace klondike::scene {
namespace {


constexpr engine::Color White{1, 1, 1, 1};

constexpr float TitleFontSize = 48;
constexpr float MessageHeight = 220; // three lines of the message's font
constexpr float MessageFontSize = 38;
constexpr float ButtonBody = 96;
constexpr float ButtonFontSize = 40;
constexpr float ButtonTextMargin = 36;
constexpr float MessageTop = 16 + PanelHeaderHeight + 36;
constexpr float ButtonsTop = MessageTop + MessageHeight + 36;
constexpr float WindowHeight = ButtonsTop + PillButtonHeight + 48;

constexpr float ToastWidth = 760;
constexpr float ToastHeight = 96;
constexpr float ToastBottom = 250; // clear of the HUD's bottom bar
constexpr float ToastFontSize = 34;

struct PopupParts {
    engine::GameObject* Root = nullptr;
    PanelShowScale* Show = nullptr;
    engine::GameObject* Window = nullptr;
    engine::Text* Message = nullptr;
};

// A label whose text its owner sets, its font shrinking to fit its rectangle.
engine::Text* AddFittedLabel(engine::GameObject* parent, const std::string& name, float fontSize, engine::Color color)
{
    engine::Text* text = AddLabel(parent, name, fontSize, color);
    text->Owner().AddComponent<TextFit>()->MinFontSize = fontSize * PanelMinFontShare;
    return text;
}

PopupParts AddPopup(engine::GameObject* parent, const std::string& name)
{
    PopupParts parts;
    const PanelFrame frame = AddPanelFrame(parent, name, {PanelWindowWidth, WindowHeight});
    parts.Root = frame.Root;
    parts.Window = frame.Window;

    engine::Text* title = AddLocalizedLabel(frame.Header, "Caption", "app_title", TitleFontSize, White,
        TitleFontSize * PanelMinFontShare);
    title->Rect().Stretch();
    title->Rect().SetSizeDelta({-48, -8});

    engine::Image* inset = AddImage(parts.Window, "Message", "UI/PanelInset");
    inset->SetBorders({28, 28, 28, 28});
    inset->SetRaycastTarget(false);
    Pin(inset->Rect(), {0.5f, 1}, {0, -MessageTop - MessageHeight / 2}, {PanelEntryWidth, MessageHeight});
    parts.Message = AddFittedLabel(&inset->Owner(), "Title", MessageFontSize, PanelInk);
    parts.Message->SetWrap(true);
    parts.Message->Rect().Stretch();
    parts.Message->Rect().SetSizeDelta({-48, -24});

    parts.Show = parts.Root->AddComponent<PanelShowScale>();
    parts.Show->Content = frame.Content;
    parts.Show->Curtains = frame.Curtains;
    parts.Show->Panel = parts.Window;
    parts.Show->AppearTime = PanelAppearTime;
    parts.Show->DisappearTime = PanelDisappearTime;
    frame.Content->SetActive(false);
    return parts;
}

struct AnswerButton {
    engine::Button* Button = nullptr;
    engine::Text* Label = nullptr;
};

// A pill button in the popup's answer row, centred at x from the window's middle.
AnswerButton AddAnswer(engine::GameObject* window, const std::string& name, const std::string& sprite, float x, float width)
{
    engine::Image* face = AddImage(window, name, sprite);
    face->SetBorders({48, 48, 48, 52});
    Pin(face->Rect(), {0.5f, 1}, {x, -ButtonsTop - PillButtonHeight / 2}, {width, PillButtonHeight});
    engine::Text* label = AddFittedLabel(&face->Owner(), "Label", ButtonFontSize, White);
    // The art's body is its upper part; the lower 16 pixels are its raised edge.
    Pin(label->Rect(), {0.5f, 0.5f}, {0, (PillButtonHeight - ButtonBody) / 2}, {width - 2 * ButtonTextMargin, ButtonBody});
    face->Owner().AddComponent<ButtonSound>();
    return {face->Owner().AddComponent<engine::Button>(), label};
}

PopupQuestionPanel* BuildQuestionPopup(engine::GameObject* parent)
{
    PopupParts parts = AddPopup(parent, "QuestionPopup");
    auto* popup = parts.Root->AddComponent<PopupQuestionPanel>();
    popup->PanelShow = parts.Show;
    popup->Title = parts.Message;
    // No on the left, Yes on the right, each half the width, as on the quit popup.
    constexpr float Half = (PanelEntryWidth - 24) / 2;
    const AnswerButton no = AddAnswer(parts.Window, "No", "UI/ButtonGrey", -(Half + 24) / 2, Half);
    const AnswerButton yes = AddAnswer(parts.Window, "Yes", "UI/ButtonGreen", (Half + 24) / 2, Half);
    popup->NoButton = no.Button;
    popup->NoText = no.Label;
    popup->YesButton = yes.Button;
    popup->YesText = yes.Label;
    return popup;
}

PopupInformPanel* BuildInfoPopup(engine::GameObject* parent)
{
    PopupParts parts = AddPopup(parent, "InfoPopup");
    auto* popup = parts.Root->AddComponent<PopupInformPanel>();
    popup->PanelShow = parts.Show;
    popup->Title = parts.Message;
    const AnswerButton ok = AddAnswer(parts.Window, "Ok", "UI/ButtonGreen", 0, (PanelEntryWidth - 24) / 2);
    popup->OkButton = ok.Button;
    popup->OkText = ok.Label;
    return popup;
}

void BuildToast(engine::GameObject* canvas)
{
    engine::RectTransform* root = AddRect(canvas, "Toast");
    root->Stretch();
    auto* toast = root->Owner().AddComponent<Toast>();

    engine::Image* strip = AddImage(&root->Owner(), "Content", "UI/Tooltip");
    strip->SetBorders({32, 32, 32, 32});
    strip->SetColor({1, 1, 1, 0.92f});
    strip->SetRaycastTarget(false);
    Pin(strip->Rect(), {0.5f, 0}, {0, ToastBottom + ToastHeight / 2}, {ToastWidth, ToastHeight});
    engine::Text* label = AddFittedLabel(&strip->Owner(), "Label", ToastFontSize, White);
    label->Rect().Stretch();
    label->Rect().SetSizeDelta({-48, -16});

    toast->Content = &strip->Owner();
    toast->Group = strip->Owner().AddComponent<engine::CanvasGroup>();
    toast->Label = label;
    strip->Owner().SetActive(false);
}

} // namespace

void BuildPopups(engine::GameObject* canvas)
{
    engine::RectTransform* root = AddRect(canvas, "Popups");
    root->Stretch();
    auto* system = root->Owner().AddComponent<PopupSystem>();
    system->QuestionPanel = BuildQuestionPopup(&root->Owner());
    system->InformPanel = BuildInfoPopup(&root->Owner());
    BuildToast(canvas);
}

} // namespace klondike::scene
