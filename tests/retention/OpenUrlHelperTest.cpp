/*
 * Checks which addresses OpenUrlHelper builds and which of them reach the system. The fixture puts
 * its own opener in AppServices, which notes each address and answers with a result the test can
 * set, so no browser is started.
 */
#include "retention/OpenUrlHelper.h"

#include "support/LogCapture.h"

#include "engine/core/AppServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using klondike::OpenUrlHelper;

// Records the addresses handed to the system, which answers `opens` to each.
class OpenUrlHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener captures the fixture and reads its flag at each call, so a test may change
        // the answer after SetUp. TearDown must remove it before the fixture is destroyed.
        engine::AppServices::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return opens;
        });
    }
    void TearDown() override { engine::AppServices::SetUrlOpener({}); }

    std::vector<std::string> opened;
    bool opens = true;
};

TEST_F(OpenUrlHelperTest, TheStorePageIsTheStoreAppsAddressOfThisGame)
{
    EXPECT_EQ(OpenUrlHelper::MarketAddress(), "market://details?id=org.klondike.solitaire");
    EXPECT_EQ(OpenUrlHelper::WebStoreAddress(), "https://play.google.com/store/apps/details?id=org.klondike.solitaire");
}

TEST_F(OpenUrlHelperTest, WhenTheStoreAppCannotOpenTheStoresWebPageOpensInstead)
{
    testing_support::LogCapture log;
    EXPECT_TRUE(OpenUrlHelper::OpenMarketPage());
    // A desktop has no store app: the market address is logged, never handed to the system.
    EXPECT_EQ(opened, std::vector<std::string>{OpenUrlHelper::WebStoreAddress()});
    EXPECT_FALSE(log.infos.empty());
}

TEST_F(OpenUrlHelperTest, TheStorePageCountsAsOpenedOnlyWhenTheSystemOpenedIt)
{
    opens = false;
    // The system's refusal of the web page becomes the result; the address was still tried once.
    EXPECT_FALSE(OpenUrlHelper::OpenMarketPage());
    EXPECT_EQ(opened, std::vector<std::string>{OpenUrlHelper::WebStoreAddress()});
}

TEST_F(OpenUrlHelperTest, OnlyWebAddressesOpenAsWebPages)
{
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/help", true},
        {"HTTP://example.org", true},
        {"market://details?id=x", false},
        {"mailto:someone@example.org", false},
        {"file:///etc/passwd", false},
        {"example.org", false},
    };
    testing_support::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        EXPECT_EQ(OpenUrlHelper::OpenWebPage(c.url), c.opens);
        // A refused address must not reach the system at all; a false result alone would not show
        // that.
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    }
}

} // namespace
