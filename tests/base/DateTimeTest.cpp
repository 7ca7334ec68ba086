#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

DateTime Utc(int32_t y, int32_t mo, int32_t d, int32_t h = 0, int32_t mi = 0, int32_t s = 0, int32_t ms = 0)
{
    return DateTime::FromCivil(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// Puts the clock back on the system clock after each test.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystemClock(); }
};

} // namespace

TEST(DateTimeTest, CivilFieldsSurviveTheRoundTripThroughMilliseconds)
{
    struct Case {
        int32_t y, mo, d, h, mi, s, ms;
        int64_t unixMilliseconds;
        DayOfWeek dayOfWeek;
        int32_t dayOfYear;
    };
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2024, 2, 29, 23, 59, 59, 999, 1709251199999, DayOfWeek::Thursday, 60},
        {2024, 3, 5, 21, 15, 0, 0, 1709673300000, DayOfWeek::Tuesday, 65},
        {2000, 12, 31, 12, 0, 0, 0, 978264000000, DayOfWeek::Sunday, 366},
        {1969, 12, 31, 23, 59, 59, 500, -500, DayOfWeek::Wednesday, 365},
        {1900, 3, 1, 0, 0, 0, 0, -2203891200000, DayOfWeek::Thursday, 60}, // 1900 was no leap year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unixMilliseconds);
        const DateTime value = Utc(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(value.UnixMilliseconds(), c.unixMilliseconds);
        const DateTime back = DateTime::FromUnixMilliseconds(c.unixMilliseconds);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    }
}

TEST(DateTimeTest, InvalidFieldsAreRefused)
{
    EXPECT_THROW(DateTime::FromCivil(2023, 2, 29), std::invalid_argument);
    EXPECT_THROW(DateTime::FromCivil(2024, 13, 1), std::invalid_argument);
    EXPECT_THROW(DateTime::FromCivil(2024, 4, 31), std::invalid_argument);
    EXPECT_THROW(DateTime::FromCivil(2024, 1, 1, 24), std::invalid_argument);
    EXPECT_THROW(DateTime::FromCivil(0, 1, 1), std::invalid_argument);
    EXPECT_NO_THROW(DateTime::FromCivil(2000, 2, 29));
}

TEST(DateTimeTest, ArithmeticCrossesMonthsYearsAndLeapDays)
{
    EXPECT_EQ(Utc(2024, 2, 28).AddDays(1), Utc(2024, 2, 29));
    EXPECT_EQ(Utc(2023, 2, 28).AddDays(1), Utc(2023, 3, 1));
    EXPECT_EQ(Utc(2024, 12, 31, 23, 0).AddHours(2), Utc(2025, 1, 1, 1, 0));
    EXPECT_EQ(Utc(2024, 3, 1).AddDays(-1), Utc(2024, 2, 29));
    EXPECT_EQ(Utc(2024, 3, 5, 21, 15).AddMinutes(29).AddSeconds(30), Utc(2024, 3, 5, 21, 44, 30));
    EXPECT_EQ(Utc(2024, 3, 5, 21, 15, 10, 250).Date(), Utc(2024, 3, 5));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).Date(), Utc(1969, 12, 31));
    EXPECT_LT(Utc(2024, 3, 5), Utc(2024, 3, 5, 0, 0, 0, 1));
    EXPECT_EQ(DateTime::MillisecondsBetween(Utc(2024, 3, 5), Utc(2024, 3, 6)), DateTime::MillisecondsPerDay);
}

TEST(DateTimeTest, DaysBetweenCountsCalendarDaysNotWholeDaysElapsed)
{
    struct Case {
        DateTime from, to;
        int64_t days;
    };
    const Case cases[] = {
        {Utc(2024, 3, 5, 23, 50), Utc(2024, 3, 6, 0, 10), 1},  // twenty minutes, but the next day
        {Utc(2024, 3, 5, 0, 0), Utc(2024, 3, 5, 23, 59), 0},
        {Utc(2024, 3, 5, 12, 0), Utc(2024, 3, 7, 1, 0), 2},
        {Utc(2024, 3, 6), Utc(2024, 3, 5), -1},                // clock moved back
        {Utc(2024, 2, 28), Utc(2024, 3, 1), 2},                // over a leap day
        {Utc(2023, 12, 31, 23, 59), Utc(2024, 1, 1), 1},
        {DateTime::FromUnixMilliseconds(0), Utc(2024, 3, 5), 19787}, // "never collected" against today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " to " + c.to.ToString());
        EXPECT_EQ(DateTime::DaysBetween(c.from, c.to), c.days);
    }
}

