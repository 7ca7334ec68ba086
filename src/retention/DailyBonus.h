#pragma once

#include "data/DataHolder.h"
#include "retention/DailyBonusConfig.h"

#include "engine/base/Json.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace klondike {

// The daily bonus: once per local calendar day the player may collect the coins of the day's reward, and
// collecting on consecutive days builds a streak that walks through the configured cycle of days.
//
// Init, at every start of the game scene, decides from the stored record whether a bonus is available and
// which day of the cycle it pays. The days between the last collection and now are counted on the local
// calendar (23:50 to 00:10 is a day; so is the 23-hour day of a daylight-saving change):
//
//     days since the last collection   available   streak before collecting
//     0 (already collected today)      no          unchanged
//     1 (collected yesterday)          yes         unchanged, k: pays Days[k % count]
//     2 or more, or never              yes         reset to 0: pays Days[0]
//
// A stored collection later than today (the clock was set back, or was once far ahead) is moved to now:
// no bonus today, the next one tomorrow, the streak kept. A stored time that names no moment counts as
// never collected. A configuration without days, or with a day that has no item or a negative count, is
// logged as an error and offers no bonus.
//
// OnCollect grants the bonus at most once per calendar day: it checks and clears availability before
// anything is paid, and the coins (GameData), the streak and the collection time (this record) reach the
// disk in one flush of the store, so a second tap pays nothing and a kill at any moment leaves either the
// whole collection on disk or none of it (the bonus then still waits). Main thread only.
class DailyBonus {
public:
    static constexpr std::string_view PrefsTag = "DailyBonusPrefs";

    struct Data {
        int64_t LastCollectedTimestamp = 0;  // ms since 1970-01-01 00:00 UTC; 0: never
        int64_t LastVisitTimestamp = 0;      // ms since 1970-01-01 00:00 UTC, of the last start of the game scene
        int32_t CollectingDayIndexInRow = 0; // consecutive days collected so far
    };

    static void Init();
    // Pays today's bonus: the coins of the reward's first item, added to GameData's coins, with the
    // collection stored. Returns the coins paid, or none (changing nothing) when no bonus is available.
    static std::optional<int32_t> OnCollect();

    static bool IsBonusAvailable();
    // Index into the configured days of today's reward; 0 when none is offered.
    static int32_t BonusDayIndex();
    // The streak before today's collection; the panel shows it plus one.
    static int32_t DayIndexInRow();
    // Today's reward, the configured day at BonusDayIndex; none before Init found a configuration.
    static const std::optional<DailyBonusConfig::Day>& DayReward();

    static DataHolder<Data>& Holder();
    // Back to the state of a fresh process: the properties cleared, the record forgotten (tests).
    static void Reset();
};

ENGINE_JSON_RECORD(DailyBonus::Data, LastCollectedTimestamp, LastVisitTimestamp, CollectingDayIndexInRow)

} // namespace klondike
