// Random legal play over many seeded deals: every command keeps the invariants of a state, any reached
// state survives the stored form, and undoing everything gives the deal back.

#include "logic/GameRules.h"

#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameSaves.h"
#include "logic/GameStateJson.h"
#include "logic/GameStateValidator.h"
#include "support/LogicChecks.h"
#include "support/LogicPrinters.h"
#include "support/ResultChecks.h"

#include <gtest/gtest.h>

#include <random>

using klondike::Card;
using klondike::CardPile;
using klondike::ContainerRef;
using klondike::GameCardMove;
using klondike::GameCommon;
using klondike::GameRules;
using klondike::GameState;
using testing_support::IsOk;
using testing_support::KeepsInvariants;
using testing_support::SamePosition;

namespace {

constexpr int DealsPerKind = 30;
constexpr int CommandsPerDeal = 300;

// Every move a player could make now: any face-up card of a column (with the run above it), the tops of
// the waste and the foundations, and any stock card, each to each of its destinations.
std::vector<GameCardMove> LegalMoves(const GameState& state)
{
    std::vector<GameCardMove> moves;
    auto addAll = [&](Card card) {
        for (ContainerRef to : GameRules::GetPossibleDestinations(state, card))
            moves.emplace_back(card, to);
    };
    for (const CardPile& column : state.Tableau)
        for (Card card : column)
            if (GameCommon::IsOpen(state, card))
                addAll(card);
    if (state.Waste.Count() > 0)
        addAll(state.Waste.PeekLast());
    for (const CardPile& foundation : state.Foundations)
        if (foundation.Count() > 0)
            addAll(foundation.PeekLast());
    for (Card card : state.Hand)
        addAll(card);
    return moves;
}

// One random command: mostly a legal move, sometimes an undo, a turn of the waste when the stock is empty.
void PlayOneCommand(GameState& state, std::mt19937& random)
{
    std::uniform_int_distribution<int> percent(0, 99);
    if (!state.Commands.empty() && percent(random) < 8) {
        GameRules::Undo(state);
        return;
    }
    const std::vector<GameCardMove> moves = LegalMoves(state);
    if (state.Hand.Count() == 0 && (moves.empty() || percent(random) < 15)) {
        GameRules::ResetHand(state);
        return;
    }
    if (moves.empty())
        return;
    const GameCardMove& move = moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(random)];
    ASSERT_TRUE(GameRules::MoveCard(state, move.Card, move.To)) << move.ToString() << "\n" << state.ToString();
}

class GameRulesPropertyTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { engine::SettingsStore::SetMain(std::make_unique<engine::SettingsStore>()); }
    void TearDown() override { engine::SettingsStore::SetMain(std::make_unique<engine::SettingsStore>()); }
};

} // namespace

TEST_P(GameRulesPropertyTest, RandomPlayKeepsTheInvariantsAndUndoesBackToTheDeal)
{
    const bool winning = GetParam();
    for (int seed = 1; seed <= DealsPerKind; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::Random::Seed(static_cast<uint64_t>(seed));
        GameState state = winning ? GameRules::NewGameWinning() : GameRules::NewGameRandom();
        const GameState deal = state;
        std::mt19937 random(static_cast<uint32_t>(seed));

        for (int step = 0; step < CommandsPerDeal && !GameRules::IsGameFinished(state); ++step) {
            PlayOneCommand(state, random);
            // The piles after every command; the history as well (it replays the whole of it) every few.
            ASSERT_THAT(klondike::GameStateValidator::CheckPiles(state), IsOk())
                << "after step " << step << "\n" << state.ToString();
            if (step % 10 == 0) {
                ASSERT_TRUE(KeepsInvariants(state)) << "after step " << step;
            }
            state.TimeInSeconds += 0.37f;

            if (step % 50 == 0) {
                klondike::GameSaves::Save(state);
                const std::optional<GameState> loaded = klondike::GameSaves::Load();
                ASSERT_TRUE(loaded.has_value()) << "after step " << step;
                ASSERT_EQ(*loaded, state) << "after step " << step;
            }
        }
        ASSERT_TRUE(KeepsInvariants(state));
        ASSERT_EQ(klondike::GameStateJson::FromText(klondike::GameStateJson::ToText(state)), state);

        while (!state.Commands.empty())
            GameRules::Undo(state);
        EXPECT_TRUE(SamePosition(state, deal));
    }
}

INSTANTIATE_TEST_SUITE_P(BothDealKinds, GameRulesPropertyTest, testing::Values(false, true),
    [](const testing::TestParamInfo<bool>& param) { return param.param ? "Winning" : "Random"; });
