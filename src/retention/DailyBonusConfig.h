#pragma once

#include "data/SingletonConfig.h"

#include "engine/base/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// The daily bonus's reward cycle ("Configs/DailyBonusConfig"): entry k rewards streak day k + 1, and the
// cycle repeats after its last entry. The coins of a day are the Count of its first item.
struct DailyBonusConfig : SingletonConfig<DailyBonusConfig> {
    static constexpr std::string_view TypeName = "DailyBonusConfig";
    static constexpr std::string_view ResourcePath = "Configs/DailyBonusConfig";

    struct Item {
        std::string ItemId; // carried along, not interpreted by the game
        int32_t Count = 0;  // coins
    };
    struct Day {
        std::vector<Item> Items; // at least one
    };

    std::vector<Day> Days;

    static const DailyBonusConfig* Config() { return LoadOrGet(ResourcePath); }
};

ENGINE_JSON_RECORD(DailyBonusConfig::Item, ItemId, Count)
ENGINE_JSON_RECORD(DailyBonusConfig::Day, Items)
ENGINE_JSON_RECORD(DailyBonusConfig, Days)

} // namespace klondike
