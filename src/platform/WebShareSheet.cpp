#if defined(__EMSCRIPTEN__)
#include "platform/WebShareSheet.h"

#include "engine/base/Log.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <utility>

namespace klondike {
namespace {

constexpr const char* PictureFileName = "klondike.png";

// 1 when the browser's share sheet took the request; 0 when the text went to the clipboard and the picture
// (if any) to a download instead. The picture is copied out of the game's memory, which is shared between
// threads and cannot back a file.
EM_JS(int, ShareThroughBrowser, (const char* title, const char* text, const uint8_t* png, int pngSize,
    const char* fileName), {
    const titleText = UTF8ToString(title);
    const message = UTF8ToString(text);
    const picture = pngSize > 0 ? HEAPU8.slice(png, png + pngSize) : null;
    const name = UTF8ToString(fileName);
    const request = { title: titleText, text: message };
    if (picture)
        request.files = [new File([picture], name, { type: 'image/png' })];
    if (navigator.share && (!navigator.canShare || navigator.canShare(request))) {
        navigator.share(request).catch(function(error) {
            if (error.name !== 'AbortError')
                console.error('[error] Share: the browser refused the request: ' + error);
        });
        return 1;
    }
    if (navigator.clipboard)
        navigator.clipboard.writeText(message).catch(function(error) {
            console.error('[error] Share: the text could not be copied: ' + error);
        });
    if (picture) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([picture], { type: 'image/png' }));
        link.download = name;
        link.click();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    }
    return 0;
});

} // namespace

WebShareSheet::WebShareSheet(ShareSheetSettings sheetSettings) : settings(std::move(sheetSettings)) {}

void WebShareSheet::OpenChooser(const ShareRequest& request)
{
    const bool bySheet = ShareThroughBrowser(request.Title.c_str(), request.Message.c_str(), request.PicturePng.data(),
                             static_cast<int>(request.PicturePng.size()), PictureFileName)
        != 0;
    engine::Log::Info(fmt::format("Share: '{}' ({} bytes of text, {} of picture) {}", request.Title,
        request.Message.size(), request.PicturePng.size(),
        bySheet ? "handed to the browser's share sheet" : "copied to the clipboard, the picture downloaded"));
    if (bySheet || !settings.onSharedLocally)
        return;
    SharedLocally shared;
    shared.TextCopied = true; // the clipboard reports its outcome later; a failure is logged then
    if (!request.PicturePng.empty())
        shared.Picture = PictureFileName;
    settings.onSharedLocally(shared);
}

std::unique_ptr<ShareSheet> CreatePlatformShareSheet(ShareSheetSettings settings)
{
    return std::make_unique<WebShareSheet>(std::move(settings));
}

} // namespace klondike
#endif
