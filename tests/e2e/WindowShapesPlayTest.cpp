// Every pile and every control of the table, the HUD, the menu, its popups and the result screen takes a
// player's press, on every window shape from 1 : 3 to 4 : 1, through the real game: tap-pile and press
// refuse a press that would reach something else than their target (a HUD panel over the stock, a window
// cut off by the screen's edge) or that would land off the screen, and the game then ends with that
// refusal in its log.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/WindowShapes.h"

#include "logic/GameAutoComplete.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using e2e::GameState;
using testing_support::GameProcess;
using testing_support::ScreenShape;

constexpr const char* MotionFrames = "frames 20"; // longer than a panel's show or hide motion

// A round reached by play, ready for the automatic finish and with a card on every pile but the stock:
// every card face up, so a tap on any pile's top card may send it home, and the autocomplete button shown.
const GameState& ReadyToFinish()
{
    static const std::optional<GameState> round = e2e::PlayUntil([](const GameState& state) {
        bool everyPileHoldsACard = state.Waste.Count() > 0;
        for (const auto& foundation : state.Foundations)
            everyPileHoldsACard = everyPileHoldsACard && foundation.Count() > 0;
        for (const auto& column : state.Tableau)
            everyPileHoldsACard = everyPileHoldsACard && column.Count() > 0;
        return everyPileHoldsACard && klondike::GameAutoComplete::CanStartAutoComplete(state);
    });
    if (!round)
        throw std::runtime_error("no deal played by hints reaches a finish with a card on every pile");
    return *round;
}

class WindowShapesPlayTest : public testing_support::GameProcessFixture,
                             public ::testing::WithParamInterface<ScreenShape> {
protected:
    std::string Size() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }

    // Sends the commands and asks for a dump: null when the game refused one of them and ended (the
    // refusal is in the log the failure shows).
    static engine::Json Run(GameProcess& game, std::initializer_list<std::string> commands)
    {
        for (const std::string& command : commands)
            game.Send(command);
        return game.Dump();
    }

    // A screenshot for looking at, when KLONDIKE_SCREENSHOTS names a folder.
    void Screenshot(GameProcess& game, const std::string& what) const
    {
        if (const char* folder = std::getenv("KLONDIKE_SCREENSHOTS"))
            game.Send("screenshot " + (std::filesystem::path(folder) / ("shape-" + Size() + "-" + what + ".png")).string());
    }
};

TEST_P(WindowShapesPlayTest, EveryPileAndEveryControlTakesItsPress)
{
    e2e::StoreRound(Data(), ReadyToFinish());
    auto game = Start({"--seed", "3"}, Size());
    Screenshot(*game, "table");

    // Each pile's top card (the empty stock's turn-over place); a tap that moved a card is taken back.
    for (const char* pile : {"Hand", "Waste", "Foundation0", "Foundation1", "Foundation2", "Foundation3", "Tableau0",
             "Tableau1", "Tableau2", "Tableau3", "Tableau4", "Tableau5", "Tableau6"}) {
        SCOPED_TRACE(pile);
        const engine::Json before = game->Dump();
        ASSERT_FALSE(before.is_null());
        const engine::Json after = Run(*game, {std::string("tap-pile ") + pile, "idle"});
        ASSERT_FALSE(after.is_null());
        if (after.at("Moves") != before.at("Moves")) {
            ASSERT_FALSE(Run(*game, {"press Undo", "idle"}).is_null());
        }
    }

    // The HUD's buttons: a hint makes a move, undo takes it back.
    const int moves = game->Dump().at("Moves");
    engine::Json dump = Run(*game, {"press Hint", "idle"});
    ASSERT_FALSE(dump.is_null());
    EXPECT_EQ(dump.at("Moves"), moves + 1);
    dump = Run(*game, {"press Undo", "idle"});
    ASSERT_FALSE(dump.is_null());
    EXPECT_EQ(dump.at("Moves"), moves);

    // The menu's switches, its close button, and the new-game popup's close button.
    game->Send("press Settings");
    game->Send(MotionFrames);
    Screenshot(*game, "settings");
    dump = Run(*game, {"press Sounds", "press Sounds", "press LockScreen", "press LockScreen", "press Close",
        MotionFrames, "press Settings", MotionFrames, "press NewGame", MotionFrames});
    ASSERT_FALSE(dump.is_null());
    EXPECT_TRUE(dump.at("Panels").at("NewGamePopup").get<bool>());
    Screenshot(*game, "new-game");
    ASSERT_FALSE(Run(*game, {"press Close", MotionFrames}).is_null());

    // The quit popup, left by its two ways of staying.
    game->Send("key back");
    game->Send(MotionFrames);
    Screenshot(*game, "quit");
    dump = Run(*game, {"press No", MotionFrames, "key back", MotionFrames, "press Close", MotionFrames});
    ASSERT_FALSE(dump.is_null());
    EXPECT_FALSE(dump.at("Panels").at("QuitGamePopup").get<bool>());

    // The automatic finish and the result screen's buttons: a video watched to its end, a share, and
    // Continue to the next deal; then each way to a new deal from the menu.
    dump = Run(*game, {"press AutoComplete", "idle", MotionFrames});
    ASSERT_FALSE(dump.is_null());
    EXPECT_TRUE(dump.at("Won").get<bool>());
    EXPECT_TRUE(dump.at("Panels").at("ResultScreenPanel").get<bool>());
    Screenshot(*game, "result");
    game->Send("press Coins2x");
    game->Send("seconds 1");
    Screenshot(*game, "result-video");
    dump = Run(*game, {"seconds 4.5", "press CloseAd", MotionFrames, "press Share", "seconds 3"});
    ASSERT_FALSE(dump.is_null());
    EXPECT_TRUE(dump.at("Result").at("bonusRewarded").get<bool>());
    dump = Run(*game, {"press Continue", MotionFrames, "idle"});
    ASSERT_FALSE(dump.is_null());
    EXPECT_FALSE(dump.at("Won").get<bool>());
    EXPECT_FALSE(dump.at("Panels").at("ResultScreenPanel").get<bool>());
    dump = Run(*game, {"press Settings", MotionFrames, "press NewGame", MotionFrames, "press WinningGame", MotionFrames,
        "idle", "tap-pile Hand", "idle"});
    ASSERT_FALSE(dump.is_null());
    EXPECT_EQ(dump.at("Moves"), 1);
    dump = Run(*game, {"press Settings", MotionFrames, "press Replay", MotionFrames, "idle"});
    ASSERT_FALSE(dump.is_null());
    EXPECT_EQ(dump.at("Moves"), 0);
    dump = Run(*game, {"press Settings", MotionFrames, "press NewGame", MotionFrames, "press RandomGame", MotionFrames,
        "idle"});
    ASSERT_FALSE(dump.is_null());
    EXPECT_FALSE(dump.at("State").at("WinningDeal").get<bool>());

    // Leaving through the quit popup ends the game in order.
    game->Send("key back");
    game->Send(MotionFrames);
    game->Send("press Yes");
    EXPECT_EQ(game->Wait(), 0) << game->Log();
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapesPlayTest, testing::ValuesIn(testing_support::WindowShapes()),
    testing_support::ScreenShapeName);

} // namespace
