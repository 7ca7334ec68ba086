// What the game hands to the share sheet: the message with the store link, the sheet's title and
// preferred apps from SharingConfig, and the picture as a PNG file, or the text alone when the picture
// cannot be encoded.
#include "retention/Sharing.h"

#include "retention/SharingConfig.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using klondike::ShareRequest;
using klondike::Sharing;

// Keeps a copy of each request, so the tests can inspect it after Share has returned.
class RecordingShareSheet : public klondike::ShareSheet {
public:
    explicit RecordingShareSheet(std::vector<ShareRequest>& requests) : requests(requests) {}
    void OpenChooser(const ShareRequest& request) override { requests.push_back(request); }

private:
    // The list belongs to the fixture, because the sheet itself is handed over to Sharing.
    std::vector<ShareRequest>& requests;
};

// A headless window (for the pictures) and a resources folder holding the SharingConfig given.
class SharingTest : public testing_support::HeadlessScene {
protected:
    void SetUp() override
    {
        HeadlessScene::SetUp();
        // The resources root is shared by the whole process; it is remembered here so that
        // TearDown can put it back for other tests.
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(resources.Path());
        klondike::SharingConfig::Unload();
        Sharing::SetShareSheet(std::make_unique<RecordingShareSheet>(requests));
    }
    void TearDown() override
    {
        // Takes the recorder out of use before the fixture's request list, to which it refers, is
        // destroyed.
        Sharing::SetShareSheet(nullptr);
        klondike::SharingConfig::Unload();
        engine::Resources::SetRoot(previousRoot);
        HeadlessScene::TearDown();
    }

    // Writes the configuration file (none for std::nullopt) and forgets the one read before.
    void Configure(const std::optional<std::string>& json)
    {
        std::filesystem::create_directories(resources / "Configs");
        // Needed for std::nullopt, which must leave no file behind from an earlier row. Removing a
        // file that does not exist is not an error.
        std::filesystem::remove(resources / "Configs/SharingConfig.json");
        if (json)
            std::ofstream(resources / "Configs/SharingConfig.json") << *json;
        engine::Resources::UnloadUnusedAssets(); // the text of the file read before
        klondike::SharingConfig::Unload();
    }

    testing_support::TempFolder resources;
    std::filesystem::path previousRoot;
    std::vector<ShareRequest> requests;
};

// A link is added after a blank line; with an empty link or no file the text stands alone. The
// last two rows name no title and so expect the default "Share Via", which differs from the
// configured "Share via" in one letter's case.
TEST_F(SharingTest, TheMessageIsTheTextFollowedByTheLinkWhenThereIsOne)
{
    const struct {
        const char* name;
        std::optional<std::string> config;
        std::string title;
        std::string message;
        std::vector<std::string> apps;
    } cases[] = {
        {"link and apps", R"({"ComposerTitle":"Share via","AppLink":"https://x.org/app","PriorityAndroidApps":["a.b","c.d"]})",
            "Share via", "Deal yourself in!\n\nhttps://x.org/app", {"a.b", "c.d"}},
        {"no link", R"({"AppLink":"","PriorityAndroidApps":[]})", "Share Via", "Deal yourself in!", {}},
        {"no file", std::nullopt, "Share Via", "Deal yourself in!", {}},
    };
    testing_support::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.config);
        // Each row expects exactly one request, so those of the row before must go.
        requests.clear();
        EXPECT_EQ(Sharing::Message("Deal yourself in!"), c.message);
        const std::shared_ptr<engine::Texture> picture = testing_support::SolidTexture(testing_support::Blue, 4, 2);
        Sharing::Share("Deal yourself in!", picture.get());
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Title, c.title);
        EXPECT_EQ(requests[0].Message, c.message);
        EXPECT_EQ(requests[0].PriorityApps, c.apps);
    }
    // The capture spans all rows, so this asks only that one of them logged an error naming
    // SharingConfig.
    EXPECT_TRUE(log.HasErrorContaining("SharingConfig"));
}

TEST_F(SharingTest, ThePictureGoesAlongAsAPngFileOfItsTexels)
{
    Configure(R"({"AppLink":""})");
    const std::shared_ptr<engine::Texture> picture = testing_support::SolidTexture(testing_support::Rgba{200, 30, 60, 255}, 6, 3);
    Sharing::Share("Look", picture.get());
    ASSERT_EQ(requests.size(), 1u);
    const std::vector<uint8_t>& png = requests[0].PicturePng;
    ASSERT_FALSE(png.empty());
    // The final 1 makes SDL_image close the stream, also on failure. The stream reads the bytes in
    // place, so the recorded request must stay unchanged until the decoding is done.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_TRUE(decoded) << IMG_GetError();
    // A PNG may decode to various pixel layouts; converting to RGBA32 gives PixelAt one known byte
    // order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, 6);
    EXPECT_EQ(rgba->h, 3);
    // Column 5, row 2 is the last texel of a 6 by 3 picture, so the far corner has to survive the
    // round trip as well.
    EXPECT_EQ(testing_support::PixelAt(*rgba, 5, 2), (testing_support::Rgba{200, 30, 60, 255}));
    SDL_FreeSurface(rgba);
}

TEST_F(SharingTest, APictureThatCannotBeEncodedIsLoggedAndTheTextIsSharedAlone)
{
    Configure(R"({"AppLink":"https://x.org/app"})");
    // A texture that was never given any texels: the pointer is valid, yet there is nothing to
    // encode.
    engine::Texture empty;
    const struct {
        const char* name;
        const engine::Texture* picture;
    } cases[] = {{"no picture", nullptr}, {"an empty texture", &empty}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        // Made anew for each row, so the error logged for the first cannot satisfy the check of
        // the second.
        testing_support::LogCapture log;
        Sharing::Share("Deal yourself in!", c.picture);
        // Fatal, because the checks below read the first request.
        ASSERT_EQ(requests.size(), 1u) << "the text is still shared";
        EXPECT_EQ(requests[0].Message, "Deal yourself in!\n\nhttps://x.org/app");
        EXPECT_TRUE(requests[0].PicturePng.empty());
        EXPECT_TRUE(log.HasErrorContaining("the text is shared alone"));
    }
}

} // namespace
