#include "round/GameInitializer.h"

#include "data/GameData.h"
#include "retention/DailyBonus.h"
#include "retention/LocalNotifications.h"
#include "services/AnalyticsBackend.h"
#include "services/GameAnalytics.h"
#include "ui/Localization.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <exception>

namespace klondike {

void GameInitializer::RunStep(std::string_view name, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("GameInitializer: {} failed: {}", name, error.what()));
    }
}

void GameInitializer::OnInitSingleton()
{
    RunStep("the player record", [] { GameData::GetData(); });
    RunStep("the texts", [] { Localization::LoadDefault(); });
    RunStep("the local notifications", [] { LocalNotifications::Init(); });
    RunStep("the daily bonus", [] { DailyBonus::Init(); });
    RunStep("analytics", [] { AnalyticsBackend::Initialize(); });
    StartRoutine(SendEnterWhenReady());
}

engine::Routine GameInitializer::SendEnterWhenReady()
{
    co_await engine::WaitUntil([] { return AnalyticsBackend::Ready(); });
    RunStep("the analytics user id", [] { GameAnalytics::SetUserId(); });
    RunStep("the enter-scene event", [] { GameAnalytics::EnterGameScene(); });
}

} // namespace klondike
