/*
 * Works out whether a daily bonus is due and pays it. Init compares the stored collection time
 * with the clock on the local calendar, repairs the stored streak and time where needed, and
 * caches the outcome in a process-wide state. The getters and OnCollect read that cached state, so
 * Init has to run first, and after a collection only another Init can make a bonus available
 * again.
 */
#include "retention/DailyBonus.h"

#include "data/ConfigCheck.h"
#include "data/GameData.h"
#include "retention/DateTimeHelper.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace klondike {
namespace {

// Init's snapshot. The reward is a copy of the configured day, and dayIndexInRow keeps the streak
// from before the collection even after OnCollect has raised the stored one.
struct BonusState {
    bool isBonusAvailable = false;
    int32_t bonusDayIndex = 0;
    int32_t dayIndexInRow = 0;
    std::optional<DailyBonusConfig::Day> dayReward;
};

BonusState& State()
{
    static BonusState state;
    return state;
}

void LogConfigurationError(std::string_view problem)
{
    engine::Log::Error(fmt::format("DailyBonus: configuration error, no bonus is offered: {}", problem));
}

// The configuration when it can pay a bonus; otherwise none, with the reason logged as an error.
const DailyBonusConfig* UsableConfig()
{
    const DailyBonusConfig* config = DailyBonusConfig::Config(); // logs a missing file itself
    if (!config)
        return nullptr;
    // Init divides by the number of days and indexes into them, so a configuration it receives
    // must have at least one.
    if (config->Days.empty()) {
        LogConfigurationError("Days is empty");
        return nullptr;
    }
    const std::vector<std::string> problems = ConfigCheck::Check(*config);
    for (const std::string& problem : problems)
        LogConfigurationError(problem);
    return problems.empty() ? config : nullptr;
}

// Local calendar days from the stored collection to now; a collection that never was counts as long ago.
// A collection later than now is moved to now, so the next calendar day offers the bonus again.
int64_t DaysSinceCollection(DataHolder<DailyBonus::Data>& holder, engine::DateTime nowUtc)
{
    // When no time can be read, the largest number stands for the gap; Init treats it like any gap
    // above one day, restarting the streak and offering the bonus.
    const std::optional<engine::DateTime> collected = DateTimeHelper::ReadTimestamp(holder.D().LastCollectedTimestamp);
    if (!collected)
        return std::numeric_limits<int64_t>::max();
    const int64_t days = DateTimeHelper::LocalDaysBetween(*collected, nowUtc);
    // A negative count means the clock went back. Collected on the 10th with the clock now on the
    // 8th gives -2; left alone, the bonus would wait until the 11th, but moved to now it returns
    // on the 9th.
    if (days >= 0)
        return days;
    engine::Log::Info(fmt::format("DailyBonus: the last collection ({}) lies ahead of the clock; counted as now",
        engine::Clock::ToLocal(*collected).ToString()));
    holder.M([nowUtc](DailyBonus::Data& d) { d.LastCollectedTimestamp = DateTimeHelper::ToUnixTimestamp(nowUtc); });
    return 0;
}

} // namespace

DataHolder<DailyBonus::Data>& DailyBonus::Holder()
{
    static DataHolder<Data> holder{std::string(PrefsTag)};
    return holder;
}

void DailyBonus::Init()
{
    BonusState& state = State();
    // Cleared before the configuration is checked, so availability from an earlier Init does not
    // outlive a configuration that has become unusable.
    state.isBonusAvailable = false;
    const DailyBonusConfig* config = UsableConfig();
    if (!config)
        return;

    DataHolder<Data>& holder = Holder();
    const engine::DateTime nowUtc = engine::Clock::UtcNow();
    const int64_t days = DaysSinceCollection(holder, nowUtc);
    int32_t dayIndex = 0;
    if (days >= 1) {
        // Exactly one day keeps the streak. A negative stored streak is reset too, and this must
        // precede the remainder below, which would otherwise give a negative index. With 7
        // configured days, a streak of 9 pays entry 9 % 7 = 2, the third.
        if (days != 1 || holder.D().CollectingDayIndexInRow < 0)
            holder.M([](Data& d) { d.CollectingDayIndexInRow = 0; });
        state.isBonusAvailable = true;
        dayIndex = holder.D().CollectingDayIndexInRow % static_cast<int32_t>(config->Days.size());
    }
    state.bonusDayIndex = dayIndex;
    state.dayIndexInRow = holder.D().CollectingDayIndexInRow;
    state.dayReward = config->Days[static_cast<size_t>(dayIndex)];
    holder.M([nowUtc](Data& d) { d.LastVisitTimestamp = DateTimeHelper::ToUnixTimestamp(nowUtc); });
}

std::optional<int32_t> DailyBonus::OnCollect()
{
    BonusState& state = State();
    if (!state.isBonusAvailable || !state.dayReward || state.dayReward->Items.empty())
        return std::nullopt;
    state.isBonusAvailable = false;

    const int32_t coins = state.dayReward->Items.front().Count;
    // The time of the tap is stored, not that of Init: a bonus offered at 23:50 and collected at
    // 00:10 counts for the new day, so the next one comes a day after that.
    const int64_t now = DateTimeHelper::ToUnixTimestamp(engine::Clock::UtcNow());
    Holder().M([now](Data& d) {
        d.LastCollectedTimestamp = now;
        // The streak stops at the largest int32_t, since one more would overflow.
        d.CollectingDayIndexInRow = d.CollectingDayIndexInRow < std::numeric_limits<int32_t>::max()
            ? d.CollectingDayIndexInRow + 1
            : d.CollectingDayIndexInRow;
    });
    // Added in 64 bits, because two int32_t values can exceed the type; the balance is then capped
    // at its maximum.
    const int64_t balance = int64_t{GameData::Coins()} + coins;
    GameData::SetCoins(static_cast<int32_t>(std::min<int64_t>(balance, std::numeric_limits<int32_t>::max())));
    // Both records are in the store's memory now; one flush puts them on disk in one file write.
    engine::SettingsStore::Main().Flush();
    engine::Log::Info(fmt::format("DailyBonus: collected {} coins, streak {}", coins, Holder().D().CollectingDayIndexInRow));
    return coins;
}

bool DailyBonus::IsBonusAvailable() { return State().isBonusAvailable; }
int32_t DailyBonus::BonusDayIndex() { return State().bonusDayIndex; }
int32_t DailyBonus::DayIndexInRow() { return State().dayIndexInRow; }
const std::optional<DailyBonusConfig::Day>& DailyBonus::DayReward() { return State().dayReward; }

void DailyBonus::Reset()
{
    State() = {};
    Holder().Forget();
}

} // namespace klondike
