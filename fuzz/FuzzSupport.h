#pragma once

// What the fuzz targets share: a scratch folder for files a reader opens, the game's log kept quiet, and a
// check that stops the run (so libFuzzer keeps the input) with a message saying which property broke.
//
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
//     {
//         fuzz::Start();
//         const std::string_view text = fuzz::Text(data, size);
//         ...
//         FUZZ_EXPECT(again == first, "the record reads back as written");
//         return 0;
//     }

#include "engine/base/Log.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own, removed at exit; on /dev/shm where there is one, so the store's synced
// writes cost no disk time.
inline const std::filesystem::path& ScratchFolder()
{
    struct Folder {
        std::filesystem::path path;
        Folder()
        {
            std::error_code ec;
            const std::filesystem::path base =
                std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
            std::string pattern = (base / "klondike-fuzz-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) {
                std::perror("fuzz: mkdtemp");
                std::abort();
            }
            path = pattern;
        }
        ~Folder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

// Replaces the file's content (creating its folders).
inline void WriteFile(const std::filesystem::path& file, std::string_view text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", file.c_str());
        std::abort();
    }
}

// Once per process: the readers log every damaged input, which would flood the run.
inline void Start()
{
    static const bool started = [] {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        return true;
    }();
    (void)started;
}

[[noreturn]] inline void Fail(const char* file, int line, const char* property, const std::string& detail)
{
    std::fprintf(stderr, "\n%s:%d: broken: %s\n%s\n", file, line, property, detail.c_str());
    std::abort();
}

} // namespace fuzz

// Stops the run when the property does not hold; detail (a std::string expression) is printed with it.
#define FUZZ_EXPECT(condition, property, detail)                                                      \
    do {                                                                                              \
        if (!(condition))                                                                             \
            ::fuzz::Fail(__FILE__, __LINE__, property, detail);                                       \
    } while (false)
