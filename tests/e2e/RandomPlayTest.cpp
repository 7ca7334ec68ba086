// A long session of a restless player, through the real game: taps and drags on any face-up card, the
// stock, hints, undo, the automatic finish, the menu and its popups, the back key, turns of the device and
// losses of focus, in a random order that the seed repeats. Whatever comes, the rules' invariants hold
// after every action, the game logs no error, and the next start resumes the round as it was left.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/LogicChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using e2e::GameState;
using e2e::StateOf;
using testing_support::GameProcess;

constexpr int Actions = 250;

class RandomPlayTest : public testing_support::GameProcessFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    // The script lines of one action on the table as it is in `dump`, chosen by `random`, with the frames
    // that follow it. Buttons are pressed only where they are shown: on the front panel while one is
    // open, else on the table.
    static std::vector<std::string> ChooseAction(const engine::Json& dump, std::mt19937& random)
    {
        const auto number = [&](int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); };
        const auto pick = [&](const std::vector<std::string>& from) {
            return from[static_cast<size_t>(number(0, static_cast<int>(from.size()) - 1))];
        };
        const auto frames = [&](int most) { return "frames " + std::to_string(number(1, most)); };

        const engine::Json& panels = dump.at("Panels"); // front first: the popups open over the menu
        if (panels.at("ResultScreenPanel").get<bool>() && !dump.at("Result").is_null())
            return {"frames 30", "press Continue", frames(30)}; // once the window has grown
        if (panels.at("QuitGamePopup").get<bool>())
            return {"press No", frames(20)};
        if (panels.at("NewGamePopup").get<bool>())
            return {"press " + pick({"WinningGame", "RandomGame", "Close"}), frames(20)};
        if (panels.at("SettingsPanel").get<bool>())
            return {"press " + pick({"NewGame", "Replay", "Sounds", "LockScreen", "Close"}), frames(20)};

        std::vector<std::string> faceUp; // "X Y" of each face-up card a press reaches
        std::vector<std::string> places; // "X Y" of each face-up card's picture
        for (const auto& [name, card] : dump.at("Cards").items())
            if (card.at("Open").get<bool>() && !card.at("Press").is_null()) {
                faceUp.push_back(card.at("Press")[0].dump() + " " + card.at("Press")[1].dump());
                places.push_back(card.at("Window")[0].dump() + " " + card.at("Window")[1].dump());
            }
        const int roll = number(0, 99);
        // In a lost round Hint offers the way back instead of a move, as the banner does.
        const engine::Json& lost = dump.at("LostBanner");
        if (lost == "CanGoBack" && roll < 30)
            return {"press BackToWinnable", frames(20)};
        if (lost == "CannotBeWon" && roll < 30)
            return {"press NewDeal", frames(20)};
        if (dump.at("AutoComplete").get<bool>() && roll < 20)
            return {"press AutoComplete", frames(120)};
        if (roll < 30)
            return {"press Hint", frames(20)};
        if (roll < 45 && !faceUp.empty())
            return {"tap " + pick(faceUp), frames(20)};
        if (roll < 60 && !faceUp.empty()) // onto another face-up card, where a legal move may lie
            return {"drag " + pick(faceUp) + " " + pick(places) + " 6", frames(20)};
        if (roll < 65 && !faceUp.empty()) // anywhere at all
            return {"drag " + pick(faceUp) + " " + std::to_string(number(0, 1080)) + " " + std::to_string(number(0, 1920)) + " 6",
                frames(20)};
        if (roll < 78)
            return {"idle", "tap-pile Hand", frames(10)};
        if (roll < 84)
            return {"press Undo", frames(20)};
        if (roll < 88)
            return {"press Settings", frames(20)};
        if (roll < 91)
            return {"key back", frames(20)};
        if (roll < 94)
            return {"rotate", frames(30)};
        if (roll < 97)
            return {"focus lost", "frames 2", "focus gained"};
        return {frames(60)};
    }
};

TEST_P(RandomPlayTest, KeepsTheRulesLogsNoErrorAndResumesTheRoundItLeft)
{
    std::mt19937 random(GetParam());
    // Without the player's consent and so without ads, opened straight onto the table.
    auto game = StartAsStored({"--seed", std::to_string(GetParam()), "--scene", "Game"});
    engine::Json dump = game->Dump();
    // Moves made over the session: new deals, replays and the way back start the count of a round anew,
    // so its highest value alone says little of how much was played.
    int movesMade = 0;
    int movesBefore = 0;
    for (int action = 0; action < Actions; ++action) {
        for (const std::string& line : ChooseAction(dump, random))
            game->Send(line);
        dump = game->Dump();
        ASSERT_TRUE(testing_support::KeepsInvariants(StateOf(dump))) << "after action " << action << "\n" << game->Log();
        const int moves = dump.at("Moves").get<int>();
        movesMade += std::max(0, moves - movesBefore);
        movesBefore = moves;
    }
    EXPECT_GT(movesMade, 40) << "the session hardly played";
    game->Send("idle");
    dump = game->Dump();
    const GameState left = StateOf(dump);
    const bool won = dump.at("Won").get<bool>();
    ASSERT_EQ(game->Quit(), 0) << game->Log();
    EXPECT_EQ(game->Log().find("[error]"), std::string::npos) << game->Log();

    auto next = StartAsStored({"--seed", std::to_string(GetParam() + 1000), "--scene", "Game"});
    const engine::Json resumed = next->Dump();
    EXPECT_EQ(resumed.at("Coins"), dump.at("Coins"));
    if (!won) { // a won round is not kept
        EXPECT_TRUE(e2e::SamePlay(StateOf(resumed), left));
    }
    EXPECT_EQ(next->Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, ::testing::Values(1u, 2u, 3u, 4u));

} // namespace
