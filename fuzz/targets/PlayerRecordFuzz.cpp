// The player record: the text under "SolitaireGameData" read as the game's first access reads it (the
// defaults step against the shipped catalogue included), then forgotten and read again from what the
// first read wrote, which must give the same record.
#include "FuzzSupport.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/StoredRecord.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Resources.h"

#include <string>

using klondike::GameData;

namespace {

// Records are compared through this text, so a difference that the text does not show goes
// unnoticed.
std::string Described(const GameData::Data& data)
{
    return engine::RecordToText(data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    // A static initializer runs once per process, so later inputs keep the same root.
    static const bool rooted = (engine::Resources::SetRoot(KLONDIKE_SOURCE_DIR "/resources"), true);
    (void)rooted;
    const std::string text(fuzz::Text(data, size));
    const std::string key(GameData::PrefsTag);
    engine::SettingsStore& store = engine::SettingsStore::Main();
    // The store outlives one input. Without this, a key set aside for an earlier input would fail
    // the last check.
    store.DeleteAll();
    store.SetString(key, text);
    // Drops the record held from before, so that GetData has to read the text just stored.
    GameData::Unload();

    const GameData::Data first = GameData::GetData();
    // Nothing here saves the record: the read itself must have put its text back under the key.
    const std::string written = store.GetString(key, "");
    FUZZ_EXPECT(written == Described(first), "the record read is written back", text + "\n" + written);
    const GameData::Statistics& s = first.Stats;
    for (const int32_t count : {first.Coins, first.InterstitialSkippedTimes, s.GamesWon, s.MovesTotal, s.MovesMin,
             s.MovesMax, s.TotalCoins})
        FUZZ_EXPECT(count >= 0, "no count is negative", text + "\n" + written);
    // NaN fails this too, since it compares false with 0.
    for (const float time : {s.TimeTotal, s.TimeMin, s.TimeMax})
        FUZZ_EXPECT(time >= 0, "no time is negative", text + "\n" + written);
    const klondike::GameConfig* config = klondike::GameConfig::Config();
    // Must come before the selections check, which dereferences config.
    FUZZ_EXPECT(config != nullptr, "the shipped catalogue loads", KLONDIKE_SOURCE_DIR);
    FUZZ_EXPECT(config->HasBackground(first.BackgroundName) && config->HasCardBack(first.CardBackName)
            && config->HasCardFace(first.CardFaceName),
        "every selection names an item of the catalogue", text + "\n" + written);

    GameData::Unload();
    const GameData::Data second = GameData::GetData();
    FUZZ_EXPECT(Described(second) == written, "the record reads back as written", written + "\n" + Described(second));
    // One-way rule: a text such as [1] may be kept aside but need not be, while {} must not be.
    // Checked after both reads, so it covers each.
    FUZZ_EXPECT(!store.HasKey(klondike::StoredRecord::BadKey(key)) || !engine::ParseJson(text).ok()
            || !engine::ParseJson(text)->is_object(),
        "only text that is no JSON object is kept aside", text);
    GameData::Unload();
    return 0;
}
