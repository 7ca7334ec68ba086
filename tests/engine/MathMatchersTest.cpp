/*
 * Checks the IsNear matcher for vectors in three respects: what it accepts, which component it
 * blames for a mismatch, and how it words its expectation. Explain runs the matcher by hand so
 * that a mismatch gives text to compare instead of a failed test.
 */
#include "support/MathMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

using engine::Vec2;
using engine::Vec3;
using testing_support::IsNear;

namespace {

// The explanation IsNear gives for `actual`, empty when it matches.
template <class Value>
std::string Explain(Value actual, Value expected, double tolerance)
{
    testing::StringMatchResultListener listener;
    if (testing::ExplainMatchResult(IsNear(expected, tolerance), actual, &listener))
        return "";
    return listener.str();
}

} // namespace

TEST(MathMatchersTest, IsNearHoldsWithinTheToleranceOnEveryComponent)
{
    EXPECT_THAT((Vec3{1.00009f, 2, -0.00009f}), IsNear(Vec3{1, 2, 0}, 1e-4));
    EXPECT_THAT((Vec2{279.9995f, 500.0005f}), IsNear(Vec2{280, 500}, 1e-3));
    // A tolerance of 0 still accepts equal values, so the bound itself counts as near.
    EXPECT_THAT((Vec3{1, 2, 3}), IsNear(Vec3{1, 2, 3}, 0));
}

TEST(MathMatchersTest, IsNearNamesTheFirstComponentThatIsOff)
{
    struct Case {
        Vec3 actual;
        const char* why;
    };
    // The fourth case is off in y and z, and only y may be named. Comparisons with NaN are false,
    // so the last case makes sure that NaN is not taken for near.
    const Case cases[] = {
        {{1.0002f, 2, 0}, "x is off by"},
        {{1, 1.9998f, 0}, "y is off by"},
        {{1, 2, 0.0002f}, "z is off by"},
        {{1, 2.5f, 0.5f}, "y is off by 0.5"},
        {{std::numeric_limits<float>::quiet_NaN(), 2, 0}, "x is off by nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THAT(Explain(c.actual, Vec3{1, 2, 0}, 1e-4), testing::StartsWith(c.why));
    }
    // Only the 11 characters up to the number are compared, since 500.01 has no exact float and
    // its printed difference would not be a round 0.01.
    EXPECT_EQ(Explain(Vec2{280, 500.01f}, Vec2{280, 500}, 1e-3).substr(0, 11), "y is off by");
}

TEST(MathMatchersTest, IsNearDescribesTheExpectedValue)
{
    EXPECT_EQ(testing::DescribeMatcher<Vec2>(IsNear(Vec2{10, 390}, 0.5)), "is within 0.5 of (10, 390)");
    // The true asks for the negated description.
    EXPECT_EQ(testing::DescribeMatcher<Vec2>(IsNear(Vec2{10, 390}, 0.5), true), "is not within 0.5 of (10, 390)");
}
