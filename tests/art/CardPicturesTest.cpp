#include "ArtFiles.h"

#include <gtest/gtest.h>

#include <set>

using namespace art_testing;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> AllCardPictures()
{
    std::vector<fs::path> files = BackFiles();
    for (const fs::path& faceSet : FaceSetFolders())
        for (const std::string& name : CardShortNames())
            files.push_back(faceSet / (name + ".png"));
    return files;
}

} // namespace

TEST(CardPicturesTest, CardsAreTransparentOutsideTheirRoundedCornersAndOpaqueInside)
{
    for (const fs::path& file : AllCardPictures()) {
        SCOPED_TRACE(file.string());
        const auto image = LoadPng(file);
        ASSERT_TRUE(image.has_value());
        const int w = image->width;
        const int h = image->height;
        // The very corners lie outside the rounded rectangle...
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {1, 1}, {w - 2, h - 2}})
            EXPECT_EQ(image->Alpha(x, y), 0) << "at " << x << "," << y;
        // ...while the middle of every edge and the centre belong to the card.
        for (auto [x, y] : {std::pair{w / 2, 0}, {w / 2, h - 1}, {0, h / 2}, {w - 1, h / 2}, {w / 2, h / 2}})
            EXPECT_GT(image->Alpha(x, y), 200) << "at " << x << "," << y;
        for (auto [x, y] : {std::pair{w / 2, 3}, {3, h / 2}, {w / 2, h / 2}, {w / 4, h / 4}})
            EXPECT_EQ(image->Alpha(x, y), 255) << "at " << x << "," << y;
    }
}

TEST(CardPicturesTest, EveryFaceSetDrawsFiftyTwoDifferentCards)
{
    for (const fs::path& faceSet : FaceSetFolders()) {
        SCOPED_TRACE(faceSet.string());
        std::set<std::string> pictures;
        for (const std::string& name : CardShortNames()) {
            const std::string bytes = ReadBytes(faceSet / (name + ".png"));
            EXPECT_FALSE(bytes.empty()) << name;
            EXPECT_TRUE(pictures.insert(bytes).second) << name << " looks like another card";
        }
    }
}

TEST(CardPicturesTest, BacksDifferFromEachOther)
{
    std::set<std::string> backs;
    for (const fs::path& back : BackFiles())
        EXPECT_TRUE(backs.insert(ReadBytes(back)).second) << back;
}

TEST(CardPicturesTest, BlobIsASoftShadowThatFadesOutAtItsEdges)
{
    const auto blob = LoadPng(ResourcesFolder() / "CardBlob.png");
    ASSERT_TRUE(blob.has_value());
    const int w = blob->width;
    const int h = blob->height;
    EXPECT_GT(blob->Alpha(w / 2, h / 2), 60);
    EXPECT_LT(blob->Alpha(w / 2, h / 2), 255) << "a shadow is translucent";
    for (auto [x, y] : {std::pair{0, h / 2}, {w - 1, h / 2}, {w / 2, 0}, {w / 2, h - 1}})
        EXPECT_LT(blob->Alpha(x, y), 8) << "at " << x << "," << y;
}
