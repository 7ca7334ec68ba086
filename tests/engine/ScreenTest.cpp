#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override { Screen::SetSize(540, 960); }
};

TEST_F(ScreenTest, WindowPointsBecomePixelsFromTheBottomLeft)
{
    Screen::SetSize(1080, 1920, 2); // a high-DPI display: a point is two pixels
    const Vec2 pixels = Screen::WindowPointToPixels({10, 20});
    EXPECT_FLOAT_EQ(pixels.x, 20);
    EXPECT_FLOAT_EQ(pixels.y, 1880);
    const Vec2 back = Screen::PixelsToWindowPoint(pixels);
    EXPECT_FLOAT_EQ(back.x, 10);
    EXPECT_FLOAT_EQ(back.y, 20);
    EXPECT_FLOAT_EQ(Screen::PixelsPerPoint(), 2);
}

TEST_F(ScreenTest, ResizeIsRaisedOncePerChangeWithTheNewSize)
{
    Screen::SetSize(100, 200);
    std::vector<std::pair<int, int>> sizes;
    const EventToken token = Screen::OnResize().Subscribe([&](int w, int h) { sizes.emplace_back(w, h); });
    Screen::SetSize(100, 200, 2);
    EXPECT_TRUE(sizes.empty()) << "the same size is no change";
    Screen::SetSize(300, 200);
    Screen::SetSize(300, 400);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{300, 200}, {300, 400}}));
    Screen::OnResize().Unsubscribe(token);
    Screen::SetSize(500, 400);
    EXPECT_EQ(sizes.size(), 2u);
    EXPECT_EQ(Screen::Width(), 500);
    EXPECT_EQ(Screen::Height(), 400);
}

} // namespace
