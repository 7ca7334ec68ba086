#include "ArtFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace art_testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* Begin = "<!-- manifest begin -->\n";
constexpr const char* End = "<!-- manifest end -->";

std::string ReadmeManifest()
{
    const std::string readme = ReadBytes(KLONDIKE_ARTGEN_README);
    const size_t begin = readme.find(Begin);
    const size_t end = readme.find(End);
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return "";
    return readme.substr(begin + std::string(Begin).size(), end - begin - std::string(Begin).size());
}

struct ManifestRow {
    std::string path; // a file under the resources folder
    int width = 0;    // 0 for a sound
    int height = 0;
    std::optional<std::array<int, 4>> borders;
};

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream in(line.substr(1));
    std::string cell;
    while (std::getline(in, cell, '|')) {
        const size_t first = cell.find_first_not_of(' ');
        const size_t last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

// The rows of the README's manifest, "<card>" expanded to the 52 cards.
std::vector<ManifestRow> ReadmeRows()
{
    std::vector<ManifestRow> rows;
    std::istringstream lines(ReadmeManifest());
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("| `", 0) != 0)
            continue;
        const std::vector<std::string> cells = Cells(line);
        const std::string path = cells.at(0).substr(1, cells.at(0).size() - 2);
        ManifestRow row;
        if (path.rfind("Sounds/", 0) == 0) {
            row.path = path + ".wav";
        } else {
            row.path = path + ".png";
            EXPECT_EQ(std::sscanf(cells.at(1).c_str(), "%dx%d", &row.width, &row.height), 2) << line;
            std::array<int, 4> b{};
            if (std::sscanf(cells.at(2).c_str(), "%d, %d, %d, %d", &b[0], &b[1], &b[2], &b[3]) == 4)
                row.borders = b;
        }
        const size_t card = row.path.find("<card>");
        if (card == std::string::npos) {
            rows.push_back(row);
            continue;
        }
        for (const std::string& name : CardShortNames()) {
            ManifestRow expanded = row;
            expanded.path.replace(card, 6, name);
            rows.push_back(expanded);
        }
    }
    return rows;
}

} // namespace

TEST(ArtManifestTest, ReadmeCopyIsCurrent)
{
    // The manifest is for the people who place the art; regenerate it with
    // (cd build && tools/artgen/artgen --manifest) when this fails.
    EXPECT_EQ(ReadmeManifest(), RunArtgen("--manifest"));
}

TEST(ArtManifestTest, ReadmeListsExactlyWhatArtgenWrites)
{
    std::set<std::string> listed;
    for (const ListedFile& file : ListedFiles())
        EXPECT_TRUE(listed.insert(file.path + " " + std::to_string(file.width) + "x" + std::to_string(file.height)).second)
            << file.path << " is written twice";
    std::set<std::string> documented;
    for (const ManifestRow& row : ReadmeRows())
        documented.insert(row.path + " " + std::to_string(row.width) + "x" + std::to_string(row.height));
    EXPECT_EQ(documented, listed);
}

TEST(ArtManifestTest, EveryListedFileExistsWithItsSize)
{
    const std::vector<ListedFile> files = ListedFiles();
    ASSERT_FALSE(files.empty());
    for (const ListedFile& file : files) {
        SCOPED_TRACE(file.path);
        const fs::path path = ResourcesFolder() / file.path;
        ASSERT_TRUE(fs::is_regular_file(path));
        if (path.extension() != ".png")
            continue;
        const auto size = PngSize(path);
        ASSERT_TRUE(size.has_value()) << "not a PNG";
        EXPECT_EQ(size->first, file.width);
        EXPECT_EQ(size->second, file.height);
    }
}

TEST(ArtManifestTest, NineSliceBordersLeaveAStretchableMiddle)
{
    int nineSlices = 0;
    for (const ManifestRow& row : ReadmeRows()) {
        if (!row.borders)
            continue;
        ++nineSlices;
        SCOPED_TRACE(row.path);
        const auto& [left, top, right, bottom] = *row.borders;
        EXPECT_LT(left + right, row.width);
        EXPECT_LT(top + bottom, row.height);
        EXPECT_GE(std::min({left, top, right, bottom}), 0);
    }
    EXPECT_GT(nineSlices, 0) << "the manifest lost its nine-slice borders";
}

