#pragma once

// Window sizes for tests that run on several screens, and the table of shapes the game must lay itself
// out for: every shape from 1 : 3 to 4 : 1, upright and sideways.
//
//     INSTANTIATE_TEST_SUITE_P(Screens, MyTest, testing::ValuesIn(WindowShapes()), ScreenShapeName);

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// A window size in pixels.
struct ScreenShape {
    int width;
    int height;
};

// "1080x1920": the test name's suffix for a screen.
inline std::string ScreenShapeName(const ::testing::TestParamInfo<ScreenShape>& info)
{
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Phones held upright and sideways, tablets, foldables folded and open, and desktop windows, from the
// tallest shape the game supports to the widest.
inline const std::vector<ScreenShape>& WindowShapes()
{
    static const std::vector<ScreenShape> shapes{
        {600, 1800},  // 1 : 3, the tallest
        {904, 2316},  // a foldable's outer screen, about 1 : 2.6
        {1080, 2400}, // 9 : 20
        {720, 1600},  // the same on a small phone
        {1080, 1920}, // 9 : 16
        {540, 960},
        {1536, 2048}, // 3 : 4 tablet
        {1768, 2208}, // a foldable opened, about 4 : 5
        {1000, 1080}, // nearly square, upright
        {1000, 1000}, // square: landscape
        {2208, 1768}, // the opened foldable turned
        {2048, 1536}, // 4 : 3
        {1920, 1080}, // 16 : 9
        {2400, 1080}, // 20 : 9
        {2520, 1080}, // 21 : 9
        {3000, 1000}, // 3 : 1, a desktop window
        {2560, 720},  // 32 : 9
        {3600, 1000},
        {4000, 1000}, // 4 : 1, the widest
    };
    return shapes;
}

} // namespace testing_support
