#include "ArtFiles.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <gtest/gtest.h>

#include <vector>

using namespace art_testing;
namespace fs = std::filesystem;

namespace {

constexpr int AtlasSize = 2048;
constexpr int Padding = 4;

// Packs rectangles of the given sizes, each grown by the padding, into one atlas; true when all fit.
bool FitsOneAtlas(const std::vector<std::pair<int, int>>& sizes)
{
    std::vector<stbrp_rect> rects(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[i].first + Padding;
        rects[i].h = sizes[i].second + Padding;
    }
    std::vector<stbrp_node> nodes(AtlasSize);
    stbrp_context context;
    stbrp_init_target(&context, AtlasSize, AtlasSize, nodes.data(), static_cast<int>(nodes.size()));
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

std::pair<int, int> SizeOf(const fs::path& file)
{
    const auto size = PngSize(file);
    if (!size)
        ADD_FAILURE() << file << " is missing or not a PNG";
    return size.value_or(std::make_pair(AtlasSize, AtlasSize));
}

} // namespace

// The card art cache packs the 52 faces of the current face set, the current back and the blob into
// one atlas; every face set with every back must fit.
TEST(CardAtlasTest, EveryShippedFaceSetWithEveryBackFitsOneAtlas)
{
    const std::vector<fs::path> faceSets = FaceSetFolders();
    const std::vector<fs::path> backs = BackFiles();
    ASSERT_GE(faceSets.size(), 3u);
    ASSERT_GE(backs.size(), 5u);
    const std::pair<int, int> blob = SizeOf(ResourcesFolder() / "CardBlob.png");
    for (const fs::path& faceSet : faceSets) {
        std::vector<std::pair<int, int>> faces;
        for (const std::string& name : CardShortNames())
            faces.push_back(SizeOf(faceSet / (name + ".png")));
        for (const fs::path& back : backs) {
            SCOPED_TRACE(faceSet.filename().string() + " with " + back.filename().string());
            std::vector<std::pair<int, int>> inputs = faces;
            inputs.push_back(SizeOf(back));
            inputs.push_back(blob);
            EXPECT_EQ(inputs.size(), 54u);
            EXPECT_TRUE(FitsOneAtlas(inputs));
        }
    }
}

TEST(CardAtlasTest, PackingCheckRejectsWhatCannotFit)
{
    // At 240 x 336 only 48 cards fit an atlas: the check above would notice larger card art.
    EXPECT_FALSE(FitsOneAtlas(std::vector<std::pair<int, int>>(54, {240, 336})));
    EXPECT_TRUE(FitsOneAtlas(std::vector<std::pair<int, int>>(54, {200, 280})));
}
