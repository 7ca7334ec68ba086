#pragma once

// The body of a fuzz target for one configuration file: the input is written as the file in a scratch
// resources folder, loaded as the game loads it (T::Config()), checked as the start-up check checks it,
// and the record read is written back and read again, which must give the same record with nothing unread.
// A target for a new configuration file is one line:
//
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
//     {
//         return fuzz::ConfigFileInput<klondike::SharingConfig>(data, size);
//     }

#include "FuzzSupport.h"

#include "data/ConfigCheck.h"
#include "data/ConfigFile.h"
#include "engine/base/Json.h"
#include "engine/core/Resources.h"

#include <fmt/ranges.h>

#include <string>

namespace fuzz {

template <class Config>
int ConfigFileInput(const uint8_t* data, size_t size)
{
    Start();
    static const bool rooted = (engine::Resources::SetRoot(ScratchFolder()), true);
    (void)rooted;
    WriteFile(ScratchFolder() / (std::string(Config::ResourcePath) + ".json"), Text(data, size));
    engine::Resources::Reset();
    Config::Unload();

    const Config* config = Config::Config();
    if (!config)
        return 0;
    (void)klondike::ConfigCheck::Check(*config);

    const std::string written = engine::RecordToText(*config);
    const engine::Result<klondike::ConfigFile::Parsed<Config>> again = klondike::ConfigFile::Parse<Config>(written);
    FUZZ_EXPECT(again.ok(), "the record as written parses", written + "\n" + again.error());
    FUZZ_EXPECT(again->Unread.empty(), "the record as written reads whole",
        written + "\n" + fmt::format("{}", fmt::join(again->Unread, "\n")));
    const std::string rewritten = engine::RecordToText(again->Record);
    FUZZ_EXPECT(rewritten == written, "the record reads back as written", written + "\n" + rewritten);
    Config::Unload();
    return 0;
}

} // namespace fuzz
