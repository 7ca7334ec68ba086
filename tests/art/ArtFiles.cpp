#include "ArtFiles.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace art_testing {

namespace fs = std::filesystem;

fs::path ResourcesFolder() { return KLONDIKE_RESOURCES_DIR; }

std::string RunArtgen(const std::string& arguments)
{
    // Leak checking is off as in the build: fontconfig and glib keep their caches until the process ends.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") + KLONDIKE_ARTGEN_EXE + "' " + arguments;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 4096> buffer;
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command + " failed:\n" + output);
    return output;
}

std::vector<ListedFile> ListedFiles()
{
    std::istringstream lines(RunArtgen("--list"));
    std::vector<ListedFile> files;
    std::string line;
    while (std::getline(lines, line)) {
        ListedFile file;
        const size_t blank = line.find(' ');
        file.path = line.substr(0, blank);
        if (blank != std::string::npos && std::sscanf(line.c_str() + blank + 1, "%dx%d", &file.width, &file.height) != 2)
            throw std::runtime_error("unexpected line of artgen --list: " + line);
        files.push_back(file);
    }
    return files;
}

std::optional<PngImage> LoadPng(const fs::path& file)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels)
        return std::nullopt;
    PngImage image{width, height, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return image;
}

std::optional<std::pair<int, int>> PngSize(const fs::path& file)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info(file.c_str(), &width, &height, &channels))
        return std::nullopt;
    return std::make_pair(width, height);
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> CardShortNames()
{
    std::vector<std::string> names;
    for (char suit : std::string("HDSC"))
        for (char rank : std::string("A23456789TJQK"))
            names.push_back(std::string{rank, suit});
    return names;
}

namespace {

std::vector<fs::path> Sorted(std::vector<fs::path> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

std::vector<fs::path> FaceSetFolders()
{
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(ResourcesFolder() / "CardFaces"))
        if (entry.is_directory())
            folders.push_back(entry.path());
    return Sorted(folders);
}

std::vector<fs::path> BackFiles()
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(ResourcesFolder() / "CardBacks"))
        if (entry.path().extension() == ".png")
            files.push_back(entry.path());
    return Sorted(files);
}

} // namespace art_testing
