#include "round/GameInitializer.h"

#include "data/GameData.h"
#include "services/AnalyticsBackend.h"
#include "services/GameAnalytics.h"
#include "ui/Localization.h"

namespace klondike {

void GameInitializer::OnInitSingleton()
{
    GameData::GetData();
    Localization::LoadDefault();
    AnalyticsBackend::Initialize();
    StartRoutine(SendEnterWhenReady());
}

engine::Routine GameInitializer::SendEnterWhenReady()
{
    co_await engine::WaitUntil([] { return AnalyticsBackend::Ready(); });
    GameAnalytics::SetUserId();
    GameAnalytics::EnterGameScene();
}

} // namespace klondike
