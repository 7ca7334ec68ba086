// The stored round: the text under "GameState" parsed and checked, resumed as the game resumes it, then
// stored again and read back, which must give the same round and the same text.
#include "FuzzSupport.h"

#include "engine/base/SettingsStore.h"
#include "logic/GameSaves.h"
#include "logic/GameStateJson.h"
#include "logic/GameStateValidator.h"

using klondike::GameSaves;
using klondike::GameState;
using klondike::GameStateJson;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    const std::string text(fuzz::Text(data, size));
    engine::SettingsStore& store = engine::SettingsStore::Main(); // in memory: Save's flush costs nothing
    store.DeleteAll();
    store.SetString(GameSaves::Key, text);

    const engine::Result<GameState> parsed = GameStateJson::FromText(text);
    const bool sound = parsed.ok() && klondike::GameStateValidator::CheckInvariants(parsed.value()).ok();

    const std::optional<GameState> resumed = GameSaves::Resume();
    FUZZ_EXPECT(resumed.has_value() == sound, "the game resumes exactly the rounds that parse and check", text);
    if (!resumed) {
        FUZZ_EXPECT(store.GetString(GameSaves::BadKey) == text, "a refused round is kept aside", text);
        FUZZ_EXPECT(!GameSaves::IsSaved(), "a refused round is no longer stored", text);
        return 0;
    }
    FUZZ_EXPECT(*resumed == parsed.value(), "the game resumes the round that parses", text);

    GameSaves::Save(*resumed);
    const std::string stored = store.GetString(GameSaves::Key, "");
    const std::optional<GameState> again = GameSaves::Resume();
    FUZZ_EXPECT(again.has_value(), "a stored round resumes", text + "\nstored as\n" + stored);
    FUZZ_EXPECT(*again == *resumed, "a stored round reads back the same",
        text + "\nstored as\n" + stored + "\nread back as\n" + again->ToString());
    FUZZ_EXPECT(GameStateJson::ToText(*again) == stored, "a stored round is stored again as the same text",
        stored + "\n" + GameStateJson::ToText(*again));
    return 0;
}
