#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

AppOptions Parse(std::vector<std::string> arguments)
{
    return AppOptions::Parse(arguments);
}

TEST(AppOptionsTest, DefaultsAreAPortraitWindowOnTheRealClock)
{
    const AppOptions options = Parse({});
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.width, 540);
    EXPECT_EQ(options.height, 960);
    EXPECT_EQ(options.fixedDeltaTime, 0);
    EXPECT_EQ(options.frames, 0);
    EXPECT_FALSE(options.screenshot || options.scene || options.seed || options.script || options.dataDir);
}

TEST(AppOptionsTest, ReadsEveryOption)
{
    const AppOptions options = Parse({"--headless", "--size", "1080x1920", "--fixed-dt", "0.02", "--frames", "600",
        "--data-dir", "/tmp/d", "--resources", "res", "--lang", "de", "--seed", "42", "--script", "-",
        "--screenshot", "out.png", "--scene", "Demo", "--dev", "--ads", "fail"});
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.width, 1080);
    EXPECT_EQ(options.height, 1920);
    EXPECT_FLOAT_EQ(options.fixedDeltaTime, 0.02f);
    EXPECT_EQ(options.frames, 600);
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(options.resourcesDir, std::filesystem::path("res"));
    EXPECT_EQ(options.language, "de");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.script, "-");
    EXPECT_EQ(options.screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(options.scene, "Demo");
    EXPECT_TRUE(options.dev);
    EXPECT_TRUE(options.adsFail);
    EXPECT_TRUE(Parse({"--help"}).help);
}

TEST(AppOptionsTest, ReadsTheStartOfTheDateTimeClock)
{
    const AppOptions zoned = Parse({"--now", "2027-03-28T01:30", "--tz", "Europe/Berlin"});
    ASSERT_TRUE(zoned.now);
    EXPECT_EQ(zoned.now->time, DateTime::FromCivil(2027, 3, 28, 1, 30));
    EXPECT_FALSE(zoned.now->utcOffsetMinutes);
    EXPECT_EQ(zoned.timeZone, "Europe/Berlin");
    const AppOptions offset = Parse({"--now", "2027-01-03T23:50:30-05:30"});
    EXPECT_EQ(offset.now->time, DateTime::FromCivil(2027, 1, 3, 23, 50, 30));
    EXPECT_EQ(offset.now->utcOffsetMinutes, -330);
}

TEST(AppOptionsTest, RefusesWhatItCannotUse)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--fullscreen"}, "--fullscreen: unknown option"},
        {{"--frames"}, "--frames: needs a value"},
        {{"--frames", "0"}, "--frames: needs a frame count of at least 1"},
        {{"--frames", "ten"}, "--frames: 'ten' is not a number"},
        {{"--size", "540"}, "--size: '540' is not WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "--size: '0x960' is not a usable window size"},
        {{"--size", "540x9six"}, "--size: '9six' is not a number"},
        {{"--fixed-dt", "-0.1"}, "--fixed-dt: needs seconds above 0"},
        {{"--fixed-dt", "nan"}, "--fixed-dt: needs seconds above 0"},
        {{"--seed", "-3"}, "--seed: '-3' is not a number"},
        {{"--ads", "sometimes"}, "--ads: the only mode is 'fail'"},
        {{"--script", ""}, "--script: needs a file"},
        {{"--now", "2027-01-03"}, "--now: '2027-01-03' is not a time"},
        {{"--now", "2027-13-03T10:00"}, "--now: '2027-13-03T10:00' is not a time"},
        {{"--now", "2027-01-03T10:00+2"}, "--now: '2027-01-03T10:00+2' is not a time"},
        {{"--now", "2027-01-03T10:00+02:00", "--tz", "Europe/Berlin"}, "--now: takes no offset together with --tz"},
        {{"--tz", ""}, "--tz: needs a zone name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            Parse(c.arguments);
            ADD_FAILURE() << c.message << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
