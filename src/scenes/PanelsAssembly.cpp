// The panels of the game scene, on a canvas in front of the HUD: the settings panel, the new-game popup,
// the quit popup, the statistics panel and the themes shop (ThemesPanelAssembly.cpp), each a window that grows out of the screen's centre over a dimming backdrop that
// swallows the taps meant for the table behind it. The windows have one size in both orientations; the
// canvas takes the HUD's reference resolutions, so a window keeps its size against the table and lies
// whole on the screen whatever its shape.
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/UiBuilders.h"
#include "screens/NewGamePopup.h"
#include "screens/QuitGamePopup.h"
#include "screens/SettingsPanel.h"
#include "screens/StatsPanel.h"
#include "themes/ThemesPanel.h"
#include "screens/WithdrawConsentPopup.h"
#include "table/OrientationLayout.h"
#include "ui/BackButtonManager.h"
#include "ui/ButtonSound.h"
#include "ui/PanelShowScale.h"

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace klondike::scene {
namespace {

using engine::Vec2;

constexpr int PanelsSortOrder = 10; // in front of the HUD (0)

constexpr engine::Color White{1, 1, 1, 1};

constexpr float TitleFontSize = 48;
constexpr float ButtonBody = 96;
constexpr float ButtonFontSize = 40;
constexpr float ButtonTextMargin = 36; // between a button's label and its ends
constexpr float RowHeight = 104;
constexpr float RowFontSize = 36;
constexpr float EntryIconSize = 60;
constexpr float CloseSize = 88;

// A label of a panel in the player's language (see AddLocalizedLabel), its font shrinking to PanelMinFontShare of its
// size at the least.
engine::Text* AddPanelLabel(engine::GameObject* parent, const std::string& name, const std::string& tag, float fontSize,
    engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter)
{
    return AddLocalizedLabel(parent, name, tag, fontSize, color, fontSize * PanelMinFontShare, alignment);
}

engine::Button* MakeButton(engine::Image* face)
{
    auto* button = face->Owner().AddComponent<engine::Button>();
    face->Owner().AddComponent<ButtonSound>();
    return button;
}

// One panel: its root (the panel's name, carrying the motion), the content that is active while it is
// shown, the backdrop over the whole screen and the window of the given height with its title band and
// its close button in the top-right corner.
struct PanelParts {
    engine::GameObject* Root = nullptr;
    PanelShowScale* Show = nullptr;
    engine::GameObject* Window = nullptr;
    engine::Button* Close = nullptr;
};

PanelParts AddPanel(engine::GameObject* canvas, const std::string& name, float height, const std::string& titleTag)
{
    PanelParts parts;
    const PanelFrame frame = AddPanelFrame(canvas, name, {PanelWindowWidth, height});
    parts.Root = frame.Root;
    parts.Window = frame.Window;
    engine::Text* title = AddPanelLabel(frame.Header, "Title", titleTag, TitleFontSize, White);
    title->Rect().Stretch();
    title->Rect().SetSizeDelta({-2 * CloseSize, -8}); // clear of the close button

    engine::Image* close = AddImage(parts.Window, "Close", "UI/CloseButton");
    // Inside the title band's right end, clear of its rounded corner.
    Pin(close->Rect(), {1, 1}, {-16 - 12 - CloseSize / 2, -16 - PanelHeaderHeight / 2}, {CloseSize, CloseSize});
    parts.Close = MakeButton(close);

    parts.Show = parts.Root->AddComponent<PanelShowScale>();
    parts.Show->Content = frame.Content;
    parts.Show->Curtains = frame.Curtains;
    parts.Show->Panel = parts.Window;
    parts.Show->AppearTime = PanelAppearTime;
    parts.Show->DisappearTime = PanelDisappearTime;
    frame.Content->SetActive(false);
    return parts;
}

// The top of the entry area: below the title band.
constexpr float FirstEntryTop = 16 + PanelHeaderHeight + 36;

// A wide pill button with an icon at its left and a label beside it; y is the top of its body from the
// window's top.
engine::Button* AddEntryButton(engine::GameObject* window, const std::string& name, const std::string& sprite,
    const std::string& icon, const std::string& tag, float top)
{
    engine::Image* face = AddImage(window, name, sprite);
    face->SetBorders({48, 48, 48, 52});
    // The art's body is its upper part; the lower 16 pixels are its raised edge.
    Pin(face->Rect(), {0.5f, 1}, {0, -top - PillButtonHeight / 2}, {PanelEntryWidth, PillButtonHeight});
    const float bodyCentre = (PillButtonHeight - ButtonBody) / 2;
    engine::Image* iconImage = AddImage(&face->Owner(), "Icon", icon);
    iconImage->SetRaycastTarget(false);
    Pin(iconImage->Rect(), {0, 0.5f}, {40 + EntryIconSize / 2, bodyCentre}, {EntryIconSize, EntryIconSize});
    engine::Text* label = AddPanelLabel(&face->Owner(), "Label", tag, ButtonFontSize, White);
    Pin(label->Rect(), {0.5f, 0.5f}, {EntryIconSize / 2 + 10, bodyCentre}, {PanelEntryWidth - 2 * (EntryIconSize + 50), ButtonBody});
    return MakeButton(face);
}

// A switch row: an inset with an icon and a label at its left and the switch's two pictures at its
// right, one of which is active. The whole row is the button.
struct SwitchParts {
    engine::Button* Button = nullptr;
    engine::GameObject* On = nullptr;
    engine::GameObject* Off = nullptr;
};

SwitchParts AddSwitchRow(engine::GameObject* window, const std::string& name, const std::string& onName,
    const std::string& offName, const std::string& icon, const std::string& tag, float top)
{
    engine::Image* row = AddImage(window, name, "UI/PanelInset");
    row->SetBorders({28, 28, 28, 28});
    Pin(row->Rect(), {0.5f, 1}, {0, -top - RowHeight / 2}, {PanelEntryWidth, RowHeight});
    engine::Image* iconImage = AddImage(&row->Owner(), "Icon", icon);
    iconImage->SetColor(PanelInk);
    iconImage->SetRaycastTarget(false);
    Pin(iconImage->Rect(), {0, 0.5f}, {30 + EntryIconSize / 2, 0}, {EntryIconSize, EntryIconSize});
    constexpr Vec2 SwitchSize{120, 68};
    constexpr float LabelLeft = 30 + EntryIconSize + 20;
    constexpr float LabelWidth = PanelEntryWidth - LabelLeft - SwitchSize.x - 50;
    engine::Text* label = AddPanelLabel(&row->Owner(), "Label", tag, RowFontSize, PanelInk, engine::TextAnchor::MiddleLeft);
    Pin(label->Rect(), {0, 0.5f}, {LabelLeft + LabelWidth / 2, 0}, {LabelWidth, RowHeight});

    SwitchParts parts;
    for (const bool on : {true, false}) {
        engine::Image* picture = AddImage(&row->Owner(), on ? onName : offName, on ? "UI/SwitchOn" : "UI/SwitchOff");
        picture->SetRaycastTarget(false);
        Pin(picture->Rect(), {1, 0.5f}, {-30 - SwitchSize.x / 2, 0}, SwitchSize);
        (on ? parts.On : parts.Off) = &picture->Owner();
    }
    parts.Button = row->Owner().AddComponent<engine::Button>();
    row->Owner().AddComponent<ButtonSound>();
    return parts;
}

NewGamePopup* BuildNewGamePopup(engine::GameObject* canvas)
{
    constexpr float ChoiceGap = 28;
    constexpr float Height = FirstEntryTop + 2 * (PillButtonHeight + 40) + ChoiceGap + 48;
    PanelParts parts = AddPanel(canvas, "NewGamePopup", Height, "new_game_title");
    auto* popup = parts.Root->AddComponent<NewGamePopup>();
    popup->PanelShow = parts.Show;
    popup->CloseButtons = {parts.Close};

    // Each choice: a pill with the deal's name and, under it, a line on what it means.
    const struct {
        const char* name;
        const char* sprite;
        const char* icon;
        const char* tag;
        const char* info;
    } choices[] = {{"WinningGame", "UI/ButtonGreen", "UI/Icons/Tick", "new_game_winning", "new_game_winning_info"},
        {"RandomGame", "UI/ButtonBlue", "UI/Icons/NewGame", "new_game_random", "new_game_random_info"}};
    float top = FirstEntryTop;
    for (const auto& choice : choices) {
        engine::Button* button = AddEntryButton(parts.Window, choice.name, choice.sprite, choice.icon, choice.tag, top);
        engine::Text* info = AddPanelLabel(parts.Window, "Info", choice.info, 30, PanelInk);
        Pin(info->Rect(), {0.5f, 1}, {0, -top - PillButtonHeight - 20}, {PanelEntryWidth, 44});
        (choice.name == std::string("WinningGame") ? popup->WinningGame : popup->RandomGame) = button;
        top += PillButtonHeight + 40 + ChoiceGap;
    }
    return popup;
}

// The row of the menu's screens: four pill buttons side by side, each with its icon on the body and its
// label under it.
constexpr int ScreenButtons = 4;
constexpr float ScreenButtonGap = 20;
constexpr float ScreenButtonWidth = (PanelEntryWidth - (ScreenButtons - 1) * ScreenButtonGap) / ScreenButtons;
constexpr float ScreenCaptionHeight = 44;
constexpr float ScreenRowHeight = PillButtonHeight + 6 + ScreenCaptionHeight;

engine::Button* AddScreenButton(engine::GameObject* window, const std::string& name, const std::string& sprite,
    const std::string& icon, const std::string& tag, float x, float top)
{
    engine::Image* face = AddImage(window, name, sprite);
    face->SetBorders({48, 48, 48, 52});
    Pin(face->Rect(), {0.5f, 1}, {x, -top - PillButtonHeight / 2}, {ScreenButtonWidth, PillButtonHeight});
    engine::Image* iconImage = AddImage(&face->Owner(), "Icon", icon);
    iconImage->SetRaycastTarget(false);
    Pin(iconImage->Rect(), {0.5f, 0.5f}, {0, (PillButtonHeight - ButtonBody) / 2}, {EntryIconSize, EntryIconSize});
    engine::Text* caption = AddPanelLabel(window, name + "Caption", tag, 30, PanelInk);
    Pin(caption->Rect(), {0.5f, 1}, {x, -top - PillButtonHeight - 6 - ScreenCaptionHeight / 2},
        {ScreenButtonWidth + ScreenButtonGap, ScreenCaptionHeight});
    return MakeButton(face);
}

void AddScreenButtons(SettingsPanel* panel, engine::GameObject* window, float top)
{
    constexpr float Step = ScreenButtonWidth + ScreenButtonGap;
    panel->Themes =
        AddScreenButton(window, "Themes", "UI/ButtonOrange", "UI/Icons/Themes", "settings_themes", -1.5f * Step, top);
    panel->Stats =
        AddScreenButton(window, "Statistics", "UI/ButtonBlue", "UI/Icons/Statistics", "settings_stats", -0.5f * Step, top);
    panel->Share = AddScreenButton(window, "Share", "UI/ButtonGreen", "UI/Icons/Share", "settings_share", 0.5f * Step, top);
    panel->Consent =
        AddScreenButton(window, "Consent", "UI/ButtonGrey", "UI/Icons/Privacy", "settings_privacy", 1.5f * Step, top);
    panel->ShareImage = "UI/ShareApp";
}

SettingsPanel* BuildSettingsPanel(engine::GameObject* canvas, NewGamePopup* newGame, WithdrawConsentPopup* withdraw)
{
    constexpr float ButtonGap = 24;
    constexpr float RowGap = 20;
    // The row of screens stands a little closer to the switches than they to the buttons, so the window
    // keeps within the least height a landscape screen gives the panels.
    constexpr float ScreenRowGap = 20;
    constexpr float Height = FirstEntryTop + 2 * PillButtonHeight + ButtonGap + 36 + 3 * RowHeight + 2 * RowGap
        + ScreenRowGap + ScreenRowHeight + 36;
    PanelParts parts = AddPanel(canvas, "SettingsPanel", Height, "settings_title");
    auto* panel = parts.Root->AddComponent<SettingsPanel>();
    panel->PanelShow = parts.Show;
    panel->Close = parts.Close;
    panel->NewGamePopup = newGame;

    float top = FirstEntryTop;
    panel->NewGame = AddEntryButton(parts.Window, "NewGame", "UI/ButtonGreen", "UI/Icons/NewGame", "settings_new_game", top);
    top += PillButtonHeight + ButtonGap;
    panel->Replay = AddEntryButton(parts.Window, "Replay", "UI/ButtonBlue", "UI/Icons/Replay", "settings_replay", top);
    top += PillButtonHeight + 36;
    const SwitchParts sounds =
        AddSwitchRow(parts.Window, "Sounds", "SoundOn", "SoundOff", "UI/Icons/SoundOn", "settings_sounds", top);
    top += RowHeight + RowGap;
    const SwitchParts lock = AddSwitchRow(parts.Window, "LockScreen", "LockScreenOn", "LockScreenOff",
        "UI/Icons/RotationLockOn", "settings_lock_screen", top);
    panel->Sounds = sounds.Button;
    panel->SoundOn = sounds.On;
    panel->SoundOff = sounds.Off;
    panel->LockScreen = lock.Button;
    panel->LockScreenOn = lock.On;
    panel->LockScreenOff = lock.Off;
    top += RowHeight + RowGap;
    const SwitchParts tellLost = AddSwitchRow(
        parts.Window, "TellLost", "TellLostOn", "TellLostOff", "UI/Icons/Hint", "settings_lost_banner", top);
    panel->TellLost = tellLost.Button;
    panel->TellLostOn = tellLost.On;
    panel->TellLostOff = tellLost.Off;
    top += RowHeight + ScreenRowGap;
    AddScreenButtons(panel, parts.Window, top);
    panel->WithdrawConsent = withdraw;
    return panel;
}

// The statistics: a row a figure, its caption at the left and its value at the right.
StatsPanel* BuildStatsPanel(engine::GameObject* canvas)
{
    constexpr float StatRowHeight = 72;
    constexpr float StatRowGap = 10;
    constexpr int Rows = 8;
    constexpr float Height = FirstEntryTop + Rows * StatRowHeight + (Rows - 1) * StatRowGap + 48;
    PanelParts parts = AddPanel(canvas, "StatsPanel", Height, "stats_title");
    auto* panel = parts.Root->AddComponent<StatsPanel>();
    panel->PanelShow = parts.Show;
    panel->CloseButtons = {parts.Close};

    const struct {
        const char* name;
        const char* tag;
        engine::Ref<engine::Text> StatsPanel::*label;
    } rows[] = {{"GamesWon", "stats_games_won", &StatsPanel::GamesWon},
        {"TimeAvr", "stats_time_avr", &StatsPanel::TimeAvr}, {"TimeMin", "stats_time_min", &StatsPanel::TimeMin},
        {"TimeMax", "stats_time_max", &StatsPanel::TimeMax}, {"MovesAvr", "stats_moves_avr", &StatsPanel::MovesAvr},
        {"MovesMin", "stats_moves_min", &StatsPanel::MovesMin}, {"MovesMax", "stats_moves_max", &StatsPanel::MovesMax},
        {"TotalCoins", "stats_total_coins", &StatsPanel::TotalCoins}};
    constexpr float ValueWidth = 170;
    constexpr float CaptionWidth = PanelEntryWidth - ValueWidth - 3 * 28;
    float top = FirstEntryTop;
    for (const auto& row : rows) {
        engine::Image* inset = AddImage(parts.Window, std::string(row.name) + "Row", "UI/PanelInset");
        inset->SetBorders({28, 28, 28, 28});
        inset->SetRaycastTarget(false);
        Pin(inset->Rect(), {0.5f, 1}, {0, -top - StatRowHeight / 2}, {PanelEntryWidth, StatRowHeight});
        engine::Text* caption =
            AddPanelLabel(&inset->Owner(), "Caption", row.tag, RowFontSize, PanelInk, engine::TextAnchor::MiddleLeft);
        Pin(caption->Rect(), {0, 0.5f}, {28 + CaptionWidth / 2, 0}, {CaptionWidth, StatRowHeight});
        engine::Text* value = AddLabel(&inset->Owner(), row.name, RowFontSize, PanelInk, engine::TextAnchor::MiddleRight);
        Pin(value->Rect(), {1, 0.5f}, {-28 - ValueWidth / 2, 0}, {ValueWidth, StatRowHeight});
        panel->*row.label = value;
        top += StatRowHeight + StatRowGap;
    }
    return panel;
}

// The window of a question: its text in an inset under the title and two answers side by side, the
// one that keeps things as they are on the left.
struct QuestionParts {
    PanelParts Panel;
    engine::Button* No = nullptr;
    engine::Button* Yes = nullptr;
};

QuestionParts AddQuestion(engine::GameObject* canvas, const std::string& name, const std::string& titleTag,
    const std::string& textTag, const std::string& noTag, const std::string& yesTag, float textHeight)
{
    const float height = FirstEntryTop + textHeight + 36 + PillButtonHeight + 48;
    QuestionParts question{AddPanel(canvas, name, height, titleTag)};
    engine::GameObject* window = question.Panel.Window;

    engine::Image* inset = AddImage(window, "Message", "UI/PanelInset");
    inset->SetBorders({28, 28, 28, 28});
    inset->SetRaycastTarget(false);
    Pin(inset->Rect(), {0.5f, 1}, {0, -FirstEntryTop - textHeight / 2}, {PanelEntryWidth, textHeight});
    engine::Text* text = AddPanelLabel(&inset->Owner(), "Text", textTag, 34, PanelInk);
    text->SetWrap(true);
    text->Rect().Stretch();
    text->Rect().SetSizeDelta({-48, -24});

    constexpr float Half = (PanelEntryWidth - 24) / 2;
    const float top = FirstEntryTop + textHeight + 36;
    engine::Button* buttons[2] = {};
    const struct {
        const char* name;
        const char* sprite;
        const std::string& tag;
        float x;
    } choices[] = {{"No", "UI/ButtonGrey", noTag, -(Half + 24) / 2}, {"Yes", "UI/ButtonRed", yesTag, (Half + 24) / 2}};
    for (int i = 0; i < 2; ++i) {
        engine::Image* face = AddImage(window, choices[i].name, choices[i].sprite);
        face->SetBorders({48, 48, 48, 52});
        Pin(face->Rect(), {0.5f, 1}, {choices[i].x, -top - PillButtonHeight / 2}, {Half, PillButtonHeight});
        engine::Text* label = AddPanelLabel(&face->Owner(), "Label", choices[i].tag, ButtonFontSize, White);
        Pin(label->Rect(), {0.5f, 0.5f}, {0, (PillButtonHeight - ButtonBody) / 2}, {Half - 2 * ButtonTextMargin, ButtonBody});
        buttons[i] = MakeButton(face);
    }
    question.No = buttons[0];
    question.Yes = buttons[1];
    return question;
}

QuitGamePopup* BuildQuitGamePopup(engine::GameObject* canvas)
{
    // Stay on the left, Quit on the right.
    const QuestionParts question = AddQuestion(canvas, "QuitGamePopup", "quit_title", "quit_text", "quit_no", "quit_yes", 150);
    auto* popup = question.Panel.Root->AddComponent<QuitGamePopup>();
    popup->PanelShow = question.Panel.Show;
    popup->CloseButtons = {question.Panel.Close, question.No};
    popup->Yes = question.Yes;
    return popup;
}

WithdrawConsentPopup* BuildWithdrawConsentPopup(engine::GameObject* canvas)
{
    const QuestionParts question = AddQuestion(canvas, "WithdrawConsentPopup", "withdraw_consent_title",
        "withdraw_consent_text", "button_cancel", "withdraw_consent_yes", 220);
    auto* popup = question.Panel.Root->AddComponent<WithdrawConsentPopup>();
    popup->PanelShow = question.Panel.Show;
    popup->CloseButtons = {question.Panel.Close, question.No};
    popup->Yes = question.Yes;
    return popup;
}

} // namespace

engine::GameObject* BuildPanels()
{
    engine::GameObject* root = AddOrientedCanvas("Panels", PanelsSortOrder);
    auto* layout = root->GetComponent<OrientationLayout>();

    root->AddComponent<BackButtonManager>();
    NewGamePopup* newGame = BuildNewGamePopup(root);
    WithdrawConsentPopup* withdraw = BuildWithdrawConsentPopup(root);
    SettingsPanel* settings = BuildSettingsPanel(root, newGame, withdraw);
    BuildQuitGamePopup(root);
    // Opened from the settings panel, drawn in front of it.
    settings->StatsPanel = BuildStatsPanel(root);
    settings->ThemesPanel = BuildThemesPanel(root, *layout);
    // The withdrawal popup is opened from the settings panel and drawn in front of it while that fades.
    withdraw->Owner().GetTransform().SetAsLastSibling();
    // After the quit popup, whose permanent back-key entry must lie under the bonus panel's.
    BuildDailyBonusPanel(root);
    // The new-game popup is opened from the settings panel and drawn in front of it while that fades.
    newGame->Owner().GetTransform().SetAsLastSibling();
    BuildResultScreen(root);
    BuildPopups(root);
    return root;
}

} // namespace klondike::scene
