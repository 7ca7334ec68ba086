// The consent screen, the withdrawal popup, the debug menu and the tooltip in the real scenes, in this
// process, through the event system.
#include "support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "support/UiInput.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "round/Hud.h"
#include "scenes/GdprScene.h"
#include "screens/DebugMenu.h"
#include "screens/GDPR.h"
#include "screens/SettingsPanel.h"
#include "screens/WithdrawConsentPopup.h"
#include "ui/TextLinkHandler.h"
#include "ui/Tooltip.h"

#include "engine/core/AppServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using klondike::GameData;

class ConsentScreensTest : public testing_support::GameSceneFixture {
protected:
    void TearDown() override
    {
        engine::AppServices::SetUrlOpener({});
        engine::AppServices::SetDevelopmentBuild(false);
        GameSceneFixture::TearDown();
    }

    void StartConsentScreen()
    {
        klondike::scene::RegisterGdprScene();
        klondike::scene::RegisterGameScene();
        engine::SceneManager::LoadScene("Gdpr");
        engine::Lifecycle::EndFrame();
        RunFrames(2);
    }

    // Two taps at the button's middle, delivered in the same frame.
    static void DoubleTap(const engine::Button& button)
    {
        for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
            canvas->UpdateLayout();
        const engine::Vec2 centre = *button.Owner().GetComponent<engine::RectTransform>()->ScreenCenter();
        for (int tap = 0; tap < 2; ++tap) {
            engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, centre);
            engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, centre);
        }
        engine::FrameLoop::Step(0);
    }

    static size_t Lines(const std::vector<std::string>& lines, const std::string& part)
    {
        return static_cast<size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    static klondike::GDPR& Consent() { return *engine::SceneManager::FindObjectOfType<klondike::GDPR>(); }
    static std::string SceneName() { return engine::SceneManager::ActiveScene().Name(); }
};

TEST_F(ConsentScreensTest, AcceptActsOnceWhenTappedTwiceBeforeTheSceneSwitch)
{
    StartConsentScreen();
    RunFrames(30);
    ASSERT_EQ(SceneName(), "Gdpr") << "without consent the screen waits";
    testing_support::LogCapture log;
    DoubleTap(*Consent().Accept);
    EXPECT_EQ(Lines(log.infos, "opening the scene 'Game'"), 1u);
    EXPECT_EQ(SceneName(), "Game");
    EXPECT_TRUE(GameData::Consent());
}

TEST_F(ConsentScreensTest, WithConsentOnRecordTheScreenPassesOnWithItsButtonOff)
{
    GameData::SetConsent(true);
    klondike::scene::RegisterGdprScene();
    klondike::scene::RegisterGameScene();
    engine::SceneManager::LoadScene("Gdpr");
    engine::Lifecycle::EndFrame();
    engine::FrameLoop::Step(0); // the screen's first frame, at whose end the table replaces it
    EXPECT_EQ(SceneName(), "Game");
}

TEST_F(ConsentScreensTest, ThePrivacyLinkOpensOnlyAWebAddressOrTheShippedPage)
{
    const std::string shipped = klondike::FileAddress(engine::Resources::Root() / "privacy.html");
    const std::string config = klondike::FileAddress(engine::Resources::Root() / "GameConfig.json");
    const struct {
        std::string link;
        std::string opened; // empty: nothing
    } cases[] = {
        {"privacy.html", shipped},
        {"https://example.org/privacy", "https://example.org/privacy"},
        {"HTTP://example.org/privacy", "HTTP://example.org/privacy"},
        {"mailto:someone@example.org", ""}, // the system would open a mail program
        {config, ""},                       // a file of the game, but not the policy
        {"file:///etc/passwd", ""},
        {"missing.html", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        klondike::GameConfig settings;
        settings.PrivacyLink = c.link;
        EXPECT_EQ(klondike::GDPR::PolicyAddress(settings).value_or(""), c.opened);
    }
}

TEST_F(ConsentScreensTest, TappingTheLinkOpensThePolicyAndTappingElsewhereOpensNothing)
{
    std::vector<std::string> opened;
    engine::AppServices::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    StartConsentScreen();
    engine::Text& terms = *Consent().Links->Owner().GetComponent<engine::Text>();
    for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
        canvas->UpdateLayout();
    const engine::Vec2 link = *terms.LinkScreenCenter("privacy");
    const engine::Vec2 elsewhere = *terms.Rect().ScreenCenter() - engine::Vec2{0, 60}; // the text's last line
    ASSERT_FALSE(terms.LinkAt(elsewhere));

    for (const engine::Vec2 point : {elsewhere, link}) {
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, point);
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, point);
        engine::FrameLoop::Step(0);
    }
    EXPECT_EQ(opened, std::vector<std::string>{klondike::FileAddress(engine::Resources::Root() / "privacy.html")});
    EXPECT_EQ(SceneName(), "Gdpr");
    EXPECT_FALSE(GameData::Consent());
}

TEST_F(ConsentScreensTest, WithdrawingActsOnceAndClosingKeepsTheConsent)
{
    GameData::SetConsent(true);
    StartGame();
    auto* popup = engine::SceneManager::FindObjectOfType<klondike::WithdrawConsentPopup>(true);
    ASSERT_NE(popup, nullptr);

    popup->Show();
    RunFrames(30);
    testing_support::TapButton(*popup->CloseButtons.front());
    RunFrames(30);
    testing_support::PressBackKey(); // with the popup closed the back key reaches the quit popup
    RunFrames(30);
    EXPECT_TRUE(GameData::Consent());

    popup->Show();
    RunFrames(30);
    testing_support::PressBackKey();
    RunFrames(30);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(GameData::Consent());

    klondike::scene::RegisterGdprScene();
    popup->Show();
    RunFrames(30);
    testing_support::LogCapture log;
    DoubleTap(*popup->Yes);
    EXPECT_EQ(Lines(log.infos, "opening the scene 'Gdpr'"), 1u);
    EXPECT_FALSE(GameData::Consent());
    EXPECT_EQ(SceneName(), "Gdpr");
}

