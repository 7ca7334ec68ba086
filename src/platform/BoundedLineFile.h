#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace klondike {

// Appends one line to a log file of lines that must not grow without end (the desktop SDKs' event files).
// When the line takes the file past maxBytes, the oldest lines go and the newest whole lines that fit in
// keptBytes stay, through a temporary file renamed over the old one, so a crash leaves the old lines or the
// new ones. The file is so rewritten once per (maxBytes - keptBytes) of lines, not on every line. Returns
// false when the line could not be written or the file could not be trimmed.
bool AppendBoundedLine(const std::filesystem::path& file, std::string_view line, uintmax_t maxBytes, uintmax_t keptBytes);

} // namespace klondike
