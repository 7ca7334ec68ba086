#include "data/DataHolder.h"

#include "support/DataSandbox.h"
#include "support/LogCapture.h"

#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

struct Prefs {
    int32_t AttemptsSkip = 0;
    bool NeverShow = false;
    std::vector<int32_t> Ids;
};
ENGINE_JSON_RECORD(Prefs, AttemptsSkip, NeverShow, Ids)

} // namespace sample

using klondike::DataHolder;
using sample::Prefs;
using testing_support::DataSandbox;

namespace {

constexpr const char* Key = "AppRate";

DataHolder<Prefs> MakeHolder(int32_t* defaultsCalls = nullptr)
{
    return DataHolder<Prefs>(Key, [defaultsCalls](Prefs& p) {
        p.AttemptsSkip = 8;
        if (defaultsCalls)
            ++*defaultsCalls;
    });
}

} // namespace

TEST(DataHolderTest, NewRecordGetsDefaultsButIsNotStoredUntilWritten)
{
    DataSandbox sandbox;
    int32_t calls = 0;
    DataHolder<Prefs> holder = MakeHolder(&calls);
    EXPECT_EQ(holder.GetData().AttemptsSkip, 8);
    EXPECT_EQ(holder.D().AttemptsSkip, 8);
    EXPECT_EQ(calls, 1) << "the defaults run once, for the new record";
    EXPECT_FALSE(sandbox.Store().HasKey(Key));

    holder.Save();
    EXPECT_EQ(sandbox.Store().GetString(Key), R"({"AttemptsSkip":8,"NeverShow":false,"Ids":[]})");
}

TEST(DataHolderTest, StoredRecordIsReturnedAsReadWithoutDefaults)
{
    DataSandbox sandbox;
    sandbox.Store().SetString(Key, R"({"AttemptsSkip":0,"NeverShow":true})");
    int32_t calls = 0;
    DataHolder<Prefs> holder = MakeHolder(&calls);
    EXPECT_EQ(holder.D().AttemptsSkip, 0);
    EXPECT_TRUE(holder.D().NeverShow);
    EXPECT_EQ(calls, 0);
}

TEST(DataHolderTest, EveryModifyWritesTheWholeRecord)
{
    DataSandbox sandbox;
    DataHolder<Prefs> holder = MakeHolder();
    holder.M([](Prefs& p) { p.Ids = {1, 2}; });
    EXPECT_EQ(sandbox.Store().GetString(Key), R"({"AttemptsSkip":8,"NeverShow":false,"Ids":[1,2]})");

    // A change made through the reference reaches the store with the next write, even an empty one.
    holder.GetData().NeverShow = true;
    sandbox.Store().DeleteKey(Key);
    holder.ModifyData([](Prefs&) {});
    EXPECT_EQ(sandbox.Store().GetString(Key), R"({"AttemptsSkip":8,"NeverShow":true,"Ids":[1,2]})");
}

TEST(DataHolderTest, RecordWrittenByOneProcessIsReadByTheNext)
{
    DataSandbox sandbox;
    {
        DataHolder<Prefs> holder = MakeHolder();
        holder.M([](Prefs& p) {
            p.AttemptsSkip = 3;
            p.Ids = {7};
        });
    }
    sandbox.Restart();
    int32_t calls = 0;
    DataHolder<Prefs> next = MakeHolder(&calls);
    EXPECT_EQ(next.D().AttemptsSkip, 3);
    EXPECT_EQ(next.D().Ids, std::vector<int32_t>{7});
    EXPECT_EQ(calls, 0);
}

TEST(DataHolderTest, SaveOnDiskFlushesAtOnce)
{
    DataSandbox sandbox;
    DataHolder<Prefs> holder = MakeHolder();
    holder.SaveOnDisk();
    EXPECT_FALSE(sandbox.Store().HasPendingChanges());
    engine::SettingsStore reread(sandbox.DataFolder());
    EXPECT_TRUE(reread.HasKey(Key));
}

TEST(DataHolderTest, UnreadableTextIsKeptAsideAndReplacedByANewRecord)
{
    const char* cases[] = {R"({"AttemptsSkip":3,)", "[1,2,3]", "", "\"text\""};
    for (const char* stored : cases) {
        SCOPED_TRACE(stored);
        DataSandbox sandbox;
        testing_support::LogCapture log;
        sandbox.Store().SetString(Key, stored);
        DataHolder<Prefs> holder = MakeHolder();
        EXPECT_EQ(holder.D().AttemptsSkip, 8) << "a new record with defaults";
        EXPECT_EQ(sandbox.Store().GetString("AppRate.bad"), stored);
        EXPECT_TRUE(log.HasErrorContaining("\"AppRate\" cannot be read"));
    }
}

TEST(DataHolderTest, FieldOfTheWrongTypeReadsAsMissing)
{
    DataSandbox sandbox;
    testing_support::LogCapture log;
    sandbox.Store().SetString(Key, R"({"AttemptsSkip":"five","NeverShow":true,"Ids":[1,"x"]})");
    DataHolder<Prefs> holder = MakeHolder();
    EXPECT_EQ(holder.D().AttemptsSkip, 0) << "the field keeps the record's own default";
    EXPECT_TRUE(holder.D().NeverShow) << "the rest of the record is kept";
    EXPECT_TRUE(holder.D().Ids.empty());
    EXPECT_FALSE(sandbox.Store().HasKey("AppRate.bad"));
    EXPECT_TRUE(log.errors.empty());
}