TEST(DateTimeTest, Iso8601TextAndBack)
{
    EXPECT_EQ(Utc(2024, 3, 5, 21, 15, 7, 42).ToIso8601(), "2024-03-05T21:15:07.042Z");
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 5, 9, 5, 0, 0, DateTimeKind::Local).ToIso8601(), "2024-03-05T09:05:00.000");
    EXPECT_EQ(Utc(2024, 3, 5, 9, 5, 1).ToString(), "2024-03-05 09:05:01");

    struct Case {
        const char* text;
        DateTime value;
        DateTimeKind kind;
    };
    const Case cases[] = {
        {"2024-03-05T21:15:07.042Z", Utc(2024, 3, 5, 21, 15, 7, 42), DateTimeKind::Utc},
        {"2024-03-05T21:15:07Z", Utc(2024, 3, 5, 21, 15, 7), DateTimeKind::Utc},
        {"2024-03-05T23:15:07+02:00", Utc(2024, 3, 5, 21, 15, 7), DateTimeKind::Utc},
        {"2024-03-05T20:45-0030", Utc(2024, 3, 5, 21, 15), DateTimeKind::Utc},
        {"2024-03-05 21:15:07.1234567", Utc(2024, 3, 5, 21, 15, 7, 123), DateTimeKind::Unspecified},
        {"2024-03-05", Utc(2024, 3, 5), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DateTime> parsed = DateTime::ParseIso8601(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.value);
        EXPECT_EQ(parsed->Kind(), c.kind);
    }
    for (const char* bad : {"", "2024-3-05", "2024-02-30", "2024-03-05T25:00", "2024-03-05T21:15:07Zjunk", "2024-03-05T21:15:07.",
             "2024-03-05T21:15+2", "yesterday"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DateTime::ParseIso8601(bad), std::nullopt);
    }
}

TEST_F(ClockTest, FixedClockStandsStillUntilAdvancedAndKeepsItsOffset)
{
    Clock::SetFixed(Utc(2024, 3, 5, 21, 15), 3 * 60);
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::UtcNow(), Utc(2024, 3, 5, 21, 15));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    const DateTime local = Clock::LocalNow();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Day(), 6) << "three hours ahead: already the next day";
    EXPECT_EQ(local.Hour(), 0);
    EXPECT_EQ(local.Minute(), 15);
    Clock::Advance(DateTime::MillisecondsPerDay + 1000);
    EXPECT_EQ(Clock::UtcNow(), Utc(2024, 3, 6, 21, 15, 1));
    EXPECT_EQ(Clock::ToUtc(Clock::LocalNow()), Clock::UtcNow());
    EXPECT_EQ(Clock::ToLocal(local), local) << "a local value stays as it is";
    EXPECT_EQ(Clock::ToUtc(DateTime::FromCivil(2024, 3, 6, 2, 0)), Utc(2024, 3, 5, 23, 0)) << "unspecified is read as local";
}

TEST_F(ClockTest, SystemClockFollowsTheRealTimeAndConvertsBothWays)
{
    using namespace std::chrono;
    const int64_t before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const DateTime now = Clock::UtcNow();
    const int64_t after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_GE(now.UnixMilliseconds(), before);
    EXPECT_LE(now.UnixMilliseconds(), after);
    // Midday values are far from any daylight-saving change, so both conversions meet again.
    const DateTime noon = Utc(2024, 7, 1, 12, 0, 0, 250);
    EXPECT_EQ(Clock::ToUtc(Clock::ToLocal(noon)), noon);
    Clock::Advance(DateTime::MillisecondsPerHour);
    EXPECT_GE(Clock::UtcNow().UnixMilliseconds(), after + DateTime::MillisecondsPerHour);
}

