/*
 * Holds the compat float conversions against std::to_chars and std::from_chars of the same build,
 * so expected results are computed, not written down. Writing is compared as text, over chosen
 * values and then random bit patterns. Reading is compared by error code, by characters consumed
 * and by value. The library therefore needs the floating-point overloads itself.
 */
#include "engine/base/compat/CharConv.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace {

std::string LibraryForm(float value)
{
    // to_chars writes no terminator, so the text ends at result.ptr; 64 characters are more than
    // the shortest form of a float needs.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string CompatForm(float value)
{
    std::array<char, 64> buffer{};
    const auto result = engine::compat::ToChars(buffer.data(), buffer.data() + buffer.size(), value);
    // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void.
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer.data(), result.ptr);
}

// The stored records must read the same from either build, so the stand-in writes exactly what the
// standard library writes.
TEST(CharConvTest, WritesTheStandardShortestForm)
{
    // Covers the signed zero, the limits of float and both sides of the change of notation: 100000
    // is written "1e+05" because that is shorter, while 123456 stays in plain digits.
    const float cases[] = {0.0f, -0.0f, 1.0f, 42.5f, 0.1f, 1e-5f, 0.0001f, 0.001f, 100000.0f, 123456.0f, 1234567.0f,
        1e7f, 12000000.0f, 90282311680.0f, 3.4028235e38f, 1.17549435e-38f, 1.4e-45f, 16777216.0f, 0.3f, 2.5e-3f, -7.25f, 9.999999e-5f};
    for (float value : cases) {
        SCOPED_TRACE(LibraryForm(value));
        EXPECT_EQ(CompatForm(value), LibraryForm(value));
    }
}

TEST(CharConvTest, WritesTheStandardFormOfRandomFloats)
{
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 bits(7);
    for (int i = 0; i < 20000; ++i) {
        // Taking the 32 bits as they come reaches tiny, huge and negative values alike.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
        if (!std::isfinite(value))
            continue;
        SCOPED_TRACE(LibraryForm(value));
        ASSERT_EQ(CompatForm(value), LibraryForm(value));
    }
}

TEST(CharConvTest, ReportsATooSmallBuffer)
{
    // "0.125" needs five characters and only three are there.
    std::array<char, 3> buffer{};
    EXPECT_EQ(engine::compat::ToChars(buffer.data(), buffer.data() + buffer.size(), 0.125f).ec, std::errc::value_too_large);
}

TEST(CharConvTest, ReadsAsTheLibraryReads)
{
    // Mixes full, partial and refused numbers. "1e+" gives 1 and stops before the e, "0x10" gives
    // 0 and stops at the x, and "+1" and " 1" are refused.
    const std::string_view cases[] = {"0", "42.5", "-0.1", "1e-05", "1E5", "3.", ".5", "7e", "1e+", "12abc", "+1", " 1",
        "", "-", ".", "e5", "inf", "-Infinity", "nan", "1e999", "1e-999", "0x10", "2.5e-3x"};
    for (std::string_view text : cases) {
        SCOPED_TRACE(std::string(text));
        const char* first = text.data();
        const char* last = text.data() + text.size();
        double library = -1;
        double compat = -1;
        const auto expected = std::from_chars(first, last, library);
        const auto actual = engine::compat::FromChars(first, last, compat);
        EXPECT_EQ(actual.ec, expected.ec);
        EXPECT_EQ(actual.ptr - first, expected.ptr - first);
        // NaN is left out because it never equals itself.
        if (expected.ec == std::errc() && !std::isnan(library)) {
            EXPECT_EQ(compat, library);
        }
        float libraryFloat = -1;
        float compatFloat = -1;
        EXPECT_EQ(engine::compat::FromChars(first, last, compatFloat).ec, std::from_chars(first, last, libraryFloat).ec);
        if (expected.ec == std::errc() && !std::isnan(libraryFloat)) {
            EXPECT_EQ(compatFloat, libraryFloat);
        }
    }
}

} // namespace
