#pragma once

#include "platform/AnalyticsSdk.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace klondike {

// The game's analytics events, one method each, over the SDK that AnalyticsBackend started. An event asked
// for while the player's record holds no consent to the privacy terms (GameData::Consent), or before the
// backend is ready, is dropped with a log line: it is neither queued nor retried. The suffix of the deal
// events is GetGameModeSuffix of the deal's WinningDeal flag. Main thread only.
struct GameAnalytics {
    // Names the player by the device's unique identifier. Its caller waits for Ready first.
    static void SetUserId();
    // Sends the event when the player gave consent and the backend is ready; otherwise logs why it was not
    // sent.
    static void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters = {});
    // "easy" for a deal made by the winnable-deal generator, else "random".
    static std::string_view GetGameModeSuffix(bool easyMode);

    static void EnterGameScene();                  // "enter_game_scene"
    static void StartNewGame(bool easyMode);       // "start_new_game_" + suffix
    static void ReplayGame(bool easyMode);         // "replay_game_" + suffix
    static void ContinueGame(bool easyMode);       // "continue_game_" + suffix
    static void FinishGame(bool easyMode);         // "finish_game_" + suffix
    static void PressOnDoubleCoins();              // "press_double_coins"
    static void BuyItem(std::string_view itemName); // "buy_item_" + the item's name
    static void UseItem(std::string_view itemName); // "use_item_" + the item's name
    static void UseUndo();                         // "use_undo"
    static void OpenThemePanel();                  // "open_theme_panel"
    // "show_lost_banner" with "way_back": 1 when an earlier position can still be won, 0 when none can.
    static void ShowLostBanner(bool canGoBack);
    // "go_back_to_winnable" with "steps": the steps taken back.
    static void GoBackToWinnable(int32_t steps);
};

} // namespace klondike
