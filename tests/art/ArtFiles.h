#pragma once

// Helpers of the art tests: the assembled resources folder, artgen's own listing, PNG and WAV files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace art_testing {

// The build tree's resources folder, as the game_resources target assembled it.
std::filesystem::path ResourcesFolder();

// Runs artgen with the arguments and returns what it printed; throws when it fails.
std::string RunArtgen(const std::string& arguments);

// One line of `artgen --list`: a file path under the resources folder and, for a picture, its size.
struct ListedFile {
    std::string path;
    int width = 0;
    int height = 0;
};
std::vector<ListedFile> ListedFiles();

// A decoded PNG, 8-bit RGBA.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    uint8_t Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};
std::optional<PngImage> LoadPng(const std::filesystem::path& file);
// Width and height from the file's header, without decoding it.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file);

std::string ReadBytes(const std::filesystem::path& file);

// "AH" ... "KC": the file names of a face set.
std::vector<std::string> CardShortNames();

// The folders under CardFaces/ and the pictures under CardBacks/ of the resources folder.
std::vector<std::filesystem::path> FaceSetFolders();
std::vector<std::filesystem::path> BackFiles();

} // namespace art_testing
