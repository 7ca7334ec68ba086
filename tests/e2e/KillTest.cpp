// The round survives the game being killed at any moment, as the system kills an app or a crash ends it:
// the next start resumes it with every move made but at most the last one.
//
// The player taps the stock, presses Hint and Undo, each move answered by a dump, so the test knows every
// move the game made; then it sends one more move and kills the game a random moment later, while that
// move, its drawing or its write to disk may be under way. Every other start is killed within its first
// one and a half seconds, while the game starts, resumes the round and draws its first frames. KLONDIKE_KILLS sets how many kills
// (the suite runs a few; `KLONDIKE_KILLS=200 build/tests/e2e_tests --gtest_filter='KillTest.*'` is the
// long run) and KLONDIKE_KILL_SEED their random moments.

#include "support/GameProcessFixture.h"

#include "TablePlay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace {

using klondike::GameState;
using testing_support::GameProcess;

int EnvironmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

int FoundationCards(const GameState& state)
{
    int count = 0;
    for (const auto& foundation : state.Foundations)
        count += foundation.Count();
    return count;
}

// Whether the resumed round is the last confirmed one, or that one with one move more or undone.
testing::AssertionResult LostAtMostTheLastMove(const GameState& resumed, const GameState& confirmed)
{
    const auto& now = resumed.Commands;
    const auto& before = confirmed.Commands;
    if (now == before)
        return e2e::SamePlay(resumed, confirmed) ? testing::AssertionSuccess()
                                                 : testing::AssertionFailure() << "same moves, other piles";
    const bool oneMore = now.size() == before.size() + 1 && std::equal(before.begin(), before.end(), now.begin());
    const bool oneUndone = now.size() + 1 == before.size() && std::equal(now.begin(), now.end(), before.begin());
    if (oneMore || oneUndone)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "resumed with " << now.size() << " moves, the last confirmed round had "
                                       << before.size();
}

class KillTest : public testing_support::GameProcessFixture {
protected:
    std::mt19937 random{static_cast<unsigned>(EnvironmentNumber("KLONDIKE_KILL_SEED", 20270103))};

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // A stock tap, a hint or an undo, with the frames for it to settle (a pending hint waits a quarter of a
    // second at most).
    void SendMove(GameProcess& game)
    {
        const int roll = Between(0, 99);
        game.Send(roll < 45 ? "tap-pile Hand" : roll < 80 ? "press Hint" : "press Undo");
        game.Send("seconds 0.3");
    }

    // The round once the table is at rest after the start, or after a move.
    static GameState StateOf(GameProcess& game)
    {
        game.Send("idle");
        const engine::Json dump = game.Dump();
        return e2e::StateOf(dump);
    }
};

TEST_F(KillTest, TheNextStartResumesTheRoundWithEveryMoveButAtMostTheLast)
{
    const int kills = EnvironmentNumber("KLONDIKE_KILLS", 6);
    std::optional<GameState> confirmed;
    int resumedChecked = 0;
    GiveConsent();
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        GameProcess game(Data(), {"--seed", std::to_string(kill)});
        const bool early = kill % 2 == 0;
        if (early) {
            // Killed while the game starts, resumes the round and draws its first frames.
            game.Send("frames 60");
            std::this_thread::sleep_for(std::chrono::milliseconds(Between(0, 1500)));
            game.Kill();
            continue;
        }
        const GameState resumed = StateOf(game);
        if (confirmed && FoundationCards(*confirmed) < 51) { // else the last move may have won: a new deal
            EXPECT_TRUE(LostAtMostTheLastMove(resumed, *confirmed)) << game.Log();
            ++resumedChecked;
        }
        confirmed = resumed;
        for (int move = Between(1, 25); move > 0; --move) {
            SendMove(game);
            confirmed = StateOf(game);
        }
        SendMove(game);
        std::this_thread::sleep_for(std::chrono::microseconds(Between(0, 20000)));
        game.Kill();
    }
    // The round after the last kill.
    GameProcess game(Data(), {"--seed", "1000"});
    const GameState resumed = StateOf(game);
    if (confirmed && FoundationCards(*confirmed) < 51) {
        EXPECT_TRUE(LostAtMostTheLastMove(resumed, *confirmed)) << game.Log();
        ++resumedChecked;
    }
    EXPECT_EQ(game.Quit(), 0);
    EXPECT_GT(resumedChecked, kills / 3); // the checks ran (a round won by its last move is not checked)
    RecordProperty("kills", kills);
}

} // namespace
