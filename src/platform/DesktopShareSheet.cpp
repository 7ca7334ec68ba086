/*
 * Carries out a share request on the machine itself. OpenChooser copies the text, lets SavePicture
 * write the PNG to a numbered file, logs the outcome and last hands the same outcome to the game's
 * callback. Text and picture succeed or fail separately, so one can be reported without the other.
 */
#include "platform/DesktopShareSheet.h"

#include "engine/base/Log.h"
#include "engine/core/AppServices.h"

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace klondike {
namespace {

std::string JoinedApps(const std::vector<std::string>& apps)
{
    std::string joined;
    for (const std::string& app : apps)
        joined += (joined.empty() ? "" : ", ") + app;
    return joined.empty() ? "none" : joined;
}

} // namespace

DesktopShareSheet::DesktopShareSheet(ShareSheetSettings settings) : settings(std::move(settings)) {}

std::filesystem::path DesktopShareSheet::PictureFolder() const
{
    return settings.dataFolder.empty() ? std::filesystem::path() : settings.dataFolder / FolderName;
}

std::filesystem::path DesktopShareSheet::SavePicture(const std::vector<uint8_t>& png) const
{
    const std::filesystem::path folder = PictureFolder();
    if (folder.empty()) {
        engine::Log::Error("Share: there is no data folder to save the picture in");
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::path file;
    // The empty path lets the first pass run before anything is tested. With share-1.png and
    // share-2.png present, it tries 1, 2 and 3 and stops at 3; a gap left by a deleted picture is
    // filled first.
    for (int n = 1; file.empty() || std::filesystem::exists(file, error); ++n)
        file = folder / fmt::format("share-{}.png", n);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only then, as on a full disk.
    out.close();
    if (!out) {
        engine::Log::Error(fmt::format("Share: cannot write the picture {}", file.string()));
        // A partly written picture would otherwise stay behind and hold its number.
        std::filesystem::remove(file, error);
        return {};
    }
    return file;
}

void DesktopShareSheet::OpenChooser(const ShareRequest& request)
{
    SharedLocally shared;
    shared.TextCopied = engine::AppServices::SetClipboardText(request.Message);
    if (!request.PicturePng.empty())
        shared.Picture = SavePicture(request.PicturePng);
    engine::Log::Info(fmt::format("Share: '{}': text {} ({} bytes), picture {}; apps offered first: {}", request.Title,
        shared.TextCopied ? "copied to the clipboard" : "not copied", request.Message.size(),
        shared.Picture.empty() ? std::string("none") : "saved to " + shared.Picture.string(),
        JoinedApps(request.PriorityApps)));
    // The callback may be unset. When set, it runs even if neither text nor picture got through.
    if (settings.onSharedLocally)
        settings.onSharedLocally(shared);
}

#if !defined(__EMSCRIPTEN__) // the web page has its own (WebShareSheet.cpp)
std::unique_ptr<ShareSheet> CreatePlatformShareSheet(ShareSheetSettings settings)
{
    return std::make_unique<DesktopShareSheet>(std::move(settings));
}
#endif

} // namespace klondike
