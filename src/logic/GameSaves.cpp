#include "logic/GameSaves.h"

#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "logic/GameStateJson.h"
#include "logic/GameStateValidator.h"

#include <algorithm>
#include <string>

namespace klondike {
namespace {

std::optional<GameState> Discard(engine::SettingsStore& store, const std::string& text, const std::string& reason)
{
    engine::Log::Error("GameSaves: the stored round cannot be resumed (" + reason + "); it is kept as "
        + GameSaves::BadKey + " and a new game starts");
    store.SetString(GameSaves::BadKey, text);
    store.DeleteKey(GameSaves::Key);
    store.DeleteKey(GameSaves::ResumesKey);
    return std::nullopt;
}

} // namespace

void GameSaves::Save(const GameState& state)
{
    SaveWithFrame(state);
    engine::SettingsStore::Main().Flush();
}

void GameSaves::SaveWithFrame(const GameState& state)
{
    engine::SettingsStore& store = engine::SettingsStore::Main();
    store.SetString(Key, GameStateJson::ToText(state));
    store.DeleteKey(ResumesKey);
}

std::optional<GameState> GameSaves::Load()
{
    engine::SettingsStore& store = engine::SettingsStore::Main();
    const std::optional<std::string> text = store.GetString(Key);
    if (!text)
        return std::nullopt;
    engine::Result<GameState> state = GameStateJson::FromText(*text);
    if (!state)
        return Discard(store, *text, state.error());
    if (const engine::Result<void> invariants = GameStateValidator::CheckInvariants(state.value()); !invariants)
        return Discard(store, *text, invariants.error());
    return std::move(state).value();
}

std::optional<GameState> GameSaves::Resume()
{
    engine::SettingsStore& store = engine::SettingsStore::Main();
    const int32_t resumes = store.GetInt(ResumesKey, 0);
    if (resumes >= MostResumes) {
        const std::string text = store.GetString(Key, "");
        Discard(store, text, "the game stopped before it could show the round, at each of its last "
                + std::to_string(resumes) + " starts");
        store.Flush();
        return std::nullopt;
    }
    std::optional<GameState> state = Load();
    if (state) {
        store.SetInt(ResumesKey, std::max(resumes, 0) + 1);
        store.Flush();
    }
    return state;
}

bool GameSaves::IsSaved()
{
    return engine::SettingsStore::Main().HasKey(Key);
}

void GameSaves::Clear()
{
    engine::SettingsStore& store = engine::SettingsStore::Main();
    store.DeleteKey(Key);
    store.DeleteKey(ResumesKey);
}

} // namespace klondike
