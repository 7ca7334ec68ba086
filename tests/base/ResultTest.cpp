/*
 * Checks that a Result holds either a value or a Failure with a message, and that taking the value
 * of a failure throws std::logic_error. Half supplies both outcomes for most tests. The last test
 * covers the IsOk matcher and the printed form that appear in messages of failing tests.
 */
#include "engine/base/Result.h"

#include "support/ResultChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using engine::Failure;
using engine::Result;
using testing_support::IsOk;

namespace {

// Both returns convert implicitly into the Result. Negative odd numbers fail too, since -3 % 2 is
// -1 and not 0.
Result<int> Half(int number)
{
    if (number % 2 != 0)
        return Failure(std::to_string(number) + " is odd");
    return number / 2;
}

} // namespace

TEST(ResultTest, AValueIsOkAndHasNoError)
{
    const Result<int> half = Half(8);
    EXPECT_TRUE(half.ok());
    EXPECT_TRUE(half);
    EXPECT_EQ(half.value(), 4);
    EXPECT_EQ(*half, 4);
    EXPECT_EQ(half.error(), "");
}

TEST(ResultTest, AFailureCarriesItsMessageAndRefusesItsValue)
{
    const Result<int> half = Half(7);
    EXPECT_FALSE(half.ok());
    EXPECT_FALSE(half);
    EXPECT_EQ(half.error(), "7 is odd");
    // Caught by hand instead of with EXPECT_THROW because the exception's message must also carry
    // the original error.
    try {
        (void)half.value();
        ADD_FAILURE() << "value() of a failure returned";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("7 is odd"));
    }
    EXPECT_THROW((void)*half, std::logic_error);
}

TEST(ResultTest, AStringValueIsNotTakenForAnError)
{
    const Result<std::string> value = std::string("the text");
    // Failure is a type of its own, so the same text can be a value or an error even when the
    // value type is a string.
    const Result<std::string> failure = Failure("the text");
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(value.value(), "the text");
    EXPECT_EQ(value.error(), "");
    EXPECT_FALSE(failure.ok());
    EXPECT_EQ(failure.error(), "the text");
    EXPECT_THROW((void)failure->size(), std::logic_error);
}

TEST(ResultTest, AMoveOnlyValueMovesOut)
{
    Result<std::unique_ptr<int>> made = std::make_unique<int>(5);
    ASSERT_TRUE(made);
    // A unique_ptr cannot be copied, so the Result itself is moved from to hand its value out.
    std::unique_ptr<int> taken = std::move(made).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
}

TEST(ResultTest, EqualsAValueOnlyWhenItHoldsThatValue)
{
    EXPECT_TRUE(Half(8) == 4);
    EXPECT_TRUE(4 == Half(8));
    EXPECT_FALSE(Half(8) == 3);
    EXPECT_FALSE(Half(7) == 3); // 7 / 2 would give 3, but there is no value
}

TEST(ResultTest, ACheckPassesByDefaultOrFailsWithItsMessage)
{
    // Result<void> has no value to carry: default construction means success, and value() only
    // throws or returns.
    const Result<void> passed;
    EXPECT_TRUE(passed.ok());
    EXPECT_EQ(passed.error(), "");
    EXPECT_NO_THROW(passed.value());

    const Result<void> failed = Failure("the stock is empty");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error(), "the stock is empty");
    EXPECT_THROW(failed.value(), std::logic_error);
}

TEST(ResultTest, TheMatcherAndThePrinterNameTheError)
{
    EXPECT_THAT(Result<void>(), IsOk());
    EXPECT_THAT(Half(8), IsOk());
    EXPECT_THAT(Half(7), testing::Not(IsOk()));

    // The listener collects the matcher's explanation, the part a failed EXPECT_THAT adds after
    // the actual value.
    testing::StringMatchResultListener listener;
    EXPECT_FALSE(testing::ExplainMatchResult(IsOk(), Half(7), &listener));
    EXPECT_EQ(listener.str(), "fails with \"7 is odd\"");
    EXPECT_EQ(testing::PrintToString(Half(7)), "failure \"7 is odd\"");
    EXPECT_EQ(testing::PrintToString(Half(8)), "ok 4");
    EXPECT_EQ(testing::PrintToString(Result<void>()), "ok");
}
