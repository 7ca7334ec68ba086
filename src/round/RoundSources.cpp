#include "round/RoundSources.h"

#include "logic/GameHints.h"
#include "logic/GameRules.h"

namespace klondike {
namespace {

bool AlwaysReady(const GameState&)
{
    return true;
}

RoundSources Defaults()
{
    return {&GameRules::NewGameWinning, &GameRules::NewGameRandom, &GameHints::GetNextMove, &AlwaysReady};
}

RoundSources& Slot()
{
    static RoundSources sources = Defaults();
    return sources;
}

} // namespace

const RoundSources& RoundSources::Current()
{
    return Slot();
}

void RoundSources::Set(RoundSources sources)
{
    const RoundSources defaults = Defaults();
    if (!sources.NewWinning)
        sources.NewWinning = defaults.NewWinning;
    if (!sources.NewRandom)
        sources.NewRandom = defaults.NewRandom;
    if (!sources.NextHint)
        sources.NextHint = defaults.NextHint;
    if (!sources.HintReady)
        sources.HintReady = defaults.HintReady;
    Slot() = std::move(sources);
}

void RoundSources::Reset()
{
    Slot() = Defaults();
}

} // namespace klondike
