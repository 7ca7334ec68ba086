// The menu and its popups as they are built, in every language and on every window shape from 1 : 3 to
// 4 : 1: each window lies on the screen, and every label's text fits its box.
#include "support/GameSceneFixture.h"

#include "screens/NewGamePopup.h"
#include "screens/QuitGamePopup.h"
#include "screens/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

using testing_support::LanguageScreenName;

constexpr int MotionFrames = 20;
constexpr float Tolerance = 0.5f; // UI units, as much as glyph advances round by

class PanelsLayoutTest : public testing_support::LanguageScreenFixture {
protected:

    void SetUp() override
    {
        LanguageScreenFixture::SetUp();
        StartGame();
        RunUntilIdle();
    }

    // Shows one panel, lets its motion end and checks it.
    void Check(const std::string& name, const std::function<void()>& show, const std::function<void()>& hide)
    {
        SCOPED_TRACE(name);
        show();
        RunFrames(MotionFrames);
        for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
            canvas->UpdateLayout();
        engine::GameObject* panels = engine::SceneManager::ActiveScene().FindRoot("Panels");
        ASSERT_TRUE(panels);
        engine::GameObject* root = panels->FindChild(name + "/Content/Window");
        ASSERT_TRUE(root);

        const auto corners = root->GetComponent<engine::RectTransform>()->ScreenCorners();
        ASSERT_TRUE(corners);
        for (const engine::Vec2 corner : *corners) {
            EXPECT_GE(corner.x, -Tolerance);
            EXPECT_LE(corner.x, static_cast<float>(Width()) + Tolerance);
            EXPECT_GE(corner.y, -Tolerance);
            EXPECT_LE(corner.y, static_cast<float>(Height()) + Tolerance);
        }
        for (engine::Text* label : root->GetComponentsInChildren<engine::Text>()) {
            ASSERT_FALSE(label->GetText().empty()) << label->Owner().Name();
            const engine::Vec2 needed = label->PreferredSize();
            const engine::Vec2 room = label->Rect().Size();
            EXPECT_LE(needed.x, room.x + Tolerance) << label->GetText();
            EXPECT_LE(needed.y, room.y + Tolerance) << label->GetText();
        }
        hide();
        RunFrames(MotionFrames);
    }
};

TEST_P(PanelsLayoutTest, EachWindowLiesOnTheScreenAndItsTextsFitTheirBoxes)
{
    auto* settings = engine::SceneManager::FindObjectOfType<klondike::SettingsPanel>(true);
    auto* newGame = engine::SceneManager::FindObjectOfType<klondike::NewGamePopup>(true);
    auto* quit = engine::SceneManager::FindObjectOfType<klondike::QuitGamePopup>(true);
    ASSERT_TRUE(settings && newGame && quit);
    Check("SettingsPanel", [&] { settings->Show(); }, [&] { settings->Hide(); });
    Check("NewGamePopup", [&] { newGame->Show(); }, [&] { newGame->Hide(); });
    Check("QuitGamePopup", [&] { quit->Show(); }, [&] { quit->Hide(); });
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelsLayoutTest,
    testing::Combine(testing::Values("en", "de", "ru"), testing::ValuesIn(testing_support::WindowShapes())),
    LanguageScreenName);

} // namespace
