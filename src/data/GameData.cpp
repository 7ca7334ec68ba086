#include "data/GameData.h"

#include "data/GameConfig.h"
#include "data/StoredRecord.h"

#include "engine/base/SettingsStore.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace klondike {
namespace {

std::optional<GameData::Data>& Cache()
{
    static std::optional<GameData::Data> cache;
    return cache;
}

bool Contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Falls back to the catalogue's first item when the name is empty or names no item. Without a catalogue
// (no configuration, or an empty list) the stored name is kept: there is nothing to fall back to.
template <class Item>
void RepairSelection(std::string& name, const std::vector<Item>& catalogue, bool known)
{
    if (catalogue.empty())
        return;
    if (name.empty() || !known)
        name = catalogue.front().Name;
}

void AddIfMissing(std::vector<std::string>& themes, const std::string& name)
{
    if (!name.empty() && !Contains(themes, name))
        themes.push_back(name);
}

// Every number of the record counts or times something, so a negative one (a damaged or hand-edited
// record) reads as 0. Numbers past the largest value are already held there by the JSON reading.
void LimitToNonNegative(GameData::Data& data)
{
    GameData::Statistics& s = data.Stats;
    for (int32_t* count : {&data.Coins, &data.InterstitialSkippedTimes, &data.PendingCoins, &s.GamesWon,
             &s.MovesTotal, &s.MovesMin, &s.MovesMax, &s.TotalCoins})
        *count = std::max(*count, 0);
    for (float* time : {&s.TimeTotal, &s.TimeMin, &s.TimeMax})
        *time = std::max(*time, 0.0f);
}

// a + b for counts that only grow, held at the largest 32-bit value rather than wrapping round.
int32_t AddCapped(int32_t a, int64_t b)
{
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

GameData::Data& GameData::GetData()
{
    std::optional<Data>& cache = Cache();
    if (cache)
        return *cache;
    cache = StoredRecord::ReadChecked<Data>(engine::SettingsStore::Main(), PrefsTag, LimitToNonNegative);
    if (!cache)
        cache.emplace();
    ApplyDataDefaults(*cache);
    return *cache;
}

void GameData::ModifyData(const Modify& modify)
{
    Data& data = GetData();
    if (modify)
        modify(data);
    StoredRecord::Write(engine::SettingsStore::Main(), PrefsTag, data);
}

void GameData::ApplyDataDefaults(Data& data)
{
    if (const GameConfig* config = GameConfig::Config()) {
        RepairSelection(data.BackgroundName, config->Backgrounds, config->HasBackground(data.BackgroundName));
        RepairSelection(data.CardBackName, config->CardBacks, config->HasCardBack(data.CardBackName));
        RepairSelection(data.CardFaceName, config->CardFaces, config->HasCardFace(data.CardFaceName));
    }
    AddIfMissing(data.Themes, data.BackgroundName);
    AddIfMissing(data.Themes, data.CardBackName);
    AddIfMissing(data.Themes, data.CardFaceName);
    ModifyData({});
}

void GameData::SetConsent(bool value)
{
    ModifyData([value](Data& d) { d.Consent = value; });
    // A consent given or taken back must survive a crash in the same frame: the player was told it holds.
    engine::SettingsStore::Main().Flush();
}

void GameData::SetIsSounds(bool value)
{
    ModifyData([value](Data& d) { d.IsSounds = value; });
}

void GameData::SetIsLockScreen(bool value)
{
    ModifyData([value](Data& d) { d.IsLockScreen = value; });
}

void GameData::SetIsLostBanner(bool value)
{
    ModifyData([value](Data& d) { d.IsLostBanner = value; });
}

void GameData::SetBackgroundName(std::string value)
{
    ModifyData([&value](Data& d) { d.BackgroundName = std::move(value); });
}

void GameData::SetCardFaceName(std::string value)
{
    ModifyData([&value](Data& d) { d.CardFaceName = std::move(value); });
}

void GameData::SetCardBackName(std::string value)
{
    ModifyData([&value](Data& d) { d.CardBackName = std::move(value); });
}

void GameData::SetThemes(std::vector<std::string> value)
{
    ModifyData([&value](Data& d) { d.Themes = std::move(value); });
}

void GameData::SetCoins(int32_t value)
{
    ModifyData([value](Data& d) {
        if (value > d.Coins)
            d.Stats.TotalCoins = AddCapped(d.Stats.TotalCoins, int64_t{value} - int64_t{d.Coins});
        d.Coins = value;
    });
}

void GameData::SetInterstitialSkippedTimes(int32_t value)
{
    ModifyData([value](Data& d) { d.InterstitialSkippedTimes = value; });
}

void GameData::SetPendingCoins(int32_t value)
{
    ModifyData([value](Data& d) { d.PendingCoins = std::max(value, 0); });
}

int32_t GameData::CreditPendingCoins()
{
    int32_t credited = 0;
    ModifyData([&credited](Data& d) {
        credited = d.PendingCoins;
        d.Coins = AddCapped(d.Coins, credited);
        d.Stats.TotalCoins = AddCapped(d.Stats.TotalCoins, credited);
        d.PendingCoins = 0;
    });
    return credited;
}

void GameData::AddTheme(const std::string& theme)
{
    ModifyData([&theme](Data& d) { d.Themes.push_back(theme); });
}

void GameData::UseTheme(const ThemeItemConfig& config)
{
    switch (config.Type) {
    case ThemeItemType::Background:
        SetBackgroundName(config.Name);
        break;
    case ThemeItemType::CardFace:
        SetCardFaceName(config.Name);
        break;
    case ThemeItemType::CardBack:
        SetCardBackName(config.Name);
        break;
    }
}

bool GameData::BuyTheme(const ThemeItemConfig& config)
{
    // A price below zero is a slip in the catalogue: it must not pay the player for the item.
    const int32_t price = std::max(config.Price, 0);
    Data& data = GetData();
    if (Contains(data.Themes, config.Name) || data.Coins < price)
        return false;
    // The item and the price go into one write, so the stored record never holds one without the other.
    ModifyData([&config, price](Data& d) {
        d.Themes.push_back(config.Name);
        d.Coins -= price;
    });
    return true;
}

void GameData::WinGame(int32_t moves, float time)
{
    ModifyData([moves, time](Data& d) {
        Statistics& s = d.Stats;
        s.GamesWon = AddCapped(s.GamesWon, 1);
        s.MovesTotal = AddCapped(s.MovesTotal, moves);
        s.MovesMax = std::max(s.MovesMax, moves);
        s.MovesMin = s.GamesWon == 1 ? moves : std::min(s.MovesMin, moves);
        s.TimeTotal += time;
        s.TimeMax = std::max(s.TimeMax, time);
        s.TimeMin = s.GamesWon == 1 ? time : std::min(s.TimeMin, time);
    });
}

void GameData::Unload()
{
    Cache().reset();
}

} // namespace klondike
