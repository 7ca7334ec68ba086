/*
 * Binds two test actions when the component starts, one changing the stored coins and one ending
 * the current round.
 */
#include "screens/DebugMenu.h"

#include "data/GameData.h"
#include "round/RoundController.h"
#include "screens/SettingsPanel.h"

#include "engine/core/AppServices.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <limits>

namespace klondike {

void DebugMenu::Start()
{
    const bool development = engine::AppServices::IsDevelopmentBuild();
    if (Content)
        Content->SetActive(development);
    // In the editor the buttons are bound even when the content is hidden.
    if (!development && !engine::AppServices::IsEditor())
        return;
    buttons.Bind(AddCoins, [this] { OnAddCoins(); });
    buttons.Bind(FinishGame, [this] { OnFinishGame(); });
}

void DebugMenu::OnAddCoins()
{
    constexpr int32_t Most = std::numeric_limits<int32_t>::max();
    // Comparing with Most - 1000 avoids overflowing the sum: from 2147482648 coins upwards the
    // balance becomes 2147483647.
    const int32_t coins = GameData::Coins();
    GameData::SetCoins(coins > Most - CoinsPerTap ? Most : coins + CoinsPerTap);
}

void DebugMenu::OnFinishGame()
{
    if (RoundController* round = RoundController::Instance())
        round->DebugFinishGame();
    if (SettingsPanel)
        SettingsPanel->Hide();
}

} // namespace klondike
