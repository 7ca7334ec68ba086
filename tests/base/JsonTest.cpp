#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace sample {

enum class Colour : int32_t { Red = 0, Green = 1 };

struct Inner {
    int32_t Count = 0;
    float Share = 0;
};
ENGINE_JSON_RECORD(Inner, Count, Share)

struct Outer {
    bool Flag = true;
    std::optional<std::string> Name;
    std::vector<std::string> Tags;
    Colour Tint = Colour::Green;
    Inner Stats;
    int64_t Big = 0;
};
ENGINE_JSON_RECORD(Outer, Flag, Name, Tags, Tint, Stats, Big)

} // namespace sample

TEST(JsonTest, FloatsUseTheirShortestForm)
{
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"}, {42.5f, "42.5"}, {0.1f, "0.1"}, {1e-5f, "1e-05"}, {-3.25f, "-3.25"}, {300.0f, "300"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::FormatFloat(value), text);
        EXPECT_EQ(engine::DumpCompact(engine::Json(value)), text);
    }
}

TEST(JsonTest, RecordIsWrittenCompactInFieldOrder)
{
    sample::Outer record;
    record.Name = "Felt";
    record.Tags = {"a", "b"};
    record.Stats = {3, 0.1f};
    record.Big = 1LL << 40;
    EXPECT_EQ(engine::RecordToText(record),
        R"({"Flag":true,"Name":"Felt","Tags":["a","b"],"Tint":1,"Stats":{"Count":3,"Share":0.1},"Big":1099511627776})");
    sample::Outer empty;
    EXPECT_EQ(engine::RecordToText(empty),
        R"({"Flag":true,"Name":null,"Tags":[],"Tint":1,"Stats":{"Count":0,"Share":0},"Big":0})");
}

TEST(JsonTest, RecordRoundTrips)
{
    sample::Outer record;
    record.Flag = false;
    record.Name = "Sky";
    record.Tags = {"x"};
    record.Tint = sample::Colour::Red;
    record.Stats = {-7, 12.75f};
    const auto back = engine::RecordFromText<sample::Outer>(engine::RecordToText(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(engine::RecordToText(*back), engine::RecordToText(record));
}

TEST(JsonTest, MissingKeysAndWrongTypesKeepDefaults)
{
    const auto record = engine::RecordFromText<sample::Outer>(
        R"({"Flag":"yes","Tags":[1,2],"Tint":true,"Stats":{"Count":"many","Share":2.5},"Big":false,"Unknown":1})");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Flag);
    EXPECT_TRUE(record->Tags.empty());
    EXPECT_FALSE(record->Name.has_value());
    EXPECT_EQ(record->Stats.Count, 0);
    EXPECT_FLOAT_EQ(record->Stats.Share, 2.5f);
    EXPECT_EQ(record->Tint, sample::Colour::Green);
    EXPECT_EQ(record->Big, 0);
}

TEST(JsonTest, TextThatIsNotAnObjectGivesNoRecord)
{
    for (const char* text : {"", "{", "[1]", "12", "garbage", R"({"Stats":{"Share":1e400}})"}) {
        SCOPED_TRACE(text);
        const engine::Result<sample::Outer> record = engine::RecordFromText<sample::Outer>(text);
        EXPECT_FALSE(record.ok());
        EXPECT_FALSE(record.error().empty());
    }
}

TEST(JsonTest, EnumerationNumbersOutOfTheirTypesRangeAreClampedIntoIt)
{
    // The number is clamped into the enumeration's underlying type, as for an integer field; whether the
    // value names a member is the business of the record's check. A plain cast of 1e30 is undefined.
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    constexpr int32_t Smallest = std::numeric_limits<int32_t>::min();
    const std::pair<const char*, int32_t> cases[] = {
        {R"({"Tint":1e30})", Largest},
        {R"({"Tint":-1e30})", Smallest},
        {R"({"Tint":111111111111111111111111111111111111111111110})", Largest},
        {R"({"Tint":3000000000})", Largest}, // an integer past 32 bits wraps when cast
        {R"({"Tint":-3000000000})", Smallest},
        {R"({"Tint":18446744073709551615})", Largest},
        {R"({"Tint":0.9})", 0}, // a fraction is cut off towards zero
        {R"({"Tint":0})", 0},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        const auto record = engine::RecordFromText<sample::Outer>(text);
        ASSERT_TRUE(record);
        EXPECT_EQ(static_cast<int32_t>(record->Tint), value);
    }
}

TEST(JsonTest, NumbersOutOfTheFieldsRangeAreClampedIntoIt)
{
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    constexpr int32_t Smallest = std::numeric_limits<int32_t>::min();
    constexpr float LargestFloat = std::numeric_limits<float>::max();
    struct Case {
        const char* stats;
        int32_t count;
        float share;
    };
    const Case cases[] = {
        {R"({"Count":1e30,"Share":1e40})", Largest, LargestFloat},          // a cast gives INT32_MIN and infinity
        {R"({"Count":-1e30,"Share":-1e40})", Smallest, -LargestFloat},
        {R"({"Count":3000000000,"Share":0})", Largest, 0.0f},               // an integer past 32 bits wraps when cast
        {R"({"Count":-3000000000,"Share":0})", Smallest, 0.0f},
        {R"({"Count":18446744073709551615,"Share":0})", Largest, 0.0f},     // past 64 signed bits
        {R"({"Count":2147483647,"Share":-2.5})", Largest, -2.5f},           // in range: as written
        {R"({"Count":-2147483648,"Share":0})", Smallest, 0.0f},
        {R"({"Count":-7.9,"Share":0})", -7, 0.0f},                          // a fraction is cut off towards zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stats);
        const auto record = engine::RecordFromText<sample::Outer>(std::string(R"({"Stats":)") + c.stats + "}");
        ASSERT_TRUE(record);
        EXPECT_EQ(record->Stats.Count, c.count);
        EXPECT_EQ(record->Stats.Share, c.share);
    }
    const auto big = engine::RecordFromText<sample::Outer>(R"({"Big":1e300})");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->Big, std::numeric_limits<int64_t>::max());
}
