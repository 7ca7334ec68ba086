#include "logic/CommonHelper.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using klondike::CommonHelper;

TEST(CommonHelperTest, TimeTextShowsMinutesAndSecondsOfTheRoundedTimeAndItsHoursFromAnHourOn)
{
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "00:00"},
        {0.4f, "00:00"},
        {59.4f, "00:59"},
        {59.9996f, "01:00"}, // rounded to the millisecond before the fraction is dropped
        {65.4f, "01:05"},
        {600.0f, "10:00"},
        {3599.0f, "59:59"},
        {3599.9996f, "1:00:00"},
        {3600.0f, "1:00:00"},
        {3725.0f, "1:02:05"},
        {36125.0f, "10:02:05"},
        {90000.0f, "25:00:00"}, // the hours go on past a day
        {-65.0f, "-01:-05"},
        {-3725.0f, "-1:-02:-05"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"},
        {std::numeric_limits<float>::infinity(), "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CommonHelper::ToTimeText(c.seconds), c.text);
    }
    // A time far beyond any round still gives whole hours and two-digit components, without overflow:
    // about 9.45e34 hours.
    const std::string huge = CommonHelper::ToTimeText(std::numeric_limits<float>::max());
    ASSERT_EQ(huge.size(), 35u + 6u) << huge;
    EXPECT_EQ(huge.substr(0, 3), "945") << huge;
    EXPECT_EQ(huge.find_first_not_of("0123456789"), 35u) << huge;
    EXPECT_EQ(huge[35], ':');
    EXPECT_EQ(huge[38], ':');
}

TEST(CommonHelperTest, ShuffleSwapsEachPositionWithOneDrawnFromTheWholeList)
{
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);

    // The same draws, made by hand: index i swaps with a uniform index of the whole list.
    engine::Random::Seed(77);
    std::vector<int> expected = list;
    for (int i = 0; i < 10; ++i)
        std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(engine::Random::Range(0, 10))]);

    engine::Random::Seed(77);
    CommonHelper::Shuffle(list);
    EXPECT_EQ(list, expected);
}

TEST(CommonHelperTest, ShuffleOfTinyListsChangesNothing)
{
    std::vector<int> empty;
    CommonHelper::Shuffle(empty);
    EXPECT_TRUE(empty.empty());

    std::vector<std::string> one = {"only"};
    for (int i = 0; i < 20; ++i)
        CommonHelper::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(CommonHelperTest, ShuffleKeepsEveryElementAndMovesThem)
{
    engine::Random::Seed(5);
    std::vector<int> list(52);
    std::iota(list.begin(), list.end(), 0);
    const std::vector<int> sorted = list;
    CommonHelper::Shuffle(list);
    EXPECT_NE(list, sorted);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, sorted);
}

TEST(CommonHelperTest, GetRandomOfAnEmptyListIsTheDefault)
{
    EXPECT_EQ(CommonHelper::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(CommonHelper::GetRandom(std::vector<std::optional<int>>{}), std::nullopt);
    EXPECT_EQ(CommonHelper::GetRandom(std::vector<std::string>{}), "");
}

TEST(CommonHelperTest, GetRandomPicksEveryElementAboutEquallyOften)
{
    engine::Random::Seed(11);
    const std::vector<char> list = {'a', 'b', 'c', 'd'};
    std::map<char, int> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[CommonHelper::GetRandom(list)];
    ASSERT_EQ(counts.size(), 4u);
    for (const auto& [element, count] : counts) {
        SCOPED_TRACE(element);
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}
