#include "support/DataSandbox.h"
#include "support/FixedFrames.h"

#include "data/GameData.h"
#include "table/OrientationManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOrientation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class OrientationManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ScreenOrientation::Reset(); }
    void TearDown() override { engine::ScreenOrientation::Reset(); }

    klondike::OrientationManager* Make(int width, int height)
    {
        engine::Screen::SetSize(width, height);
        manager = engine::GameObject::Create("Orientation")->AddComponent<klondike::OrientationManager>();
        manager->OnOrientationChange.Subscribe([this] { seen.push_back(manager->IsPortrait()); });
        return manager;
    }

    testing_support::DataSandbox data;
    testing_support::FixedFrames frames;
    klondike::OrientationManager* manager = nullptr;
    std::vector<bool> seen; // IsPortrait as each raise found it
};

TEST_F(OrientationManagerTest, ASquareScreenIsLandscape)
{
    Make(1080, 1080);
    EXPECT_FALSE(manager->IsPortrait());
}

TEST_F(OrientationManagerTest, StartRaisesOnceAndATurnRaisesOnceWithTheNewOrientation)
{
    Make(1080, 1920);
    frames.Run(3);
    EXPECT_EQ(seen, std::vector<bool>{true});
    engine::Screen::SetSize(1920, 1080);
    frames.Run(3);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(OrientationManagerTest, AResizeThatKeepsTheOrientationAlsoRaises)
{
    Make(1080, 1920);
    frames.Run(1);
    engine::Screen::SetSize(1080, 2400);
    frames.Run(2);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(OrientationManagerTest, WithoutTheLockEveryOrientationButUpsideDownIsPermitted)
{
    Make(1080, 1920);
    frames.Run(1);
    const engine::PermittedOrientations permitted = engine::ScreenOrientation::Permitted();
    EXPECT_TRUE(permitted.Portrait);
    EXPECT_TRUE(permitted.LandscapeLeft);
    EXPECT_TRUE(permitted.LandscapeRight);
    EXPECT_FALSE(permitted.PortraitUpsideDown);
}

TEST_F(OrientationManagerTest, TheLockHoldsTheOrientationTheScreenHasAndReleasesItAgain)
{
    Make(1920, 1080);
    frames.Run(1);
    klondike::GameData::SetIsLockScreen(true);
    frames.Run(1);
    EXPECT_FALSE(engine::ScreenOrientation::Permits(true));
    EXPECT_TRUE(engine::ScreenOrientation::Permits(false));

    klondike::GameData::SetIsLockScreen(false);
    frames.Run(1);
    EXPECT_TRUE(engine::ScreenOrientation::Permits(true));
    EXPECT_FALSE(engine::ScreenOrientation::Permitted().PortraitUpsideDown);
}

TEST_F(OrientationManagerTest, AStoredLockIsAppliedInTheFirstFrame)
{
    klondike::GameData::SetIsLockScreen(true);
    Make(1080, 1920);
    frames.Run(1);
    EXPECT_TRUE(engine::ScreenOrientation::Permits(true));
    EXPECT_FALSE(engine::ScreenOrientation::Permits(false));
}

} // namespace
