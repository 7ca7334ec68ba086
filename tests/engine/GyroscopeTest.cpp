/*
 * Checks the gyroscope's answers with no sensor and with a simulated rate. The state is static and
 * shared between tests, so those that simulate a rate clear it with nullopt before they end.
 */
#include "engine/input/Gyroscope.h"

#include "support/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(GyroscopeTest, ADesktopHasNoneAndReadsNoTurn)
{
    // SDL has no sensor driver for desktop Linux: opening finds none and the rate stays zero.
    EXPECT_FALSE(Gyroscope::Open());
    EXPECT_FALSE(Gyroscope::IsAvailable());
    EXPECT_EQ(Gyroscope::RotationRate(), (Vec3{0, 0, 0}));
    EXPECT_EQ(Gyroscope::RotationRateUnbiased(), (Vec3{0, 0, 0}));
    Gyroscope::Close();
}

TEST(GyroscopeTest, ASimulatedOneReportsItsRate)
{
    Gyroscope::Simulate(Vec3{0.1f, -0.2f, 0.3f});
    EXPECT_TRUE(Gyroscope::IsAvailable());
    EXPECT_EQ(Gyroscope::RotationRate(), (Vec3{0.1f, -0.2f, 0.3f}));
    // Open was never called here, so availability follows the simulated rate alone.
    Gyroscope::Simulate(std::nullopt);
    EXPECT_FALSE(Gyroscope::IsAvailable());
    Gyroscope::Close();
}

TEST(GyroscopeTest, ASimulatedOneOpensAndOutlivesAClose)
{
    Gyroscope::Simulate(Vec3{0, 0.5f, 0});
    // Simulating makes a gyroscope available but does not open it; Open and Close change only the
    // open state.
    EXPECT_FALSE(Gyroscope::IsOpen());
    EXPECT_TRUE(Gyroscope::Open());
    EXPECT_TRUE(Gyroscope::IsOpen());
    Gyroscope::Close();
    EXPECT_FALSE(Gyroscope::IsOpen()) << "released";
    EXPECT_TRUE(Gyroscope::IsAvailable()) << "the stand-in stays for the next one who opens it";
    EXPECT_EQ(Gyroscope::RotationRate(), (Vec3{0, 0.5f, 0}));
    Gyroscope::Simulate(std::nullopt);
}
