#pragma once

#include "themes/ThemeItemConfig.h"

#include "engine/base/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// The player's persistent record: privacy consent, the sound, rotation-lock and lost-round switches, the
// selected and owned theme items, the coins, the skipped interstitials and the statistics of won games. It
// lives under the store key "SolitaireGameData" as compact JSON and is written whole after every change (an
// ordinary write, on disk by the end of the frame).
//
// The first access of the process loads the record (or creates a new one) and runs the defaults step,
// which repairs a selection that names no catalogue item and writes the record back. A stored text that is
// not a JSON object is kept under "SolitaireGameData.bad", logged, and replaced by a new record. A field
// of the wrong JSON type reads as missing, and a count or time outside 0 to the largest value of its type
// is clamped into that range; each such field is logged. Main thread only.
class GameData {
public:
    static constexpr std::string_view PrefsTag = "SolitaireGameData";

    struct Statistics {
        int32_t GamesWon = 0;
        float TimeTotal = 0;   // seconds, sum over won games
        float TimeMin = 0;     // seconds
        float TimeMax = 0;     // seconds
        int32_t MovesTotal = 0;
        int32_t MovesMin = 0;
        int32_t MovesMax = 0;
        int32_t TotalCoins = 0; // every increase of the balance, added up
    };

    struct Data {
        bool Consent = false;
        bool IsSounds = true;
        bool IsLockScreen = false;
        std::string BackgroundName; // empty until the defaults step
        std::string CardFaceName;
        std::string CardBackName;
        std::vector<std::string> Themes; // owned items of all kinds, in the order acquired
        int32_t Coins = 0;
        Statistics Stats;
        int32_t InterstitialSkippedTimes = 0;
        bool IsLostBanner = true; // tell the player when the solver proves the round lost
        int32_t PendingCoins = 0; // coins of a won round not credited yet (the result screen's offer)
    };

    using Modify = std::function<void(Data&)>;

    static Data& GetData();
    // Calls modify with the record, then writes the whole record.
    static void ModifyData(const Modify& modify);
    // Falls back to the first catalogue item where a selection names none (background, then card back,
    // then card face), adds the selections to Themes where missing, and writes the record.
    static void ApplyDataDefaults(Data& data);

    static bool Consent() { return GetData().Consent; }
    // Stored at once: the store file is flushed, not left to the end of the frame.
    static void SetConsent(bool value);
    static bool IsSounds() { return GetData().IsSounds; }
    static void SetIsSounds(bool value);
    static bool IsLockScreen() { return GetData().IsLockScreen; }
    static void SetIsLockScreen(bool value);
    static const std::string& BackgroundName() { return GetData().BackgroundName; }
    static void SetBackgroundName(std::string value);
    static const std::string& CardFaceName() { return GetData().CardFaceName; }
    static void SetCardFaceName(std::string value);
    static const std::string& CardBackName() { return GetData().CardBackName; }
    static void SetCardBackName(std::string value);
    static const std::vector<std::string>& Themes() { return GetData().Themes; }
    static void SetThemes(std::vector<std::string> value);
    static int32_t Coins() { return GetData().Coins; }
    // Sets the balance; an increase is also added to Stats().TotalCoins.
    static void SetCoins(int32_t value);
    static const Statistics& Stats() { return GetData().Stats; }
    static int32_t InterstitialSkippedTimes() { return GetData().InterstitialSkippedTimes; }
    static void SetInterstitialSkippedTimes(int32_t value);
    static bool IsLostBanner() { return GetData().IsLostBanner; }
    static void SetIsLostBanner(bool value);
    // The coins a won round offers until the player takes them (0 when none is offered). Kept in the record
    // from the moment of the win, so a game that stops before the player continues credits them at its
    // next start instead of losing them.
    static int32_t PendingCoins() { return GetData().PendingCoins; }
    static void SetPendingCoins(int32_t value);
    // Adds the pending coins to the balance (and to Stats().TotalCoins) and clears them, in one write, so
    // they are credited once whenever the process stops. Returns the coins credited.
    static int32_t CreditPendingCoins();

    // Appends the name to Themes (no check for a duplicate).
    static void AddTheme(const std::string& theme);
    // Selects the item for its kind, read from config.Type. Ownership is not checked.
    static void UseTheme(const ThemeItemConfig& config);
    // Buys an item not owned yet when the coins reach its price: adds it to Themes and takes the price.
    // Returns false, changing nothing, for an owned item or too few coins. A price below zero counts as 0.
    // The item and the price are stored in one write. Does not select the item.
    static bool BuyTheme(const ThemeItemConfig& config);
    // Records a won round in the statistics.
    static void WinGame(int32_t moves, float time);

    // Forgets the cached record, so the next access loads it as a new process would (tests, and a store
    // that was replaced).
    static void Unload();
};

ENGINE_JSON_RECORD(GameData::Statistics, GamesWon, TimeTotal, TimeMin, TimeMax, MovesTotal, MovesMin, MovesMax,
    TotalCoins)
ENGINE_JSON_RECORD(GameData::Data, Consent, IsSounds, IsLockScreen, BackgroundName, CardFaceName, CardBackName,
    Themes, Coins, Stats, InterstitialSkippedTimes, IsLostBanner, PendingCoins)

} // namespace klondike