TEST(ArtManifestTest, NineSliceMiddleBandsStretchWithoutChangingTheShape)
{
    // Stretching repeats the columns between the left and right borders and the rows between the top and
    // bottom borders; a rounded corner that reaches into those bands would show as a notch. Colours may
    // shade across a band (a gradient stretches well); the outline, the alpha, must not change beyond
    // the faint unevenness of a soft shadow.
    for (const ManifestRow& row : ReadmeRows()) {
        if (!row.borders || (*row.borders)[0] + (*row.borders)[1] + (*row.borders)[2] + (*row.borders)[3] == 0)
            continue;
        SCOPED_TRACE(row.path);
        const auto image = LoadPng(ResourcesFolder() / row.path);
        ASSERT_TRUE(image.has_value());
        const auto& [left, top, right, bottom] = *row.borders;
        for (int y = 0; y < image->height; ++y)
            for (int x = left; x < image->width - right; ++x)
                ASSERT_NEAR(image->Alpha(x, y), image->Alpha(left, y), 8) << "column " << x << ", row " << y;
        for (int x = 0; x < image->width; ++x)
            for (int y = top; y < image->height - bottom; ++y)
                ASSERT_NEAR(image->Alpha(x, y), image->Alpha(x, top), 8) << "column " << x << ", row " << y;
    }
}

TEST(ArtManifestTest, CreditsAndTheDeckLicenceShipWithTheArt)
{
    const std::string credits = ReadBytes(ResourcesFolder() / "CREDITS.txt");
    EXPECT_NE(credits.find("svg-cards"), std::string::npos);
    EXPECT_NE(credits.find("LGPL-2.1"), std::string::npos);
    const std::string licence = ReadBytes(ResourcesFolder() / "Licenses" / "svg-cards-LGPL-2.1.txt");
    EXPECT_NE(licence.find("GNU LESSER GENERAL PUBLIC LICENSE"), std::string::npos);
}

TEST(ArtManifestTest, SameSourcesGiveTheSameFiles)
{
    // A second run into another folder, of a part that exercises the deck, fonts, blur, noise and sound.
    const testing_support::TempFolder folder;
    RunArtgen("--jobs 2 --svg-cards '" + std::string(KLONDIKE_SVG_CARDS_DIR) + "' --out '" + folder.Path().string() +
              "' --only CardFaces/LargePrint/ --only CardBacks/ --only CardBlob --only Backgrounds/Felt/Icon"
              " --only Backgrounds/Sky/Cloud1 --only UI/Icons/ --only Sounds/");
    int compared = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), folder.Path());
        SCOPED_TRACE(relative.string());
        EXPECT_TRUE(ReadBytes(entry.path()) == ReadBytes(ResourcesFolder() / relative));
        ++compared;
    }
    EXPECT_GT(compared, 52);
}

TEST(ArtManifestTest, RecordRemovesOnlyWhatArtgenWroteBeforeAndNoLongerWrites)
{
    const testing_support::TempFolder folder;
    const fs::path out = folder / "resources";
    const fs::path record = folder / "record.txt";
    const std::string run = "--jobs 1 --out '" + out.string() + "' --record '" + record.string() + "'";
    RunArtgen(run + " --only Sounds/");
    ASSERT_TRUE(fs::exists(out / "Sounds/Click.wav"));
    // A hand-written resource beside the art, and a sound that this run leaves out.
    fs::create_directories(out / "Configs");
    { std::ofstream(out / "Configs/Game.json") << "{}"; }
    RunArtgen(run + " --only Sounds/Card");
    EXPECT_FALSE(fs::exists(out / "Sounds/Click.wav"));
    EXPECT_TRUE(fs::exists(out / "Sounds/Card.wav"));
    EXPECT_TRUE(fs::exists(out / "Configs/Game.json"));
}