TEST(DateTimeTest, AWallClockTimeIsReadWithItsOptionalSecondsAndOffset)
{
    struct Case {
        const char* text;
        std::optional<DateTime> time; // none: refused
        std::optional<int32_t> offset;
    };
    const Case cases[] = {
        {"2027-03-28T01:30", DateTime::FromCivil(2027, 3, 28, 1, 30), std::nullopt},
        {"2027-03-28T01:30:45", DateTime::FromCivil(2027, 3, 28, 1, 30, 45), std::nullopt},
        {"2027-03-28T01:30+02:00", DateTime::FromCivil(2027, 3, 28, 1, 30), 120},
        {"2027-03-28T01:30:05-09:30", DateTime::FromCivil(2027, 3, 28, 1, 30, 5), -570},
        {"2024-02-29T23:59:59", DateTime::FromCivil(2024, 2, 29, 23, 59, 59), std::nullopt},
        {"2023-02-29T10:00", std::nullopt, std::nullopt},
        {"2027-03-28T24:00", std::nullopt, std::nullopt},
        {"2027-03-28 01:30", std::nullopt, std::nullopt},
        {"2027-03-28T1:30", std::nullopt, std::nullopt},
        {"2027-03-28T01:30Z", std::nullopt, std::nullopt},
        {"2027-03-28T01:30+15:00", std::nullopt, std::nullopt},
        {"2027-03-28T01:30:60", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<WallClockTime> read = WallClockTime::Parse(c.text);
        ASSERT_EQ(read.has_value(), c.time.has_value());
        if (!read)
            continue;
        EXPECT_EQ(read->time, *c.time);
        EXPECT_EQ(read->utcOffsetMinutes, c.offset);
    }
}

// A zone of the system's data gives local time with its daylight-saving changes: in Berlin the night of
// 28 March 2027 skips from 02:00 to 03:00, so an hour after 01:30 it is 03:30.
TEST_F(ClockTest, AZoneOfTheSystemsDataGivesLocalTimeWithItsDaylightSavingChanges)
{
    ASSERT_TRUE(Clock::UseZone("Europe/Berlin"));
    Clock::SetFixed(Clock::ToUtc(DateTime::FromCivil(2027, 3, 28, 1, 30, 0, 0, DateTimeKind::Local)), std::nullopt);
    EXPECT_EQ(Clock::UtcNow(), Utc(2027, 3, 28, 0, 30));
    Clock::RunOn(3600);
    EXPECT_EQ(Clock::LocalNow(), DateTime::FromCivil(2027, 3, 28, 3, 30));
    EXPECT_EQ(DateTime::DaysBetween(DateTime::FromCivil(2027, 3, 28, 0, 0), Clock::LocalNow()), 0);
    // A fixed offset set later replaces the zone's rules until the zone is chosen again.
    Clock::SetFixed(Utc(2027, 3, 28, 12, 0), 60);
    EXPECT_EQ(Clock::LocalNow(), DateTime::FromCivil(2027, 3, 28, 13, 0));
    ASSERT_TRUE(Clock::UseZone("Europe/Berlin"));
    EXPECT_EQ(Clock::LocalNow(), DateTime::FromCivil(2027, 3, 28, 14, 0));
}

TEST_F(ClockTest, OnlyAPlainZoneNameOfTheSystemsDataIsTaken)
{
    for (const char* zone : {"", "Nowhere/Atlantis", "../../etc/passwd", "/etc/localtime", "Europe/../Europe/Berlin",
             "Europe//Berlin", "Europe/Berlin/", "Europe/Berlin\n"}) {
        SCOPED_TRACE(zone);
        EXPECT_FALSE(Clock::UseZone(zone));
    }
    EXPECT_TRUE(Clock::UseZone("UTC"));
}

// Frames of game time move a set clock by their sum, fractions of a millisecond included; the system
// clock is not moved by them.
TEST_F(ClockTest, ASetClockRunsOnWithGameTime)
{
    Clock::SetFixed(Utc(2027, 1, 3, 23, 59, 50));
    for (int frame = 0; frame < 1200; ++frame)
        Clock::RunOn(1.0 / 60.0);
    EXPECT_EQ(Clock::UtcNow(), Utc(2027, 1, 4, 0, 0, 10));
    Clock::UseSystemClock();
    const DateTime before = Clock::UtcNow();
    Clock::RunOn(3600);
    EXPECT_LT(DateTime::MillisecondsBetween(before, Clock::UtcNow()), 60 * 1000);
}