TEST_F(ConsentScreensTest, TheDebugMenuIsHiddenAndInertOutsideDevelopmentBuilds)
{
    StartGame();
    auto* menu = engine::SceneManager::FindObjectOfType<klondike::DebugMenu>(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->Content->ActiveSelf());
    menu->AddCoins->OnClick.Raise(); // were it reached, nothing is bound to it
    menu->FinishGame->OnClick.Raise();
    EXPECT_EQ(GameData::Coins(), 0);
    EXPECT_FALSE(round().IsGameFinished());
}

TEST_F(ConsentScreensTest, TheDebugMenusCoinsStopAtTheLargestBalance)
{
    engine::AppServices::SetDevelopmentBuild(true);
    StartGame();
    auto* menu = engine::SceneManager::FindObjectOfType<klondike::DebugMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->Content->ActiveSelf());
    constexpr int32_t Most = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t before;
        int32_t after;
    } cases[] = {{0, 1000}, {1000, 2000}, {Most - 1000, Most}, {Most - 999, Most}, {Most, Most}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        GameData::SetCoins(c.before);
        testing_support::TapButton(*menu->AddCoins);
        EXPECT_EQ(GameData::Coins(), c.after);
    }

    menu->SettingsPanel->Show();
    RunFrames(30);
    testing_support::TapButton(*menu->FinishGame);
    RunFrames(30);
    EXPECT_TRUE(round().IsGameFinished());
    EXPECT_FALSE(menu->SettingsPanel->IsOpen());
}

class TooltipTest : public testing_support::GameSceneFixture {
protected:
    static klondike::Tooltip& Tip() { return *klondike::Tooltip::Instance(); }
    static engine::Vec2 CanvasSize() { return Tip().CurtainsButton->Owner().GetComponent<engine::RectTransform>()->Size(); }
    // The box's corners in canvas units: bottom-left and top-right.
    static std::pair<engine::Vec2, engine::Vec2> Box()
    {
        const engine::RectTransform& panel = *Tip().Panel;
        const engine::Vec2 size = panel.Size();
        const engine::Vec2 corner = panel.AnchoredPosition() - engine::Vec2{size.x * panel.Pivot().x, 0};
        return {corner, corner + size};
    }
};

TEST_F(TooltipTest, TheBoxFitsTheNewTextAndStaysInsideTheCanvas)
{
    StartGame();
    Tip().Show("x", engine::Vec2{100, 100}, true);
    const engine::Vec2 canvas = CanvasSize();
    EXPECT_NEAR(canvas.x, 1080, 0.01f); // the canvas's width in portrait
    const float shortWidth = Tip().Panel->Size().x;
    // Shown again with a longer text at the right edge: the box takes the new text's width, and is moved
    // left by its overflow so its right edge touches the canvas's.
    Tip().Show("Long big tooltip text!", engine::Vec2{static_cast<float>(Width()) - 10, 300}, true);
    const float longWidth = Tip().Panel->Size().x;
    EXPECT_GT(longWidth, shortWidth + 100);
    EXPECT_NEAR(longWidth - Tip().Padding.x, Tip().Text->PreferredSize().x, 2);
    EXPECT_NEAR(Box().second.x, canvas.x, 0.01f);

    // Near the top: moved down so its top touches the canvas's top; to the left of a point near the left
    // edge: pushed right so it starts at the canvas's left edge.
    Tip().Show("Long big tooltip text!", engine::Vec2{20, static_cast<float>(Height()) - 5}, false);
    EXPECT_NEAR(Box().second.y, canvas.y, 0.01f);
    EXPECT_NEAR(Box().first.x, 0, 0.01f);
    EXPECT_TRUE(Tip().IsShown());
    Tip().Hide();
    EXPECT_FALSE(Tip().IsShown());
}

TEST_F(TooltipTest, PointingAtARectangleFindsItsCornerThroughItsOwnCanvas)
{
    StartGame();
    klondike::Hud& hud = *engine::SceneManager::FindObjectOfType<klondike::Hud>();
    const auto toCanvas = [&](engine::Vec2 pixels) {
        const engine::Vec2 canvas = CanvasSize();
        return engine::Vec2{pixels.x * canvas.x / static_cast<float>(Width()), pixels.y * canvas.y / static_cast<float>(Height())};
    };
    // The HUD's left button with the box to its right, its right button with the box to its left: each
    // has room on its side, so the box's bottom corner is at the button's top corner.
    const struct {
        engine::Button* button;
        bool rightSide;
    } cases[] = {{hud.Settings.Get(), true}, {hud.Undo.Get(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->Owner().Name());
        const engine::RectTransform& rect = *c.button->Owner().GetComponent<engine::RectTransform>();
        Tip().Show("Long big tooltip text!", rect, c.rightSide);
        const engine::Vec2 corner = toCanvas((*rect.ScreenCorners())[c.rightSide ? 2 : 3]);
        EXPECT_NEAR(Tip().Panel->AnchoredPosition().x, corner.x, 0.5f);
        EXPECT_NEAR(Tip().Panel->AnchoredPosition().y, corner.y, 0.5f);
    }
}

} // namespace
