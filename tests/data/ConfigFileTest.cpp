#include "data/ConfigFile.h"

#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

struct Entry {
    std::string Name;
    int32_t Price = 0;
};
ENGINE_JSON_RECORD(Entry, Name, Price)

struct Settings {
    float Range = 1.0f;
    int32_t Reward = 0;
    bool Enabled = false;
    std::vector<Entry> Entries;
};
ENGINE_JSON_RECORD(Settings, Range, Reward, Enabled, Entries)

} // namespace sample

using klondike::ConfigFile::Parse;
using sample::Settings;

TEST(ConfigFileTest, SoundFileLeavesNothingUnread)
{
    const auto result = Parse<Settings>(R"({"Range": 0.1, "Reward": 3.0, "Entries": [{"Name": "a", "Price": 5}]})");
    ASSERT_TRUE(result);
    EXPECT_FLOAT_EQ(result->Record.Range, 0.1f);
    EXPECT_EQ(result->Record.Reward, 3);
    EXPECT_TRUE(result->Unread.empty()) << ::testing::PrintToString(result->Unread);
}

TEST(ConfigFileTest, NamesEveryValueThatDidNotReachTheRecord)
{
    struct Case {
        const char* text;
        const char* place;
    };
    const Case cases[] = {
        {R"({"Rnage": 2})", "Rnage: unknown key"},
        {R"({"Reward": "20"})", "Reward: \"20\" is of the wrong type"},
        {R"({"Reward": 2.5})", "Reward: 2.5 was read as 2"},
        {R"({"Reward": 3000000000})", "Reward: 3000000000 was read as 2147483647"},
        {R"({"Reward": -1e30})", "Reward: -1e+30 was read as -2147483648"},
        {R"({"Range": 1e40})", "Range: 1e+40 was read as 3.4028235e+38"}, // not an infinity shown as 0
        {R"({"Reward": true})", "Reward: true is of the wrong type"},
        {R"({"Enabled": 1})", "Enabled: 1 is of the wrong type"},
        {R"({"Entries": [{"Name": "a"}, {"Name": "b", "Prize": 4}]})", "Entries[1].Prize: unknown key"},
        {R"({"Entries": [{"Name": "a"}, 7]})", "Entries[1]: 7 is of the wrong type"},
        {R"({"Entries": {"Name": "a"}})", "Entries: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = Parse<Settings>(c.text);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->Unread.size(), 1u) << ::testing::PrintToString(result->Unread);
        EXPECT_TRUE(result->Unread[0].starts_with(c.place)) << result->Unread[0];
    }
}

TEST(ConfigFileTest, TextThatIsNotAnObjectHasNoRecord)
{
    for (const char* text : {"", "{", "[]", "42"}) {
        SCOPED_TRACE(text);
        const auto result = Parse<Settings>(text);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error().empty());
    }
}
