/*
 * Appends a line to a file and, once the file has outgrown its limit, rewrites it with its newest
 * lines. The append is closed before the size is read and the rewrite begins. Nothing here locks,
 * so threads that share a file must take turns.
 */
#include "platform/BoundedLineFile.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace klondike {
namespace {

// Keeps the newest whole lines of the file that fit in `kept` bytes. False when it could not be rewritten.
bool KeepNewestLines(const std::filesystem::path& file, uintmax_t kept)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t start = 0;
    if (text.size() > kept) {
        const size_t cut = text.size() - static_cast<size_t>(kept); // the first byte that may stay
        // Searching from the byte before the cut keeps a line that starts exactly there: for
        // "aa\nbb\n" with kept 3, cut is 3, the newline at 2 is found and "bb\n" stays. As
        // text.size() exceeds kept, cut is at least 1 and cut - 1 cannot wrap.
        const size_t newline = text.find('\n', cut - 1);
        start = newline == std::string::npos ? text.size() : newline + 1;
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
        out.flush();
        if (!out)
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

} // namespace

bool AppendBoundedLine(const std::filesystem::path& file, std::string_view line, uintmax_t maxBytes, uintmax_t keptBytes)
{
    {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << line << '\n';
        out.flush();
        if (!out)
            return false;
    }
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // A size that cannot be read counts as success, because the line itself is written.
    return error || size <= maxBytes || KeepNewestLines(file, keptBytes);
}

} // namespace klondike
