// artgen: draws every picture of the game and writes its sounds into a resources folder.
//
//   artgen --out DIR [--svg-cards DIR] [--credits FILE]   write the pictures (PNG) and sounds (WAV)
//   artgen --contact-sheet FILE [--svg-cards DIR]         one PNG showing one of every picture
//   artgen --list                                         every file it writes, with pixel sizes
//   artgen --manifest                                     the manifest tables of tools/artgen/README.md
//   --only PREFIX (repeatable) limits any of these to the paths that start with PREFIX; --jobs N sets
//   the number of drawing threads (default: one per processor); --record FILE keeps the list of
//   files written, so that the next run removes the ones it no longer writes.
#include "Catalogue.h"
#include "ContactSheet.h"
#include "SvgDeck.h"
#include "Wav.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace artgen;

namespace {

struct Options {
    std::optional<fs::path> out;
    std::optional<fs::path> svgCards;
    std::optional<fs::path> credits;
    std::optional<fs::path> contactSheet;
    std::optional<fs::path> record;
    bool list = false;
    bool manifest = false;
    std::vector<std::string> only;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
};

constexpr const char* Usage =
    "usage: artgen [--out DIR] [--svg-cards DIR] [--credits FILE] [--contact-sheet FILE]\n"
    "              [--list] [--manifest] [--only PREFIX]... [--jobs N] [--record FILE]\n";

std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--list")
            options.list = true;
        else if (arg == "--manifest")
            options.manifest = true;
        else if (arg == "--out" && hasValue)
            options.out = argv[++i];
        else if (arg == "--svg-cards" && hasValue)
            options.svgCards = argv[++i];
        else if (arg == "--credits" && hasValue)
            options.credits = argv[++i];
        else if (arg == "--contact-sheet" && hasValue)
            options.contactSheet = argv[++i];
        else if (arg == "--record" && hasValue)
            options.record = argv[++i];
        else if (arg == "--only" && hasValue)
            options.only.push_back(argv[++i]);
        else if (arg == "--jobs" && hasValue)
            options.jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else
            return std::nullopt;
    }
    if (!options.out && !options.contactSheet && !options.list && !options.manifest)
        return std::nullopt;
    return options;
}

bool Selected(const Options& options, const std::string& path)
{
    if (options.only.empty())
        return true;
    return std::any_of(options.only.begin(), options.only.end(),
                       [&](const std::string& prefix) { return path.rfind(prefix, 0) == 0; });
}

