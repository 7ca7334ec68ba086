// The statistics panel's average of moves, in each language's number format.
#include "screens/StatsPanel.h"

#include <gtest/gtest.h>

namespace {

using klondike::GameData;
using klondike::StatsPanel;

GameData::Statistics Won(int32_t games, int32_t moves)
{
    GameData::Statistics stats;
    stats.GamesWon = games;
    stats.MovesTotal = moves;
    return stats;
}

TEST(StatsPanelTest, TheAverageOfMovesHasOneDecimalInTheLanguagesNumberFormat)
{
    const struct {
        const char* why;
        GameData::Statistics stats;
        const char* lang;
        const char* text;
    } cases[] = {
        {"97 moves in 2 games", Won(2, 97), "en", "48.5"},
        {"German writes a decimal comma", Won(2, 97), "de", "48,5"},
        {"so does Russian", Won(2, 97), "ru", "48,5"},
        // Before the first win the figure is the same number, in the same format as every other.
        {"no game won, English", Won(0, 0), "en", "0.0"},
        {"no game won, German", Won(0, 0), "de", "0,0"},
        {"no game won, Russian", Won(0, 0), "ru", "0,0"},
        {"a third rounds down", Won(3, 100), "en", "33.3"},
        {"two thirds round up", Won(3, 200), "en", "66.7"},
        {"a half twentieth rounds away from zero", Won(20, 1001), "en", "50.1"},
        {"a whole number keeps its decimal", Won(4, 480), "de", "120,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(StatsPanel::MovesAverageText(c.stats, c.lang), c.text);
    }
}

} // namespace
