#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace klondike {

// What the game hands to the system's share sheet.
struct ShareRequest {
    std::string Title;                     // of the sheet, shown as it stands
    std::string Message;                   // the text to send
    std::vector<uint8_t> PicturePng;       // a PNG file in memory; empty to send the text alone
    std::vector<std::string> PriorityApps; // apps to offer first, most preferred first
};

// The system's share sheet. It reports nothing back: the game does not learn what the player did with it.
// Main thread only.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void OpenChooser(const ShareRequest& request) = 0;
};

// What a share sheet without a system of its own (a desktop) did with a request, for the game to tell the
// player about.
struct SharedLocally {
    bool TextCopied = false;               // the message is on the clipboard
    std::filesystem::path Picture;         // where the picture was saved; empty when it was not
};

// What the platform's share sheet gets from the game.
struct ShareSheetSettings {
    // The game's data folder; empty while the game keeps its data in memory.
    std::filesystem::path dataFolder;
    // Called after a request was carried out by the game itself rather than by a system sheet (a desktop).
    std::function<void(const SharedLocally&)> onSharedLocally;
};

// The share sheet of the platform this build is for.
std::unique_ptr<ShareSheet> CreatePlatformShareSheet(ShareSheetSettings settings);

} // namespace klondike
