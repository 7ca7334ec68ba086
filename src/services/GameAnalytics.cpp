#include "services/GameAnalytics.h"

#include "data/GameData.h"
#include "services/AnalyticsBackend.h"

#include "engine/base/Log.h"
#include "engine/core/SystemInfo.h"

#include <fmt/format.h>

#include <string>

namespace klondike {
namespace {

std::string Named(std::string_view prefix, std::string_view name)
{
    std::string event(prefix);
    event += name;
    return event;
}

} // namespace

void GameAnalytics::SetUserId()
{
    AnalyticsSdk* sdk = AnalyticsBackend::Sdk();
    if (!sdk) {
        engine::Log::Error("Analytics: no user id set, the backend was not initialised");
        return;
    }
    sdk->SetUserId(engine::SystemInfo::DeviceUniqueIdentifier());
}

void GameAnalytics::LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters)
{
    // Nothing about the player leaves the game before they accepted the privacy terms. An event of that
    // time is dropped, not held for later: sending it after the consent would still report what the
    // player did before agreeing to it.
    if (!GameData::Consent()) {
        engine::Log::Info(fmt::format("Analytics: event {} not sent, the player has not given consent", eventName));
        return;
    }
    AnalyticsSdk* sdk = AnalyticsBackend::Sdk();
    if (!AnalyticsBackend::Ready() || !sdk) {
        engine::Log::Info(fmt::format("Analytics: event {} not sent, the analytics backend is not ready", eventName));
        return;
    }
    engine::Log::Info(fmt::format("Analytics: event {}", eventName));
    sdk->LogEvent(eventName, parameters);
}

std::string_view GameAnalytics::GetGameModeSuffix(bool easyMode) { return easyMode ? "easy" : "random"; }

void GameAnalytics::EnterGameScene() { LogEvent("enter_game_scene"); }
void GameAnalytics::StartNewGame(bool easyMode) { LogEvent(Named("start_new_game_", GetGameModeSuffix(easyMode))); }
void GameAnalytics::ReplayGame(bool easyMode) { LogEvent(Named("replay_game_", GetGameModeSuffix(easyMode))); }
void GameAnalytics::ContinueGame(bool easyMode) { LogEvent(Named("continue_game_", GetGameModeSuffix(easyMode))); }
void GameAnalytics::FinishGame(bool easyMode) { LogEvent(Named("finish_game_", GetGameModeSuffix(easyMode))); }
void GameAnalytics::PressOnDoubleCoins() { LogEvent("press_double_coins"); }
void GameAnalytics::BuyItem(std::string_view itemName) { LogEvent(Named("buy_item_", itemName)); }
void GameAnalytics::UseItem(std::string_view itemName) { LogEvent(Named("use_item_", itemName)); }
void GameAnalytics::UseUndo() { LogEvent("use_undo"); }
void GameAnalytics::OpenThemePanel() { LogEvent("open_theme_panel"); }
void GameAnalytics::ShowLostBanner(bool canGoBack) { LogEvent("show_lost_banner", {{"way_back", canGoBack ? 1 : 0}}); }
void GameAnalytics::GoBackToWinnable(int32_t steps) { LogEvent("go_back_to_winnable", {{"steps", steps}}); }

} // namespace klondike
