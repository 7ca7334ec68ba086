/*
 * Checks that a shake tilts the button both ways, ends by itself, starts over when asked again and
 * leaves the button upright even if it is hidden midway.
 */
#include "ui/ButtonShake.h"

#include "support/FixedFrames.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::GameObject;
using klondike::ButtonShake;

namespace {

class ButtonShakeTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.01f;

    void SetUp() override
    {
        shake = GameObject::Create("Undo")->AddComponent<ButtonShake>();
        frames.Run();
    }

    float Angle() const { return shake->GetTransform().LocalRotation(); }

    testing_support::FixedFrames frames{Step};
    ButtonShake* shake = nullptr;
};

} // namespace

TEST_F(ButtonShakeTest, TiltsToBothSidesForFiveUnitsAndEndsUpright)
{
    shake->Shake();
    EXPECT_TRUE(shake->IsShaking());
    float lowest = 0;
    float highest = 0;
    int framesShaking = 0;
    // The limit of 100 frames turns a shake that never ends into a failure instead of a hang.
    while (shake->IsShaking() && framesShaking < 100) {
        frames.Run();
        ++framesShaking;
        lowest = std::min(lowest, Angle());
        highest = std::max(highest, Angle());
    }
    // Rounded because the float division may fall just short: a ShakeTime of 0.06 gives 5 * 0.06 /
    // 0.01 = 30 frames.
    EXPECT_EQ(framesShaking, static_cast<int>(std::lround(5 * shake->ShakeTime / Step)));
    EXPECT_NEAR(lowest, -shake->ShakeAngle, 1e-3f);
    EXPECT_NEAR(highest, shake->ShakeAngle, 1e-3f);
    EXPECT_EQ(Angle(), 0);
}

TEST_F(ButtonShakeTest, APressDuringTheShakeStartsItAgain)
{
    shake->Shake();
    frames.Run(20);
    ASSERT_TRUE(shake->IsShaking());
    shake->Shake();
    frames.Run(20);
    EXPECT_TRUE(shake->IsShaking()); // 40 frames in, past the first shake's end at 30
    frames.Run(10);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(Angle(), 0);
}

TEST_F(ButtonShakeTest, AButtonHiddenWhileItShakesComesBackUpright)
{
    shake->Shake();
    frames.Run(2);
    // Without a tilt at this point, the upright angle after hiding would prove nothing.
    ASSERT_NE(Angle(), 0);
    shake->Owner().SetActive(false);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(Angle(), 0);
    shake->Owner().SetActive(true);
    frames.Run(40);
    EXPECT_EQ(Angle(), 0);
}
