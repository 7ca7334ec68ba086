#include "data/ConfigCheck.h"

#include "data/ConfigFile.h"
#include "data/GameConfig.h"
#include "retention/AppRateConfig.h"
#include "retention/DailyBonusConfig.h"
#include "themes/BackgroundTemplates.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using klondike::ConfigCheck;
using klondike::ConfigProblem;
using klondike::GameConfig;
using klondike::ThemeItemType;

namespace {

const fs::path Shipped = fs::path(KLONDIKE_SOURCE_DIR) / "resources";

std::string Describe(const std::vector<ConfigProblem>& problems)
{
    std::string text;
    for (const ConfigProblem& p : problems)
        text += "\n  " + p.ToString();
    return text;
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

GameConfig ShippedGameConfig()
{
    const auto result = klondike::ConfigFile::Parse<GameConfig>(ReadText(Shipped / "GameConfig.json"));
    if (!result)
        throw std::runtime_error("GameConfig.json: " + result.error());
    return result->Record;
}

// A sound catalogue to break one way at a time.
GameConfig Sound()
{
    GameConfig config;
    config.Backgrounds = {{{ThemeItemType::Background, "Felt", 0}, "Backgrounds/Felt/Icon", "Felt"},
        {{ThemeItemType::Background, "Sky", 200}, "Backgrounds/Sky/Icon", "Sky"}};
    config.CardFaces = {{{ThemeItemType::CardFace, "Classic", 0}}};
    config.CardBacks = {{{ThemeItemType::CardBack, "BlueClassic", 0}}, {{ThemeItemType::CardBack, "RedClassic", 100}}};
    config.PrivacyLink = "privacy.html";
    return config;
}

// A copy of the shipped resources to damage.
class ResourcesCopy {
public:
    ResourcesCopy() { fs::copy(Shipped, folder.Path(), fs::copy_options::recursive); }
    const fs::path& Path() const { return folder.Path(); }
    fs::path operator/(const std::string& name) const { return folder / name; }

private:
    testing_support::TempFolder folder;
};

bool HasProblem(const std::vector<ConfigProblem>& problems, const std::string& file, const std::string& part,
    ConfigProblem::Severity level)
{
    for (const ConfigProblem& p : problems)
        if (p.File == file && p.Reason.find(part) != std::string::npos && p.Level == level)
            return true;
    return false;
}

} // namespace

TEST(ConfigCheckTest, ShippedResourcesHaveNoProblemAtAll)
{
    const std::vector<ConfigProblem> problems = ConfigCheck::Run(Shipped);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// The catalogue invariants, checked here on their own rather than through ConfigCheck, so that a fault in
// the check cannot hide a fault in the shipped file.
TEST(ConfigCheckTest, ShippedCatalogueKeepsEveryInvariant)
{
    const GameConfig config = ShippedGameConfig();
    ASSERT_GE(config.Backgrounds.size(), 5u);
    ASSERT_GE(config.CardFaces.size(), 3u);
    ASSERT_GE(config.CardBacks.size(), 5u);

    // The art is drawn under these names, and the first of each list is the default owned from the start.
    EXPECT_EQ(config.Backgrounds.front().Name, "Felt");
    EXPECT_EQ(config.CardFaces.front().Name, "Classic");
    EXPECT_EQ(config.CardBacks.front().Name, "BlueClassic");

    std::set<std::string> names;
    auto checkItem = [&names](const klondike::ThemeItemConfig& item, ThemeItemType type, const std::string& list) {
        SCOPED_TRACE(list + " " + item.Name);
        EXPECT_EQ(item.Type, type) << "Type must agree with the list";
        EXPECT_FALSE(item.Name.empty());
        EXPECT_EQ(item.Name.find_first_of("/\\ "), std::string::npos) << "names are art folder names";
        EXPECT_TRUE(names.insert(item.Name).second) << "names are unique across the three lists";
        EXPECT_GE(item.Price, 0);
    };
    for (const auto& item : config.Backgrounds) {
        checkItem(item, ThemeItemType::Background, "Backgrounds");
        EXPECT_EQ(item.Icon, "Backgrounds/" + item.Name + "/Icon");
        EXPECT_EQ(item.Template, item.Name);
    }
    for (const auto& item : config.CardFaces)
        checkItem(item, ThemeItemType::CardFace, "CardFaces");
    for (const auto& item : config.CardBacks)
        checkItem(item, ThemeItemType::CardBack, "CardBacks");
    EXPECT_EQ(names, (std::set<std::string>{"Felt", "Sky", "Valley", "Autumn", "Seaside", "Classic", "LargePrint",
                         "FourColour", "BlueClassic", "RedClassic", "GreenLattice", "NavyWaves", "PurpleStars"}));
}

TEST(ConfigCheckTest, ShippedPricesLetARegularPlayerBuySomethingEveryFewDays)
{
    const GameConfig config = ShippedGameConfig();
    const auto bonus = klondike::ConfigFile::Parse<klondike::DailyBonusConfig>(
        ReadText(Shipped / "Configs/DailyBonusConfig.json"));
    ASSERT_TRUE(bonus);
    ASSERT_EQ(bonus->Record.Days.size(), 7u) << "a week-long bonus cycle";
    double bonusPerDay = 0;
    for (const auto& day : bonus->Record.Days)
        bonusPerDay += day.Items.at(0).Count;
    bonusPerDay /= static_cast<double>(bonus->Record.Days.size());

    // Three wins a day, at the smaller of the two rewards, plus the bonus.
    const double perDay = 3.0 * std::min(config.CoinsForFinishWinning, config.CoinsForFinishRandom) + bonusPerDay;
    std::vector<int32_t> prices;
    auto collect = [&prices](const auto& list) {
        for (size_t i = 1; i < list.size(); ++i) // the first of each list is owned from the start
            prices.push_back(list[i].Price);
    };
    collect(config.Backgrounds);
    collect(config.CardFaces);
    collect(config.CardBacks);
    for (const auto& list : {config.CardFaces, config.CardBacks})
        EXPECT_EQ(list.front().Price, 0);
    EXPECT_EQ(config.Backgrounds.front().Price, 0);

    const auto [cheapest, dearest] = std::minmax_element(prices.begin(), prices.end());
    EXPECT_GT(*cheapest / perDay, 0.5) << "an item should be worth saving for";
    EXPECT_LE(*cheapest / perDay, 2.0) << "the first purchase within a couple of days";
    const double mean = std::accumulate(prices.begin(), prices.end(), 0.0) / static_cast<double>(prices.size());
    EXPECT_LE(mean / perDay, 5.0) << "on average something new every few days";
    EXPECT_LE(*dearest / perDay, 10.0) << "even the dearest item within about a week and a half";
}

TEST(ConfigCheckTest, CatalogueFaultsAreNamed)
{
    struct Case {
        const char* what;
        std::function<void(GameConfig&)> damage;
        const char* expected;
    };
    const Case cases[] = {
        {"empty list", [](GameConfig& c) { c.CardFaces.clear(); }, "CardFaces is empty"},
        {"Type against its list", [](GameConfig& c) { c.CardBacks[1].Type = ThemeItemType::CardFace; },
            "CardBacks[1] \"RedClassic\": Type is CardFace, but the list holds CardBack items"},
        {"Type outside the enumeration", [](GameConfig& c) { c.Backgrounds[0].Type = static_cast<ThemeItemType>(7); },
            "Type is ThemeItemType(7)"},
        {"name used in two lists", [](GameConfig& c) { c.CardBacks[1].Name = "Sky"; },
            "CardBacks[1]: Name \"Sky\" is already used by Backgrounds[1]"},
        {"name twice in one list", [](GameConfig& c) { c.Backgrounds[1].Name = "Felt"; },
            "Backgrounds[1]: Name \"Felt\" is already used by Backgrounds[0]"},
        {"empty name", [](GameConfig& c) { c.CardFaces[0].Name.clear(); }, "CardFaces[0]: Name is empty"},
        {"name with a slash", [](GameConfig& c) { c.CardFaces[0].Name = "../Classic"; }, "must be a plain file name"},
        {"negative price", [](GameConfig& c) { c.CardBacks[1].Price = -5; }, "Price -5 is negative"},
        {"background without icon", [](GameConfig& c) { c.Backgrounds[1].Icon.clear(); }, "\"Sky\": Icon is empty"},
        {"background without template", [](GameConfig& c) { c.Backgrounds[0].Template.clear(); },
            "\"Felt\": Template is empty"},
        {"chance above one", [](GameConfig& c) { c.InterstitialProbability = 1.5f; }, "InterstitialProbability is 1.5"},
        {"drop range not a number", [](GameConfig& c) { c.DropRange = std::nanf(""); }, "DropRange is"},
        {"zero move time", [](GameConfig& c) { c.CardMoveTime = 0; }, "CardMoveTime is 0"},
        {"negative reward", [](GameConfig& c) { c.CoinsForFinishRandom = -1; }, "CoinsForFinishRandom is -1"},
        {"no privacy page", [](GameConfig& c) { c.PrivacyLink.clear(); }, "PrivacyLink is empty"},
    };
    ASSERT_TRUE(ConfigCheck::Check(Sound()).empty()) << ::testing::PrintToString(ConfigCheck::Check(Sound()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameConfig config = Sound();
        c.damage(config);
        const std::vector<std::string> problems = ConfigCheck::Check(config);
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

TEST(ConfigCheckTest, RetentionConfigFaultsAreNamed)
{
    klondike::DailyBonusConfig bonus;
    bonus.Days = {{{{"coins", 10}}}, {}, {{{"coins", -3}}}};
    EXPECT_EQ(ConfigCheck::Check(bonus), (std::vector<std::string>{
                                             "Days[1] has no item; a day's coins are its first item's Count",
                                             "Days[2].Items[0]: Count -3 is negative"}));
    EXPECT_TRUE(ConfigCheck::Check(klondike::DailyBonusConfig{}).empty()) << "no days: the bonus is simply off";

    klondike::AppRateConfig rate;
    rate.FirstText = rate.FirstButtonYes = rate.FirstButtonNo = "t";
    rate.SecondYesText = rate.SecondYesButtonYes = rate.SecondYesButtonNo = "t";
    rate.SecondNoText = rate.SecondNoButtonYes = "t";
    rate.AttemptsIfEnjoy = -1;
    EXPECT_EQ(ConfigCheck::Check(rate), (std::vector<std::string>{"AttemptsIfEnjoy is -1; it must not be negative",
                                            "SecondNoButtonNo is empty"}));
}

TEST(ConfigCheckTest, DamagedFilesAreReportedWithTheFileAndTheReason)
{
    struct Case {
        const char* what;
        const char* file;
        std::function<std::string(std::string)> damage;
        const char* expected;
    };
    auto replace = [](std::string from, std::string to) {
        return [from, to](std::string text) {
            const size_t at = text.find(from);
            if (at == std::string::npos)
                throw std::runtime_error("no " + from);
            return text.replace(at, from.size(), to);
        };
    };
    const Case cases[] = {
        {"missing", "Configs/SharingConfig.json", nullptr, "the file is missing"},
        {"cut short", "GameConfig.json", [](std::string t) { return t.substr(0, t.size() / 2); }, "does not parse"},
        {"not an object", "Configs/AppRateConfig.json", [](std::string) { return "[]"; }, "not a JSON object"},
        {"misspelt key", "GameConfig.json", replace("\"DropRange\"", "\"Droprange\""), "Droprange: unknown key"},
        {"wrong type", "Configs/DailyBonusConfig.json", replace("\"Count\": 10", "\"Count\": \"10\""),
            "Days[0].Items[0].Count: \"10\" is of the wrong type"},
        {"duplicate theme name", "GameConfig.json", replace("\"Name\": \"NavyWaves\"", "\"Name\": \"Sky\""),
            "already used by Backgrounds[1]"},
        {"privacy page gone", "privacy.html", nullptr, "PrivacyLink \"privacy.html\" names no file"},
        {"English table gone", "Localization/en/localization.json", nullptr, "the file is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResourcesCopy copy;
        if (c.damage)
            WriteText(copy / c.file, c.damage(ReadText(copy / c.file)));
        else
            fs::remove(copy / c.file);
        const std::vector<ConfigProblem> problems = ConfigCheck::Run(copy.Path());
        EXPECT_TRUE(ConfigCheck::HasErrors(problems)) << Describe(problems);
        const std::string reportedFile = std::string(c.file) == "privacy.html" ? "GameConfig.json" : c.file;
        EXPECT_TRUE(HasProblem(problems, reportedFile, c.expected, ConfigProblem::Severity::Error)) << Describe(problems);
    }
}

TEST(ConfigCheckTest, TranslationFaultsAreWarningsOnly)
{
    ResourcesCopy copy;
    const fs::path german = copy / "Localization/de/localization.json";
    std::string text = ReadText(german);
    // Drop the entry of hud_time, and give "day" a second entry.
    const size_t at = text.find("{ \"Tag\": \"hud_time\"");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', at) + 1 - at);
    text.replace(text.find("\"Tags\": ["), 9, "\"Tags\": [ { \"Tag\": \"day\", \"Text\": \"Tag\" },");
    const size_t close = text.find("Schließen in {0}");
    ASSERT_NE(close, std::string::npos);
    text.replace(close, 16, "Schließen in {1}");
    WriteText(german, text);

    std::string rate = ReadText(copy / "Configs/AppRateConfig.json");
    rate.replace(rate.find("\"rate_first_no\""), 15, "\"rate_first_maybe\"");
    WriteText(copy / "Configs/AppRateConfig.json", rate);

    const std::vector<ConfigProblem> problems = ConfigCheck::Run(copy.Path());
    EXPECT_FALSE(ConfigCheck::HasErrors(problems)) << Describe(problems);
    using Severity = ConfigProblem::Severity;
    const std::string de = "Localization/de/localization.json";
    EXPECT_TRUE(HasProblem(problems, de, "tags missing (shown in English): hud_time", Severity::Warning));
    EXPECT_TRUE(HasProblem(problems, de, "tag \"day\" is given twice", Severity::Warning));
    EXPECT_TRUE(HasProblem(problems, de, "placeholders differ from the English text: ad_close_in", Severity::Warning));
    EXPECT_TRUE(HasProblem(problems, "Localization/en/localization.json", "rate_first_maybe", Severity::Warning))
        << Describe(problems);
}

TEST(ConfigCheckTest, BackgroundTemplatesMustBeRegistered)
{
    klondike::BackgroundTemplates::Clear();
    klondike::BackgroundTemplates::Register("Felt", [](engine::GameObject* parent) {
        return engine::GameObject::Create("Felt", parent);
    });
    EXPECT_EQ(ConfigCheck::CheckBackgroundTemplates(Sound()),
        std::vector<std::string>{"background \"Sky\": no background template \"Sky\" is registered"});
    klondike::BackgroundTemplates::Clear();
}

TEST(ConfigCheckTest, AssembledResourcesHoldTheArtOfEveryCatalogueItem)
{
    const fs::path assembled = fs::path(KLONDIKE_BINARY_DIR) / "resources";
    ASSERT_TRUE(fs::is_directory(assembled)) << "the build assembles " << assembled;
    const std::vector<ConfigProblem> problems = ConfigCheck::Run(assembled);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
    const std::vector<std::string> missing = ConfigCheck::CheckArt(ShippedGameConfig(), assembled);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST(ConfigCheckTest, MissingArtIsNamed)
{
    testing_support::TempFolder folder;
    GameConfig config = Sound();
    config.CardFaces[0].Name = "Tiny";
    WriteText(folder / "Backgrounds/Felt/Icon.png", "png");
    WriteText(folder / "CardBacks/BlueClassic.png", "png");
    for (const char* suit : {"H", "D", "S", "C"})
        for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"})
            if (std::string(rank) + suit != "QS")
                WriteText(folder / ("CardFaces/Tiny/" + std::string(rank) + suit + ".png"), "png");
    EXPECT_EQ(ConfigCheck::CheckArt(config, folder.Path()),
        (std::vector<std::string>{"background \"Sky\": the picture Backgrounds/Sky/Icon.png is missing",
            "card back \"RedClassic\": the picture CardBacks/RedClassic.png is missing",
            "card face \"Tiny\": the picture CardFaces/Tiny/QS.png is missing"}));
}