// Runs work(i) for every i below count on `threads` threads; the first exception is rethrown here.
template <typename Work>
void ParallelFor(size_t count, unsigned threads, Work work)
{
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                next = count;
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::min<size_t>(threads, count); ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

std::string SizeText(const Picture& picture)
{
    return std::to_string(picture.width) + "x" + std::to_string(picture.height);
}

std::string BordersText(const Picture& picture)
{
    if (!picture.nineSlice)
        return "";
    const NineSlice& b = *picture.nineSlice;
    return std::to_string(b.left) + ", " + std::to_string(b.top) + ", " + std::to_string(b.right) + ", " +
           std::to_string(b.bottom);
}

void PrintManifest(const Catalogue& catalogue, const Options& options)
{
    std::string section;
    std::string lastRow;
    for (const Picture& picture : catalogue.pictures) {
        if (!Selected(options, picture.path))
            continue;
        const std::string row = picture.manifestRow.empty() ? picture.path : picture.manifestRow;
        if (row == lastRow)
            continue;
        lastRow = row;
        if (picture.section != section) {
            section = picture.section;
            std::cout << "\n### " << section << "\n\n"
                      << "| Path | Size (px) | Nine-slice borders L, T, R, B (px) | What it is for |\n"
                      << "|---|---|---|---|\n";
        }
        std::cout << "| `" << row << "` | " << SizeText(picture) << " | " << BordersText(picture) << " | "
                  << picture.purpose << " |\n";
    }
    bool heading = false;
    for (const Sound& sound : catalogue.sounds) {
        if (!Selected(options, sound.path))
            continue;
        if (!heading) {
            std::cout << "\n### Sounds\n\n| Path | Format | What it is for |\n|---|---|---|\n";
            heading = true;
        }
        const double seconds = static_cast<double>(sound.synthesize().size()) / SampleRate;
        char format[96];
        std::snprintf(format, sizeof format, "WAV, %d Hz, mono, 16-bit, %.2f s", SampleRate, seconds);
        std::cout << "| `" << sound.path << "` | " << format << " | " << sound.purpose << " |\n";
    }
}

// Removes from `out` the files of the previous run's record that this run did not write, then records
// this run's files: a renamed or dropped picture does not linger in the resources folder.
void UpdateRecord(const fs::path& record, const fs::path& out, const std::vector<std::string>& written)
{
    const std::set<std::string> now(written.begin(), written.end());
    std::ifstream previous(record);
    std::string line;
    while (std::getline(previous, line))
        if (!line.empty() && !now.count(line) && line.find("..") == std::string::npos)
            fs::remove(out / line);
    std::ofstream next(record, std::ios::trunc);
    for (const std::string& file : now)
        next << file << "\n";
    if (!next)
        throw std::runtime_error("cannot write " + record.string());
}

void CopyInto(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

int Run(const Options& options)
{
    const Catalogue catalogue = BuildCatalogue();
    if (options.list) {
        for (const Picture& picture : catalogue.pictures)
            if (Selected(options, picture.path))
                std::cout << picture.path << ".png " << SizeText(picture) << "\n";
        for (const Sound& sound : catalogue.sounds)
            if (Selected(options, sound.path))
                std::cout << sound.path << ".wav\n";
    }
    if (options.manifest)
        PrintManifest(catalogue, options);
    if (!options.out && !options.contactSheet)
        return 0;

    std::vector<const Picture*> pictures;
    for (const Picture& picture : catalogue.pictures)
        if (Selected(options, picture.path) && (options.out || picture.onContactSheet))
            pictures.push_back(&picture);
    const bool needsDeck = std::any_of(pictures.begin(), pictures.end(), [](const Picture* p) { return p->needsDeck; });
    std::unique_ptr<SvgDeck> deck;
    if (needsDeck) {
        if (!options.svgCards)
            throw std::runtime_error("some of these pictures draw on the svg-cards deck: pass --svg-cards DIR");
        deck = std::make_unique<SvgDeck>(*options.svgCards);
    }
    const Inputs inputs{deck.get()};

    // The largest pictures first, so no thread is left with a big one at the end.
    std::vector<size_t> order(pictures.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return pictures[a]->width * pictures[a]->height > pictures[b]->width * pictures[b]->height;
    });
    std::vector<std::optional<Image>> drawn(pictures.size());
    ParallelFor(order.size(), options.jobs, [&](size_t k) {
        const size_t i = order[k];
        const Picture& picture = *pictures[i];
        Image image(picture.width, picture.height);
        picture.draw(image, inputs);
        if (options.out) {
            const fs::path file = *options.out / (picture.path + ".png");
            fs::create_directories(file.parent_path());
            image.WritePng(file);
        }
        if (options.contactSheet && picture.onContactSheet)
            drawn[i] = std::move(image);
    });

    if (options.out) {
        std::vector<std::string> written;
        for (const Picture* picture : pictures)
            written.push_back(picture->path + ".png");
        for (const Sound& sound : catalogue.sounds) {
            if (!Selected(options, sound.path))
                continue;
            const fs::path file = *options.out / (sound.path + ".wav");
            fs::create_directories(file.parent_path());
            WriteWav(file, sound.synthesize(), SampleRate);
            written.push_back(sound.path + ".wav");
        }
        if (options.credits) {
            CopyInto(*options.credits, *options.out / "CREDITS.txt");
            written.push_back("CREDITS.txt");
            if (options.svgCards) {
                CopyInto(*options.svgCards / "LICENSE", *options.out / "Licenses" / "svg-cards-LGPL-2.1.txt");
                written.push_back("Licenses/svg-cards-LGPL-2.1.txt");
            }
        }
        if (options.record)
            UpdateRecord(*options.record, *options.out, written);
    }
    if (options.contactSheet) {
        std::vector<DrawnPicture> shown;
        for (size_t i = 0; i < pictures.size(); ++i)
            if (drawn[i])
                shown.push_back({pictures[i], &*drawn[i]});
        ContactSheet(shown).WritePng(*options.contactSheet);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        return Run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
}
