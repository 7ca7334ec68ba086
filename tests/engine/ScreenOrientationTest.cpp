#include "engine/render/ScreenOrientation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ScreenOrientationTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ScreenOrientation::Reset(); }
    void TearDown() override { engine::ScreenOrientation::Reset(); }
};

// What the Android build relies on: the activity hears of every set as it is made, the empty one (a lock
// that keeps the display as it is) included, since SDL's hint alone applies only at the window's creation.
TEST_F(ScreenOrientationTest, TheApplierHearsOfEverySetAsItIsMade)
{
    std::vector<engine::PermittedOrientations> told;
    engine::ScreenOrientation::SetApplier([&told](const engine::PermittedOrientations& set) { told.push_back(set); });
    const engine::PermittedOrientations landscapeOnly{false, false, true, true};
    const engine::PermittedOrientations nothing{false, false, false, false};
    engine::ScreenOrientation::SetPermitted(landscapeOnly);
    engine::ScreenOrientation::SetPermitted(nothing);
    EXPECT_EQ(told, (std::vector<engine::PermittedOrientations>{landscapeOnly, nothing}));
    EXPECT_EQ(engine::ScreenOrientation::Permitted(), nothing);
}

TEST_F(ScreenOrientationTest, AResetOrAnEmptyApplierTellsNoOneAnyMore)
{
    int told = 0;
    const auto count = [&told](const engine::PermittedOrientations&) { ++told; };
    engine::ScreenOrientation::SetApplier(count);
    engine::ScreenOrientation::Reset();
    engine::ScreenOrientation::SetPermitted({});
    engine::ScreenOrientation::SetApplier(count);
    engine::ScreenOrientation::SetApplier(nullptr);
    engine::ScreenOrientation::SetPermitted({});
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(engine::ScreenOrientation::Permits(true));
}

} // namespace
