#include "logic/solver/SolverTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace solver = klondike::solver;

namespace {

solver::PositionKey KeyNumber(uint64_t n)
{
    // Keys spread over the table as real ones do, some sharing a slot half.
    return solver::PositionKey{n * 0x9E3779B97F4A7C15ull >> (n % 3 == 0 ? 8 : 0), n * 0xC2B2AE3D27D4EB4Full};
}

} // namespace

// The search marks a position through the reference Find gave when it was entered, as long as the
// table has not grown since: that reference must still be the key's entry, whatever was added in
// between. And the marks must still be found once the table has grown and moved its entries.
TEST(SolverTableTest, MarksStayWithTheirKeysUntilTheTableGrowsAndAfter)
{
    solver::SolverTable table;
    struct Held {
        uint32_t* Mark;
        uint64_t Growths;
    };
    std::vector<Held> held;
    constexpr uint32_t Keys = 100'000; // enough for the table to grow several times
    for (uint32_t n = 0; n < Keys; ++n) {
        bool added = false;
        uint32_t& mark = table.Find(KeyNumber(n), 0, added);
        ASSERT_TRUE(added);
        mark = n + 1;
        held.push_back(Held{&mark, table.Growths()});
    }
    EXPECT_GT(table.Growths(), 2u);
    uint32_t rewritten = 0;
    for (uint32_t n = 0; n < Keys; ++n)
        if (held[n].Growths == table.Growths()) {
            *held[n].Mark = 2 * (n + 1);
            ++rewritten;
        }
    EXPECT_GT(rewritten, Keys / 4); // many keys were added after the last growth
    for (uint32_t n = 0; n < Keys; ++n) {
        bool added = false;
        const uint32_t mark = table.Find(KeyNumber(n), 0, added);
        EXPECT_FALSE(added) << "key " << n;
        EXPECT_EQ(mark, held[n].Growths == table.Growths() ? 2 * (n + 1) : n + 1) << "key " << n;
    }
}

// A table told the most keys it will get stops doubling at the smallest capacity that holds them at three
// quarters, and still finds every key there; given more than it was told, it grows all the same.
TEST(SolverTableTest, ATableToldItsMostEntriesFillsItsLastCapacityToThreeQuarters)
{
    struct Case {
        size_t mostEntries;
        size_t keys;
        size_t capacity; // after the keys
    };
    const Case cases[] = {
        {0, 96'000, 256 * 1024},       // no bound: doubles once half full
        {96'000, 96'000, 128 * 1024},  // 96,000 fit in 131,072 at three quarters
        {96'000, 60'000, 128 * 1024},  // doubles as usual on the way there
        {96'000, 30'000, 64 * 1024},
        {96'000, 100'000, 256 * 1024}, // more than told: past three quarters it grows
        {100'000, 100'000, 256 * 1024}, // 100,000 do not fit 131,072 at three quarters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys << " keys in a table told " << c.mostEntries);
        solver::SolverTable table(c.mostEntries);
        for (uint32_t n = 0; n < c.keys; ++n)
            ASSERT_TRUE(table.Insert(KeyNumber(n)));
        EXPECT_EQ(table.Capacity(), c.capacity);
        EXPECT_EQ(table.Size(), c.keys);
        for (uint32_t n = 0; n < c.keys; ++n)
            ASSERT_FALSE(table.Insert(KeyNumber(n))) << "key " << n << " of " << c.keys;
    }
}
