// The rules' hot paths: dealing, the destination search and the hint, plus the check that runs on every
// stored round.

#include "engine/base/Random.h"
#include "logic/GameCommon.h"
#include "logic/GameHints.h"
#include "logic/GameRules.h"
#include "logic/GameStateJson.h"
#include "logic/GameStateValidator.h"

#include <benchmark/benchmark.h>

#include <vector>

using klondike::Card;
using klondike::GameRules;
using klondike::GameState;

namespace {

// A random deal after 40 hinted moves: cards in the waste, on the foundations and in long column runs.
GameState MidGameState()
{
    engine::Random::Seed(2);
    GameState state = GameRules::NewGameRandom();
    for (int step = 0; step < 40; ++step) {
        if (auto move = klondike::GameHints::GetNextMove(state))
            GameRules::MoveCard(state, move->Card, move->To);
        else
            GameRules::ResetHand(state);
    }
    return state;
}

// The cards a player can pick up: face-up column cards, the tops of the waste and the foundations, and the
// stock's top.
std::vector<Card> PlayableCards(const GameState& state)
{
    std::vector<Card> cards;
    for (const klondike::CardPile& column : state.Tableau)
        for (Card card : column)
            if (klondike::GameCommon::IsOpen(state, card))
                cards.push_back(card);
    for (const klondike::CardPile* pile : {&state.Waste, &state.Hand})
        if (pile->Count() > 0)
            cards.push_back(pile->PeekLast());
    for (const klondike::CardPile& foundation : state.Foundations)
        if (foundation.Count() > 0)
            cards.push_back(foundation.PeekLast());
    return cards;
}

void NewGameWinning(benchmark::State& bench)
{
    engine::Random::Seed(1);
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameRules::NewGameWinning());
}
BENCHMARK(NewGameWinning);

void NewGameRandom(benchmark::State& bench)
{
    engine::Random::Seed(1);
    for (auto _ : bench)
        benchmark::DoNotOptimize(GameRules::NewGameRandom());
}
BENCHMARK(NewGameRandom);

// One call per playable card of a mid-game table, the way a drag or a tap asks.
void GetPossibleDestinations(benchmark::State& bench)
{
    const GameState state = MidGameState();
    const std::vector<Card> cards = PlayableCards(state);
    for (auto _ : bench)
        for (Card card : cards)
            benchmark::DoNotOptimize(GameRules::GetPossibleDestinations(state, card));
    bench.SetItemsProcessed(bench.iterations() * static_cast<int64_t>(cards.size()));
    bench.counters["cards"] = static_cast<double>(cards.size());
}
BENCHMARK(GetPossibleDestinations);

void GameHintsGetNextMove(benchmark::State& bench)
{
    const GameState state = MidGameState();
    for (auto _ : bench)
        benchmark::DoNotOptimize(klondike::GameHints::GetNextMove(state));
}
BENCHMARK(GameHintsGetNextMove);

// The check that runs before and after every command in a build that checks the invariants.
void CheckPilesOfAPlayedTable(benchmark::State& bench)
{
    const GameState state = MidGameState();
    for (auto _ : bench)
        benchmark::DoNotOptimize(klondike::GameStateValidator::CheckPiles(state));
}
BENCHMARK(CheckPilesOfAPlayedTable);

// The load check of a stored round: piles, then the whole history replayed by the rules.
void CheckInvariantsOfAStoredRound(benchmark::State& bench)
{
    const GameState state = MidGameState();
    for (auto _ : bench)
        benchmark::DoNotOptimize(klondike::GameStateValidator::CheckInvariants(state));
    bench.counters["commands"] = static_cast<double>(state.Commands.size());
}
BENCHMARK(CheckInvariantsOfAStoredRound);

void StoredFormRoundTrip(benchmark::State& bench)
{
    const GameState state = MidGameState();
    for (auto _ : bench)
        benchmark::DoNotOptimize(klondike::GameStateJson::FromText(klondike::GameStateJson::ToText(state)));
}
BENCHMARK(StoredFormRoundTrip);

} // namespace
