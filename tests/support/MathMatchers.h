#pragma once

// gMock matchers for the engine's small value types:
//
//     EXPECT_THAT(anchor->Position(), IsNear(Vec3{4.2f, 8.2f, 0}, 1e-4)) << "the stock's place";
//
// IsNear holds when every component lies within the tolerance of the expected one, as EXPECT_NEAR
// compares one number; a failure names the first component that is off.

#include "support/MathPrinters.h"

#include "engine/core/Math.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <ostream>

namespace testing_support {

inline std::array<float, 2> Components(engine::Vec2 v) { return {v.x, v.y}; }
inline std::array<float, 3> Components(engine::Vec3 v) { return {v.x, v.y, v.z}; }

template <class Value>
class NearMatcher {
public:
    using is_gtest_matcher = void;

    NearMatcher(Value expectedValue, double toleranceValue) : expected(expectedValue), tolerance(toleranceValue) {}

    bool MatchAndExplain(const Value& actual, std::ostream* why) const
    {
        static constexpr const char* Names[] = {"x", "y", "z"};
        const auto got = Components(actual);
        const auto want = Components(expected);
        for (size_t i = 0; i < got.size(); ++i) {
            const double off = std::fabs(static_cast<double>(got[i]) - static_cast<double>(want[i]));
            if (!(off <= tolerance)) {
                if (why)
                    *why << Names[i] << " is off by " << off;
                return false;
            }
        }
        return true;
    }
    void DescribeTo(std::ostream* out) const { Describe(out, "is"); }
    void DescribeNegationTo(std::ostream* out) const { Describe(out, "is not"); }

private:
    void Describe(std::ostream* out, const char* verb) const
    {
        *out << verb << " within " << tolerance << " of " << ::testing::PrintToString(expected);
    }

    Value expected;
    double tolerance;
};

template <class Value>
NearMatcher<Value> IsNear(Value expected, double tolerance)
{
    return NearMatcher<Value>(expected, tolerance);
}

} // namespace testing_support
