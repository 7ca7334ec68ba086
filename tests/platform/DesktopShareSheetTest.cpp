/*
 * Checks what sharing does on a desktop: the text is put on the clipboard, a picture is written as
 * a numbered file under the data folder, and a callback reports the outcome. The fixture builds a
 * sheet for a given folder and collects the reports, which the tests compare with the clipboard
 * and the files.
 */
#include "platform/DesktopShareSheet.h"

#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include "engine/core/AppServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using klondike::DesktopShareSheet;
using klondike::SharedLocally;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// vector, which the comparison with the expected bytes then catches.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A headless window, as the clipboard needs SDL's video.
class DesktopShareSheetTest : public testing_support::HeadlessScene {
protected:
    DesktopShareSheet Sheet(const std::filesystem::path& folder)
    {
        // The callback captures the fixture, so a sheet must not outlive it.
        return DesktopShareSheet({folder, [this](const SharedLocally& shared) { reports.push_back(shared); }});
    }

    testing_support::TempFolder data;
    std::vector<SharedLocally> reports;
};

TEST_F(DesktopShareSheetTest, TheTextGoesToTheClipboardAndEachPictureToANewFileBesideTheData)
{
    DesktopShareSheet sheet = Sheet(data.Path());
    const std::vector<uint8_t> first{1, 2, 3};
    const std::vector<uint8_t> second{4, 5};
    testing_support::LogCapture log;
    sheet.OpenChooser({"Share via", "Deal yourself in!\n\nhttps://x.org", first, {"a.b"}});
    sheet.OpenChooser({"Share via", "Won!", second, {}});

    // The clipboard holds one text, so the second share has replaced the first.
    EXPECT_EQ(engine::AppServices::ClipboardText(), "Won!");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].TextCopied);
    EXPECT_EQ(reports[0].Picture, data / "shared/share-1.png");
    EXPECT_EQ(reports[1].Picture, data / "shared/share-2.png") << "nothing shared before is overwritten";
    EXPECT_EQ(ReadBytes(reports[0].Picture), first);
    EXPECT_EQ(ReadBytes(reports[1].Picture), second);
    ASSERT_EQ(log.infos.size(), 2u);
    EXPECT_NE(log.infos[0].find("a.b"), std::string::npos) << log.infos[0];
}

// Either lack is enough to skip the picture, yet the text is still copied and one report still
// arrives, with an empty picture path.
TEST_F(DesktopShareSheetTest, WithoutAPictureOrADataFolderOnlyTheTextIsShared)
{
    const struct {
        const char* name;
        std::filesystem::path folder;
        std::vector<uint8_t> png;
    } cases[] = {{"no picture", data.Path(), {}}, {"no data folder", {}, {1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reports belong to the fixture and would otherwise add up over the cases.
        reports.clear();
        DesktopShareSheet sheet = Sheet(c.folder);
        sheet.OpenChooser({"Share via", c.name, c.png, {}});
        EXPECT_EQ(engine::AppServices::ClipboardText(), c.name);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].TextCopied);
        EXPECT_TRUE(reports[0].Picture.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(data / "shared"));
}

} // namespace
