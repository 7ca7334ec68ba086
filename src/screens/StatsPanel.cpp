/*
 * Turns GameData's statistics into label texts and shows them as a covering panel. Show fills the
 * labels before the panel appears, and they are not refreshed while it stays open. The averages
 * are worked out here from the totals and the number of wins.
 */
#include "screens/StatsPanel.h"

#include "logic/CommonHelper.h"
#include "services/CoveringPanel.h"
#include "ui/BackButtonManager.h"
#include "ui/Localization.h"
#include "ui/PanelShowBase.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace klondike {
namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace

std::string StatsPanel::MovesAverageText(const GameData::Statistics& stats, std::string_view langTag)
{
    const char* mark = langTag == "de" || langTag == "ru" ? "," : ".";
    // In tenths, so the rounding is that of the exact quotient and not of a float's nearest neighbour.
    const int64_t tenths = stats.GamesWon > 0
        ? std::llround(static_cast<double>(stats.MovesTotal) * 10 / stats.GamesWon)
        : 0;
    // For 97 moves in 2 wins, 970 / 2 gives 485 tenths, split into 48 and 5. For 200 moves in 3
    // wins, 666.67 rounds to 667 and reads 66.7.
    return fmt::format("{}{}{}", tenths / 10, mark, tenths % 10);
}

void StatsPanel::Start()
{
    for (const engine::Ref<engine::Button>& close : CloseButtons)
        buttons.Bind(close, [this] { OnClose(); });
}

void StatsPanel::OnDestroy()
{
    // Clears whatever entry is left when the panel is destroyed while still open.
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

bool StatsPanel::IsOpen() const { return PanelShow && PanelShow->IsShown() && !PanelShow->IsHiding(); }

void StatsPanel::Show()
{
    if (IsOpen())
        return;
    UpdateUi();
    ShowCoveringPanel(PanelShow.Get(), *this);
}

void StatsPanel::Hide()
{
    HideCoveringPanel(PanelShow.Get(), *this);
}

void StatsPanel::UpdateUi()
{
    const GameData::Statistics& stats = GameData::Stats();
    SetLabel(GamesWon, std::to_string(stats.GamesWon));
    SetLabel(TimeMin, CommonHelper::ToTimeText(stats.TimeMin));
    SetLabel(TimeMax, CommonHelper::ToTimeText(stats.TimeMax));
    // The test avoids a division by zero before the first win, when the label shows the text for a
    // time of 0.
    SetLabel(TimeAvr, CommonHelper::ToTimeText(stats.GamesWon > 0 ? stats.TimeTotal / stats.GamesWon : 0));
    SetLabel(MovesMin, std::to_string(stats.MovesMin));
    SetLabel(MovesMax, std::to_string(stats.MovesMax));
    Localization::LoadDefault(); // the language whose decimal mark the average takes
    SetLabel(MovesAvr, MovesAverageText(stats, Localization::CurrentLangTag()));
    SetLabel(TotalCoins, std::to_string(stats.TotalCoins));
}

} // namespace klondike
