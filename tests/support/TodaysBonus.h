#pragma once

// The daily bonus panel covers the table on a player's first start of each day. Tests of other things
// start as a player who has taken today's bonus already: the bonus record says it was collected at a time
// ahead of any clock a test sets, which the game counts as a collection today (see DailyBonus), so the
// table is free from the first frame whatever --now says. Tests of the bonus itself start without it.

#include "engine/base/Json.h"
#include "engine/base/SettingsStore.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

inline constexpr const char* DailyBonusKey = "DailyBonusPrefs";
// 9000-01-01 00:00 UTC.
inline constexpr int64_t FarAheadTimestamp = 221845392000000;

inline std::string BonusTakenRecord()
{
    return engine::DumpCompact(engine::Json{{"LastCollectedTimestamp", FarAheadTimestamp}, {"LastVisitTimestamp", 0},
        {"CollectingDayIndexInRow", 1}});
}

// In a store about to be read by the game scene, unless it holds a bonus record already.
inline void StoreBonusTakenToday(engine::SettingsStore& store)
{
    if (!store.HasKey(DailyBonusKey))
        store.SetString(DailyBonusKey, BonusTakenRecord());
}

// The same in the store file of a data folder, keeping whatever else the file holds.
inline void StoreBonusTakenToday(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path file = dataFolder / engine::SettingsStore::FileName;
    engine::Json prefs = engine::Json::object();
    if (std::ifstream in(file); in)
        prefs = engine::Json::parse(in, nullptr, false);
    if (!prefs.is_object() || prefs.contains(DailyBonusKey))
        return;
    prefs[DailyBonusKey] = BonusTakenRecord();
    std::filesystem::create_directories(dataFolder);
    std::ofstream(file) << prefs.dump();
}

} // namespace testing_support
