#include "engine/core/SystemInfo.h"

#include "engine/base/SettingsStore.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

TEST(SystemInfoTest, LocaleTagsNameTheirLanguage)
{
    struct Case {
        const char* tag;
        SystemLanguage language;
        const char* name;
    };
    const Case cases[] = {
        {"de", SystemLanguage::German, "German"},
        {"de-AT", SystemLanguage::German, "German"},
        {"ru_RU.UTF-8", SystemLanguage::Russian, "Russian"},
        {"EN", SystemLanguage::English, "English"},
        {"fr_CA@euro", SystemLanguage::French, "French"},
        {"iw", SystemLanguage::Hebrew, "Hebrew"},
        {"nb-NO", SystemLanguage::Norwegian, "Norwegian"},
        {"xx", SystemLanguage::Unknown, "Unknown"},
        {"", SystemLanguage::Unknown, "Unknown"},
        {"C", SystemLanguage::Unknown, "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(LanguageFromTag(c.tag), c.language);
        EXPECT_EQ(LanguageName(LanguageFromTag(c.tag)), c.name);
    }
}

TEST(SystemInfoTest, LanguageOverrideWinsOverTheDevice)
{
    SystemInfo::SetLanguageOverride("fr");
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::French);
    SystemInfo::SetLanguageOverride("de-CH");
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::German);
    SystemInfo::SetLanguageOverride(std::nullopt);
    const SystemLanguage device = SystemInfo::Language();
    EXPECT_EQ(SystemInfo::Language(), device) << "read once, then the same for the whole process";
}

TEST(SystemInfoTest, DeviceIdIsMadeOnceAndKeptInTheStore)
{
    testing_support::TempFolder folder;
    SettingsStore::OpenMain(folder.Path());
    const std::string id = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);
    ASSERT_TRUE(SettingsStore::Main().Flush());

    SettingsStore::OpenMain(folder.Path()); // the next run of the game
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);

    SettingsStore::SetMain(std::make_unique<SettingsStore>()); // another installation
    EXPECT_NE(SystemInfo::DeviceUniqueIdentifier(), id);
    SettingsStore::SetMain(std::make_unique<SettingsStore>());
}
