#pragma once

// The resident memory a game process may take, and what it took: the target holds with any table
// background in use. A game built with sanitizers keeps shadow memory and freed blocks besides, so the
// checks against the target run only in a build without them (ResidentMemoryChecked).

#include <sys/types.h>

#include <fstream>
#include <string>

namespace testing_support {

// The most the game may take at its peak, in KiB (60 MiB).
inline constexpr long MostResidentKiB = 60 * 1024;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool ResidentMemoryChecked = false;
#else
inline constexpr bool ResidentMemoryChecked = true;
#endif

// The process's peak resident set so far (VmHWM), in KiB; -1 when it cannot be read.
inline long PeakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace testing_support
