#include "data/ConfigCheck.h"

#include "data/ConfigFile.h"
#include "data/GameConfig.h"
#include "logic/CardHelper.h"
#include "retention/AppRateConfig.h"
#include "retention/DailyBonusConfig.h"
#include "retention/LocalNotificationsConfig.h"
#include "retention/SharingConfig.h"
#include "themes/BackgroundTemplates.h"
#include "ui/Localization.h"
#include "ui/LocalizationConfig.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace klondike {
namespace fs = std::filesystem;

namespace {

using Severity = ConfigProblem::Severity;
using Lines = std::vector<std::string>;

// ---- GameConfig ---------------------------------------------------------------------------------------

bool IsPlainFileName(const std::string& name)
{
    return name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

template <class Item>
void CheckCatalogue(const char* listName, const std::vector<Item>& items, ThemeItemType type,
    std::map<std::string, std::string>& owners, Lines& out)
{
    if (items.empty())
        out.push_back(fmt::format("{} is empty; each catalogue needs at least its default item", listName));
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const std::string place = fmt::format("{}[{}]", listName, i);
        if (item.Type != type)
            out.push_back(fmt::format("{} \"{}\": Type is {}, but the list holds {} items", place, item.Name,
                ToString(item.Type), ToString(type)));
        if (item.Name.empty()) {
            out.push_back(fmt::format("{}: Name is empty", place));
            continue;
        }
        if (!IsPlainFileName(item.Name))
            out.push_back(fmt::format("{}: Name \"{}\" must be a plain file name (its art is found by it)", place,
                item.Name));
        if (item.Price < 0)
            out.push_back(fmt::format("{} \"{}\": Price {} is negative", place, item.Name, item.Price));
        const auto [it, added] = owners.emplace(item.Name, place);
        if (!added)
            out.push_back(fmt::format("{}: Name \"{}\" is already used by {}; names are unique across the "
                                      "three catalogues",
                place, item.Name, it->second));
    }
}

void CheckRange(const char* field, float value, float low, bool lowIncluded, float high, Lines& out)
{
    const bool aboveLow = lowIncluded ? value >= low : value > low;
    if (!std::isfinite(value) || !aboveLow || value > high)
        out.push_back(fmt::format("{} is {}; it must lie in {}{}, {}]", field, value, lowIncluded ? "[" : "(", low,
            high));
}

void CheckNotNegative(const char* field, int32_t value, Lines& out)
{
    if (value < 0)
        out.push_back(fmt::format("{} is {}; it must not be negative", field, value));
}

void CheckNotEmpty(const char* field, const std::string& value, Lines& out)
{
    if (value.empty())
        out.push_back(fmt::format("{} is empty", field));
}

// ---- files ---------------------------------------------------------------------------------------------

// A text asset's file name: "Configs/AppRateConfig" -> "Configs/AppRateConfig.json".
std::string FileName(std::string_view path)
{
    return std::string(path) + ".json";
}

// The check reads the folder it is given, whatever folder the game's resources use.
std::optional<std::string> ReadAsset(const fs::path& folder, std::string_view path)
{
    const fs::path file = folder / FileName(path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Checker {
    const fs::path& folder;
    std::vector<ConfigProblem>& problems;

    void Add(const std::string& file, std::string reason, Severity level = Severity::Error)
    {
        problems.push_back({file, std::move(reason), level});
    }

    template <class T>
    std::optional<T> File(std::string_view path)
    {
        const std::string file = FileName(path);
        const std::optional<std::string> text = ReadAsset(folder, path);
        if (!text) {
            Add(file, "the file is missing");
            return std::nullopt;
        }
        engine::Result<ConfigFile::Parsed<T>> result = ConfigFile::Parse<T>(*text);
        if (!result) {
            Add(file, "does not parse: " + result.error());
            return std::nullopt;
        }
        for (std::string& line : result->Unread)
            Add(file, line + " (not read)");
        for (std::string& line : ConfigCheck::Check(result->Record))
            Add(file, std::move(line));
        return std::move(result->Record);
    }
};

// ---- localization --------------------------------------------------------------------------------------

std::set<std::string> Placeholders(const std::string& text)
{
    static const std::regex placeholder(R"(\{(\d+)[^}]*\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

std::string JoinSorted(std::vector<std::string> tags)
{
    std::sort(tags.begin(), tags.end());
    std::string text;
    for (const std::string& tag : tags)
        text += (text.empty() ? "" : ", ") + tag;
    return text;
}

void CheckTables(Checker& checker, const Lines& configTags)
{
    std::map<std::string, Localization::Table> tables;
    for (const std::string lang : {"en", "de", "ru"}) {
        const std::string path = Localization::TablePath(lang);
        const std::string file = FileName(path);
        // Without English every untranslated text shows as its tag; a missing translation falls back to it.
        const Severity missing = lang == "en" ? Severity::Error : Severity::Warning;
        const std::optional<std::string> text = ReadAsset(checker.folder, path);
        if (!text) {
            checker.Add(file, "the file is missing", missing);
            continue;
        }
        Localization::Table table;
        const Lines faults = Localization::ReadTable(*text, table);
        for (const std::string& fault : faults)
            checker.Add(file, fault, fault.starts_with("not JSON") || fault.starts_with("no \"Tags\"") ? missing
                                                                                                        : Severity::Warning);
        for (const auto& [tag, value] : table)
            if (value.empty())
                checker.Add(file, fmt::format("tag \"{}\" has an empty text", tag), Severity::Warning);
        tables.emplace(lang, std::move(table));
    }
    auto english = tables.find("en");
    if (english == tables.end())
        return;
    for (const auto& [lang, table] : tables) {
        if (lang == "en")
            continue;
        const std::string file = FileName(Localization::TablePath(lang));
        Lines missing, extra, mismatched;
        for (const auto& [tag, text] : english->second) {
            auto found = table.find(tag);
            if (found == table.end())
                missing.push_back(tag);
            else if (Placeholders(found->second) != Placeholders(text))
                mismatched.push_back(tag);
        }
        for (const auto& [tag, text] : table)
            if (!english->second.contains(tag))
                extra.push_back(tag);
        if (!missing.empty())
            checker.Add(file, "tags missing (shown in English): " + JoinSorted(missing), Severity::Warning);
        if (!extra.empty())
            checker.Add(file, "tags that English lacks: " + JoinSorted(extra), Severity::Warning);
        if (!mismatched.empty())
            checker.Add(file, "placeholders differ from the English text: " + JoinSorted(mismatched),
                Severity::Warning);
    }
    Lines unknown;
    for (const std::string& tag : configTags)
        if (!tag.empty() && !english->second.contains(tag))
            unknown.push_back(tag);
    if (!unknown.empty())
        checker.Add("Localization/en/localization.json",
            "tags named by the configuration files have no text: " + JoinSorted(unknown), Severity::Warning);
}

} // namespace

std::string ConfigProblem::ToString() const
{
    return fmt::format("{}: {}{}", File, Level == Severity::Warning ? "warning: " : "", Reason);
}

bool ConfigCheck::HasErrors(const std::vector<ConfigProblem>& problems)
{
    return std::any_of(problems.begin(), problems.end(),
        [](const ConfigProblem& p) { return p.Level == Severity::Error; });
}

std::vector<ConfigProblem> ConfigCheck::Run(const fs::path& resourcesFolder)
{
    std::vector<ConfigProblem> problems;
    Checker checker{resourcesFolder, problems};

    if (const std::optional<GameConfig> config = checker.File<GameConfig>(GameConfig::ResourcePath)) {
        const std::string file = FileName(GameConfig::ResourcePath);
        const std::string address = config->PrivacyAddress(resourcesFolder);
        std::error_code ec;
        if (!config->PrivacyLink.empty() && address.starts_with("file://") &&
            !fs::is_regular_file(resourcesFolder / config->PrivacyLink, ec))
            checker.Add(file, fmt::format("PrivacyLink \"{}\" names no file of the resources folder", config->PrivacyLink));
    }
    checker.File<DailyBonusConfig>(DailyBonusConfig::ResourcePath);
    checker.File<SharingConfig>(SharingConfig::ResourcePath);
    checker.File<LocalizationConfig>(LocalizationConfig::ResourcePath);

    Lines configTags;
    if (const std::optional<AppRateConfig> rate = checker.File<AppRateConfig>(AppRateConfig::ResourcePath))
        configTags.insert(configTags.end(), {rate->FirstText, rate->FirstButtonYes, rate->FirstButtonNo,
                                                rate->SecondYesText, rate->SecondYesButtonYes, rate->SecondYesButtonNo,
                                                rate->SecondNoText, rate->SecondNoButtonYes, rate->SecondNoButtonNo});
    if (const std::optional<LocalNotificationsConfig> notifications =
            checker.File<LocalNotificationsConfig>(LocalNotificationsConfig::ResourcePath)) {
        configTags.push_back(notifications->MessageTitle);
        configTags.insert(configTags.end(), notifications->Messages.begin(), notifications->Messages.end());
    }
    CheckTables(checker, configTags);
    return problems;
}

std::vector<std::string> ConfigCheck::Check(const GameConfig& config)
{
    Lines out;
    std::map<std::string, std::string> owners;
    CheckCatalogue("Backgrounds", config.Backgrounds, ThemeItemType::Background, owners, out);
    CheckCatalogue("CardFaces", config.CardFaces, ThemeItemType::CardFace, owners, out);
    CheckCatalogue("CardBacks", config.CardBacks, ThemeItemType::CardBack, owners, out);
    for (size_t i = 0; i < config.Backgrounds.size(); ++i) {
        const ThemeBackgroundConfig& item = config.Backgrounds[i];
        if (item.Icon.empty())
            out.push_back(fmt::format("Backgrounds[{}] \"{}\": Icon is empty", i, item.Name));
        if (item.Template.empty())
            out.push_back(fmt::format("Backgrounds[{}] \"{}\": Template is empty", i, item.Name));
    }
    const float huge = 1e6f;
    CheckRange("DropRange", config.DropRange, 0, false, huge, out);
    CheckRange("CardMoveTime", config.CardMoveTime, 0, false, 10, out);
    CheckRange("CardMoveTimeAutocomplete", config.CardMoveTimeAutocomplete, 0, false, 10, out);
    CheckRange("CardLowMoveThreshold", config.CardLowMoveThreshold, 0, true, huge, out);
    CheckNotNegative("CoinsForFinishRandom", config.CoinsForFinishRandom, out);
    CheckNotNegative("CoinsForFinishWinning", config.CoinsForFinishWinning, out);
    CheckNotEmpty("PrivacyLink", config.PrivacyLink, out);
    CheckRange("InterstitialProbability", config.InterstitialProbability, 0, true, 1, out);
    CheckNotNegative("InterstitialSkipTimes", config.InterstitialSkipTimes, out);
    return out;
}

std::vector<std::string> ConfigCheck::Check(const DailyBonusConfig& config)
{
    Lines out;
    for (size_t i = 0; i < config.Days.size(); ++i) {
        const auto& items = config.Days[i].Items;
        if (items.empty())
            out.push_back(fmt::format("Days[{}] has no item; a day's coins are its first item's Count", i));
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k].Count < 0)
                out.push_back(fmt::format("Days[{}].Items[{}]: Count {} is negative", i, k, items[k].Count));
    }
    return out;
}

std::vector<std::string> ConfigCheck::Check(const AppRateConfig& config)
{
    Lines out;
    CheckNotNegative("DefaultAttemptsSkip", config.DefaultAttemptsSkip, out);
    CheckNotNegative("AttemptsIfNotEnjoy", config.AttemptsIfNotEnjoy, out);
    CheckNotNegative("AttemptsIfEnjoy", config.AttemptsIfEnjoy, out);
    CheckNotEmpty("FirstText", config.FirstText, out);
    CheckNotEmpty("FirstButtonYes", config.FirstButtonYes, out);
    CheckNotEmpty("FirstButtonNo", config.FirstButtonNo, out);
    CheckNotEmpty("SecondYesText", config.SecondYesText, out);
    CheckNotEmpty("SecondYesButtonYes", config.SecondYesButtonYes, out);
    CheckNotEmpty("SecondYesButtonNo", config.SecondYesButtonNo, out);
    CheckNotEmpty("SecondNoText", config.SecondNoText, out);
    CheckNotEmpty("SecondNoButtonYes", config.SecondNoButtonYes, out);
    CheckNotEmpty("SecondNoButtonNo", config.SecondNoButtonNo, out);
    return out;
}

std::vector<std::string> ConfigCheck::Check(const LocalNotificationsConfig& config)
{
    Lines out;
    CheckNotEmpty("ChannelName", config.ChannelName, out);
    CheckNotEmpty("MessageTitle", config.MessageTitle, out);
    for (size_t i = 0; i < config.Messages.size(); ++i)
        if (config.Messages[i].empty())
            out.push_back(fmt::format("Messages[{}] is empty", i));
    return out;
}

std::vector<std::string> ConfigCheck::Check(const SharingConfig& config)
{
    Lines out;
    CheckNotEmpty("ComposerTitle", config.ComposerTitle, out);
    if (!config.AppLink.empty() && config.AppLink.find("://") == std::string::npos)
        out.push_back(fmt::format("AppLink \"{}\" is not an address", config.AppLink));
    for (size_t i = 0; i < config.PriorityAndroidApps.size(); ++i)
        if (config.PriorityAndroidApps[i].empty())
            out.push_back(fmt::format("PriorityAndroidApps[{}] is empty", i));
    return out;
}

std::vector<std::string> ConfigCheck::Check(const LocalizationConfig& config)
{
    Lines out;
    if (config.LangInEditor == engine::SystemLanguage::Unknown ||
        engine::LanguageName(config.LangInEditor) == engine::LanguageName(engine::SystemLanguage::Unknown))
        out.push_back(fmt::format("LangInEditor {} is no known language", static_cast<int32_t>(config.LangInEditor)));
    return out;
}

std::vector<std::string> ConfigCheck::CheckBackgroundTemplates(const GameConfig& config)
{
    Lines out;
    for (const ThemeBackgroundConfig& item : config.Backgrounds)
        if (!item.Template.empty() && !BackgroundTemplates::Has(item.Template))
            out.push_back(fmt::format("background \"{}\": no background template \"{}\" is registered", item.Name,
                item.Template));
    return out;
}

std::vector<std::string> ConfigCheck::CheckArt(const GameConfig& config, const fs::path& resourcesFolder)
{
    Lines out;
    auto need = [&](const std::string& path, const std::string& owner) {
        std::error_code ec;
        if (!fs::is_regular_file(resourcesFolder / (path + ".png"), ec))
            out.push_back(fmt::format("{}: the picture {}.png is missing", owner, path));
    };
    for (const ThemeBackgroundConfig& item : config.Backgrounds)
        if (!item.Icon.empty())
            need(item.Icon, "background \"" + item.Name + "\"");
    for (const ThemeCardConfig& item : config.CardBacks)
        need("CardBacks/" + item.Name, "card back \"" + item.Name + "\"");
    for (const ThemeCardConfig& item : config.CardFaces)
        for (CardSuit suit : CardHelper::AllSuits())
            for (CardRank rank : CardHelper::AllRanks())
                need("CardFaces/" + item.Name + "/" + CardHelper::ToShortName(Card(rank, suit)),
                    "card face \"" + item.Name + "\"");
    return out;
}

} // namespace klondike
