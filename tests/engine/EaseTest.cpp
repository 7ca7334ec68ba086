#include "engine/core/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

struct Point {
    Ease ease;
    float t;
    float value;
};

std::string Name(Ease ease)
{
    switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::OutQuad: return "OutQuad";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    }
    return "?";
}

constexpr Ease AllEases[] = {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InOutBack, Ease::OutCubic, Ease::InOutCubic};

} // namespace

TEST(EaseTest, CurvesHaveTheirValuesAtSamplePoints)
{
    // Values worked out by hand from the curves' formulas (back overshoot s = 1.70158, in-out s × 1.525).
    const Point points[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Linear, 0.8f, 0.8f},
        {Ease::OutQuad, 0.5f, 0.75f},     // 1 - (1 - t)^2
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutCubic, 0.5f, 0.875f},   // 1 - (1 - t)^3
        {Ease::OutCubic, 0.25f, 0.578125f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, // 4 t^3 below the middle
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutBack, 0.5f, 1.0876975f}, // 1 + (s + 1)(t - 1)^3 + s (t - 1)^2: past the end
        {Ease::OutBack, 0.25f, 0.8174097f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, // dips below the start
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBack, 0.75f, 1.0996818f},  // and goes past the end
    };
    for (const Point& p : points) {
        SCOPED_TRACE(Name(p.ease) + " at " + std::to_string(p.t));
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.value, 1e-5f);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput)
{
    for (Ease ease : AllEases) {
        SCOPED_TRACE(Name(ease));
        EXPECT_EQ(Evaluate(ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 2), 1.0f);
    }
}

TEST(EaseTest, OnlyTheBackCurvesLeaveTheRangeAndByAboutTenPercent)
{
    for (Ease ease : AllEases) {
        SCOPED_TRACE(Name(ease));
        float low = 0, high = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float v = Evaluate(ease, i / 1000.0f);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        const bool back = ease == Ease::OutBack || ease == Ease::InOutBack;
        EXPECT_NEAR(high, back ? 1.1f : 1.0f, 0.005f);
        EXPECT_NEAR(low, ease == Ease::InOutBack ? -0.1f : 0.0f, 0.005f);
    }
}
