// The shipped text tables against the code: every tag the game shows has an English text, the tag index
// lists every tag, and German and Russian translate every tag with the same placeholders.

#include "ui/Localization.h"

#include "data/ConfigFile.h"
#include "retention/AppRateConfig.h"
#include "retention/LocalNotificationsConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using klondike::Localization;

namespace {

const fs::path Source = KLONDIKE_SOURCE_DIR;
const fs::path Resources = Source / "resources";

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Localization::Table Table(const std::string& lang)
{
    Localization::Table table;
    const fs::path file = Resources / "Localization" / lang / "localization.json";
    const std::vector<std::string> faults = Localization::ReadTable(ReadText(file), table);
    EXPECT_TRUE(faults.empty()) << file << ": " << ::testing::PrintToString(faults);
    return table;
}

// Tag -> the places that name it.
using Uses = std::map<std::string, std::set<std::string>>;

void AddMatches(const std::string& text, const std::regex& pattern, const std::string& place, Uses& uses)
{
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        for (size_t group = 1; group < it->size(); ++group)
            if ((*it)[group].matched)
                uses[(*it)[group].str()].insert(place);
}

// The tags named in a source text, in the forms the tag index describes.
void TagsInText(const std::string& text, const std::string& place, Uses& uses)
{
    static const std::regex get(R"re(Localization::Get\(\s*"([^"]+)"\s*\))re");
    static const std::regex tagField(R"re(\bTag\s*=\s*"([^"]+)")re");
    static const std::regex popup(R"re(\b(?:Question|Inform)\(\s*"([^"]+)"\s*,\s*"([^"]+)"(?:\s*,\s*"([^"]+)")?)re");
    for (const std::regex* pattern : {&get, &tagField, &popup})
        AddMatches(text, *pattern, place, uses);
}

Uses TagsInCode()
{
    Uses uses;
    for (const auto& entry : fs::recursive_directory_iterator(Source / "src")) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
            TagsInText(ReadText(entry.path()), fs::relative(entry.path(), Source).string(), uses);
    }
    return uses;
}

// The tags the configuration files name.
Uses TagsInConfigs()
{
    Uses uses;
    const auto rate = klondike::ConfigFile::Parse<klondike::AppRateConfig>(
        ReadText(Resources / "Configs/AppRateConfig.json"));
    const auto notifications = klondike::ConfigFile::Parse<klondike::LocalNotificationsConfig>(
        ReadText(Resources / "Configs/LocalNotificationsConfig.json"));
    EXPECT_TRUE(rate && notifications);
    if (rate) {
        const klondike::AppRateConfig& r = rate->Record;
        for (const std::string* tag : {&r.FirstText, &r.FirstButtonYes, &r.FirstButtonNo, &r.SecondYesText,
                 &r.SecondYesButtonYes, &r.SecondYesButtonNo, &r.SecondNoText, &r.SecondNoButtonYes,
                 &r.SecondNoButtonNo})
            uses[*tag].insert("Configs/AppRateConfig.json");
    }
    if (notifications) {
        uses[notifications->Record.MessageTitle].insert("Configs/LocalNotificationsConfig.json");
        for (const std::string& tag : notifications->Record.Messages)
            uses[tag].insert("Configs/LocalNotificationsConfig.json");
    }
    return uses;
}

// The tag index: the first column of the tables in the README.
std::set<std::string> TagsInIndex()
{
    static const std::regex row(R"(^\|\s*`([a-z0-9_]+)`\s*\|)");
    std::set<std::string> tags;
    std::istringstream lines(ReadText(Resources / "Localization/README.md"));
    std::string line;
    std::smatch match;
    while (std::getline(lines, line))
        if (std::regex_search(line, match, row))
            tags.insert(match[1].str());
    return tags;
}

std::set<std::string> Placeholders(const std::string& text)
{
    static const std::regex placeholder(R"(\{(\d+)[^}]*\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

} // namespace

TEST(LocalizationFilesTest, TagScanFindsEveryFormOfUse)
{
    Uses uses;
    TagsInText(R"(
        moves->SetText(fmt::format("{0} {1:00}", Localization::Get("hud_moves"), count));
        label->AddComponent<LocalizeText>()->Tag = "settings_title";
        popups->Question("rate_first_text", "rate_first_yes", "rate_first_no", onYes, onNo);
        popups->Inform( "quit_text" , "button_ok", nullptr);
        Localization::Get(tagFromConfig);
    )", "sample.cpp", uses);
    std::set<std::string> found;
    for (const auto& [tag, places] : uses)
        found.insert(tag);
    EXPECT_EQ(found, (std::set<std::string>{"hud_moves", "settings_title", "rate_first_text", "rate_first_yes",
                         "rate_first_no", "quit_text", "button_ok"}));
}

TEST(LocalizationFilesTest, EveryTagTheGameShowsHasAnEnglishText)
{
    const Localization::Table english = Table("en");
    Uses uses = TagsInCode();
    for (const auto& [tag, places] : TagsInConfigs())
        uses[tag].insert(places.begin(), places.end());
    for (const std::string& tag : TagsInIndex())
        uses[tag].insert("resources/Localization/README.md");
    // The tags the game's own operations look up by name.
    for (const char* tag : {"hud_moves", "hud_time", "day", "share_text", "share_result_text"})
        uses[tag].insert("looked up by name");

    std::string missing;
    for (const auto& [tag, places] : uses)
        if (!english.contains(tag))
            missing += "\n  " + tag + " (" + ::testing::PrintToString(places) + ")";
    EXPECT_TRUE(missing.empty()) << "tags without an English text:" << missing;
}

TEST(LocalizationFilesTest, TheIndexListsEveryTag)
{
    const std::set<std::string> index = TagsInIndex();
    std::string unlisted;
    for (const auto& [tag, text] : Table("en"))
        if (!index.contains(tag))
            unlisted += " " + tag;
    EXPECT_TRUE(unlisted.empty()) << "English tags missing from resources/Localization/README.md:" << unlisted;
}

TEST(LocalizationFilesTest, GermanAndRussianTranslateEveryTag)
{
    const Localization::Table english = Table("en");
    for (const std::string lang : {"de", "ru"}) {
        SCOPED_TRACE(lang);
        const Localization::Table table = Table(lang);
        std::string missing, extra, placeholders, empty;
        for (const auto& [tag, text] : english) {
            auto found = table.find(tag);
            if (found == table.end())
                missing += " " + tag;
            else if (Placeholders(found->second) != Placeholders(text))
                placeholders += " " + tag;
        }
        for (const auto& [tag, text] : table) {
            if (!english.contains(tag))
                extra += " " + tag;
            if (text.empty())
                empty += " " + tag;
        }
        EXPECT_TRUE(missing.empty()) << "tags missing (they would show in English):" << missing;
        EXPECT_TRUE(extra.empty()) << "tags English does not have:" << extra;
        EXPECT_TRUE(placeholders.empty()) << "placeholders differ from the English text:" << placeholders;
        EXPECT_TRUE(empty.empty()) << "empty texts:" << empty;
    }
}
