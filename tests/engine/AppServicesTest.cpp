#include "engine/core/AppServices.h"
#include "engine/core/Resources.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

class AppServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppServices::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        AppServices::SetUrlOpener(nullptr);
        AppServices::ResetQuit();
        AppServices::SetDevelopmentBuild(false);
    }

    std::vector<std::string> opened;
};

} // namespace

TEST_F(AppServicesTest, WebAddressesAreHandedToTheSystem)
{
    EXPECT_TRUE(AppServices::OpenUrl("https://example.org/privacy"));
    EXPECT_TRUE(AppServices::OpenUrl("HTTP://example.org"));
    EXPECT_TRUE(AppServices::OpenUrl("mailto:support@example.org"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "HTTP://example.org", "mailto:support@example.org"}));
}

TEST_F(AppServicesTest, StoreAddressIsLoggedNotOpened)
{
    testing_support::LogCapture log;
    const std::string address = "market://details?id=" + std::string(AppServices::PackageId);
    EXPECT_FALSE(AppServices::OpenUrl(address));
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(log.infos.size(), 1u);
    EXPECT_NE(log.infos[0].find("market://details?id=org.klondike.solitaire"), std::string::npos);
}

TEST_F(AppServicesTest, OtherSchemesAreRefused)
{
    testing_support::LogCapture log;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "", "https://example.org/\n--x", "sms:123"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(AppServices::OpenUrl(url));
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.HasErrorContaining("file:///etc/passwd"));
}

TEST_F(AppServicesTest, FileAddressOpensOnlyAFileOfTheResourcesFolder)
{
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder / "resources");
    std::ofstream(folder / "resources" / "privacy page.html") << "<html></html>";
    std::ofstream(folder / "outside.html") << "<html></html>";
    const std::filesystem::path previousRoot = Resources::Root();
    Resources::SetRoot(folder / "resources");

    const std::string root = "file://" + (folder / "resources").string();
    testing_support::LogCapture log;
    EXPECT_TRUE(AppServices::OpenUrl(root + "/privacy%20page.html"));
    EXPECT_FALSE(AppServices::OpenUrl(root + "/missing.html"));
    EXPECT_FALSE(AppServices::OpenUrl(root + "/../outside.html"));
    EXPECT_FALSE(AppServices::OpenUrl(root + "%2F..%2Foutside.html"));
    EXPECT_FALSE(AppServices::OpenUrl(root));
    EXPECT_EQ(opened, (std::vector<std::string>{root + "/privacy%20page.html"}));
    Resources::SetRoot(previousRoot);
}
