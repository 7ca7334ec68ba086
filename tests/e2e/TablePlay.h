#pragma once

// Helpers of the table's scripted-play tests: rounds made by legal play for the game to resume, the
// store file of a data folder, the dump read back as a game state, and the move the hint button makes.


#include "logic/CardHelper.h"
#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameHints.h"
#include "logic/GameRules.h"
#include "logic/GameState.h"
#include "logic/GameStateJson.h"
#include "logic/solver/SolverMove.h"
#include "round/GameScriptBridge.h"

#include "engine/base/Json.h"
#include "engine/base/Random.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

using klondike::Card;
using klondike::ContainerRef;
using klondike::ContainerType;
using klondike::GameState;

inline std::filesystem::path PrefsFile(const std::filesystem::path& data)
{
    return data / "prefs.json";
}

// The store file as the game left it on disk; an empty object when there is none.
inline engine::Json ReadPrefs(const std::filesystem::path& data)
{
    std::ifstream in(PrefsFile(data));
    if (!in)
        return engine::Json::object();
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::parse(text.str());
}

// Writes the store file before the game starts: each key with its string value.
inline void WritePrefs(const std::filesystem::path& data, const engine::Json& values)
{
    std::filesystem::create_directories(data);
    std::ofstream(PrefsFile(data)) << values.dump();
}

inline void StoreRound(const std::filesystem::path& data, const GameState& state)
{
    engine::Json prefs = ReadPrefs(data);
    prefs["GameState"] = klondike::GameStateJson::ToText(state);
    WritePrefs(data, prefs);
}

inline GameState StateOf(const engine::Json& dump)
{
    engine::Result<GameState> state = klondike::GameStateJson::FromJson(dump.at("State"));
    if (!state)
        throw std::runtime_error("the dump's State does not read: " + state.error());
    return std::move(state).value();
}

// The piles and the history, without the time.
inline bool SamePlay(const GameState& a, const GameState& b)
{
    return a.Foundations == b.Foundations && a.Tableau == b.Tableau && a.Hand == b.Hand && a.Waste == b.Waste
        && a.OpenCards == b.OpenCards && a.Commands == b.Commands && a.WinningDeal == b.WinningDeal;
}

// One step of the hint button: the hinted move, else turning the waste over when only that is left.
inline bool HintStep(GameState& state)
{
    if (const auto move = klondike::GameHints::GetNextMove(state))
        return klondike::GameRules::MoveCard(state, move->Card, move->To);
    if (state.Hand.Count() == 0 && state.Waste.Count() > 0)
        return klondike::GameRules::ResetHand(state);
    return false;
}

// The move the dump's "SolverMove" names ("QS->Tableau1", "ResetHand"); none when it names none.
inline std::optional<klondike::SolverMove> SolverMoveOf(const engine::Json& dump)
{
    const engine::Json& text = dump.at("SolverMove");
    if (text.is_null())
        return std::nullopt;
    const std::string move = text.get<std::string>();
    if (move == "ResetHand")
        return klondike::SolverMove::Reset();
    const size_t arrow = move.find("->");
    if (arrow == std::string::npos)
        throw std::runtime_error("the dump's SolverMove does not read: " + move);
    const auto card = klondike::CardHelper::FromShortName(std::string_view(move).substr(0, arrow));
    const auto pile = ContainerRef::FromString(std::string_view(move).substr(arrow + 2));
    if (!card || !pile)
        throw std::runtime_error("the dump's SolverMove does not read: " + move);
    return klondike::SolverMove::Move(*card, *pile);
}

// One step of the hint button as the dump foretells it: the solver's move when the dump names one, else
// HintStep's.
inline bool HintedStep(GameState& state, const engine::Json& dump)
{
    if (const auto move = SolverMoveOf(dump))
        return move->ApplyTo(state);
    return HintStep(state);
}

// A round reached by legal play: the winnable deal of a seed, played by hints until `until` holds (at most
// `limit` steps); none when it never does for any of the first seeds.
inline std::optional<GameState> PlayUntil(const std::function<bool(const GameState&)>& until, int limit = 400)
{
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        GameState state = klondike::GameRules::NewGameWinning();
        for (int step = 0; step < limit; ++step) {
            if (until(state))
                return state;
            if (!HintStep(state) || klondike::GameRules::IsGameFinished(state))
                break;
        }
    }
    return std::nullopt;
}

inline std::string Name(Card card)
{
    return card.ToString();
}

} // namespace e2e
