#include "logic/GameSaves.h"

#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "logic/GameStateJson.h"
#include "logic/GameStateValidator.h"

namespace klondike {
namespace {

std::optional<GameState> Discard(engine::SettingsStore& store, const std::string& text, const std::string& reason)
{
    engine::Log::Error("GameSaves: the stored round cannot be resumed (" + reason + "); it is kept as "
        + GameSaves::BadKey + " and a new game starts");
    store.SetString(GameSaves::BadKey, text);
    store.DeleteKey(GameSaves::Key);
    return std::nullopt;
}

} // namespace

void GameSaves::Save(const GameState& state)
{
    engine::SettingsStore& store = engine::SettingsStore::Main();
    store.SetString(Key, GameStateJson::ToText(state));
    store.Flush();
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

bool GameSaves::IsSaved()
{
    return engine::SettingsStore::Main().HasKey(Key);
}

void GameSaves::Clear()
{
    engine::SettingsStore::Main().DeleteKey(Key);
}

} // namespace klondike
