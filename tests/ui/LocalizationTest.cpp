#include "ui/Localization.h"

#include "support/DataSandbox.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using klondike::Localization;
using engine::SystemLanguage;
using testing_support::DataSandbox;

namespace {

constexpr const char* English = R"({"Tags": [
  {"Tag": "hud_moves", "Text": "Moves"},
  {"Tag": "hud_time", "Text": "Time"},
  {"Tag": "day", "Text": "Day"}
]})";

constexpr const char* German = R"({"Tags": [
  {"Tag": "hud_moves", "Text": "Züge"},
  {"Tag": "day", "Text": "Tag"}
]})";

class LocalizationTest : public ::testing::Test {
protected:
    void WriteTables(bool english = true, bool german = true)
    {
        if (english)
            sandbox.WriteResource("Localization/en/localization", English);
        if (german)
            sandbox.WriteResource("Localization/de/localization", German);
    }

    DataSandbox sandbox;
    testing_support::LogCapture log;
};

} // namespace

TEST_F(LocalizationTest, GermanFallsBackToEnglishThenToTheTag)
{
    WriteTables();
    Localization::Load(SystemLanguage::German);
    EXPECT_EQ(Localization::Get("hud_moves"), "Züge");
    EXPECT_EQ(Localization::Get("hud_time"), "Time");
    EXPECT_EQ(Localization::Get("no_such_tag"), "no_such_tag");
    EXPECT_EQ(log.infos, std::vector<std::string>{"Load localization: German [de]"});
}

TEST_F(LocalizationTest, FrenchSystemLanguageReadsEnglish)
{
    WriteTables();
    engine::SystemInfo::SetLanguageOverride("fr_FR"); // as --lang would
    EXPECT_EQ(Localization::Get("day"), "Day") << "the first lookup loads the system language";
    EXPECT_EQ(Localization::CurrentLangTag(), "en");
    EXPECT_EQ(log.infos, std::vector<std::string>{"Load localization: French [en]"});
}

TEST_F(LocalizationTest, SystemLanguageComesFromTheLangOverride)
{
    WriteTables();
    engine::SystemInfo::SetLanguageOverride("de");
    EXPECT_EQ(Localization::Get("day"), "Tag");
    EXPECT_EQ(Localization::CurrentLangTag(), "de");
}

TEST_F(LocalizationTest, LanguageIsChosenOncePerProcess)
{
    WriteTables();
    Localization::Load(SystemLanguage::English);
    Localization::Load(SystemLanguage::German);
    Localization::LoadDefault();
    EXPECT_EQ(Localization::Get("hud_moves"), "Moves");
    EXPECT_EQ(log.infos.size(), 1u);
}

TEST_F(LocalizationTest, MissingTablesFallThrough)
{
    WriteTables(/*english=*/true, /*german=*/false);
    Localization::Load(SystemLanguage::German);
    EXPECT_EQ(Localization::Get("hud_moves"), "Moves") << "no German file: English";

    DataSandbox empty;
    Localization::Load(SystemLanguage::Russian);
    EXPECT_EQ(Localization::Get("hud_moves"), "hud_moves") << "no file at all: the tag itself";
    EXPECT_TRUE(log.errors.empty()) << "missing files are no error of the loader";
}

TEST_F(LocalizationTest, DamagedTableIsLoggedOnceAndTheGameGoesOn)
{
    sandbox.WriteResource("Localization/en/localization", R"({"Tags": [{"Tag": "hud_moves", "Text": "Mo)");
    EXPECT_EQ(Localization::Get("hud_moves"), "hud_moves");
    EXPECT_EQ(Localization::Get("hud_time"), "hud_time");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.HasErrorContaining("Localization Localization/en/localization: not JSON"));
}

TEST_F(LocalizationTest, DuplicateTagKeepsTheFirstTextAndTheRestIsRead)
{
    sandbox.WriteResource("Localization/en/localization", R"({"Tags": [
      {"Tag": "day", "Text": "Day"},
      {"Tag": "day", "Text": "Date"},
      {"Text": "no tag"},
      42,
      {"Tag": "hud_time", "Text": "Time"}
    ]})");
    EXPECT_EQ(Localization::Get("day"), "Day");
    EXPECT_EQ(Localization::Get("hud_time"), "Time");
    EXPECT_EQ(log.errors, (std::vector<std::string>{
                              "Localization Localization/en/localization: tag \"day\" is given twice; the first text is kept",
                              "Localization Localization/en/localization: entry 2 has no tag",
                              "Localization Localization/en/localization: entry 3 has no tag"}));
}

TEST_F(LocalizationTest, GetLangTag)
{
    EXPECT_EQ(Localization::GetLangTag(SystemLanguage::German), "de");
    EXPECT_EQ(Localization::GetLangTag(SystemLanguage::Russian), "ru");
    EXPECT_EQ(Localization::GetLangTag(SystemLanguage::English), "en");
    EXPECT_EQ(Localization::GetLangTag(SystemLanguage::Ukrainian), "en");
    EXPECT_EQ(Localization::GetLangTag(SystemLanguage::Unknown), "en");
}

TEST_F(LocalizationTest, LanguageWithoutTextsReadsTheEnglishFileOnce)
{
    sandbox.WriteResource("Localization/en/localization", R"({"Tags": [{"Tag": "day", "Text": "Day"}, {"Tag": "day", "Text": "Date"}]})");
    Localization::Load(SystemLanguage::Unknown);
    EXPECT_EQ(Localization::Get("day"), "Day");
    EXPECT_EQ(log.errors.size(), 1u) << ::testing::PrintToString(log.errors);
    EXPECT_EQ(log.infos, std::vector<std::string>{"Load localization: Unknown [en]"});
}
