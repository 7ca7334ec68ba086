#pragma once

#include "platform/ShareSheet.h"

#include <filesystem>
#include <string_view>

namespace klondike {

// The share sheet of a desktop build, which has no system sheet: the message goes to the clipboard, the
// picture to a new file shared/share-N.png in the data folder (N the first free number, so nothing shared
// before is overwritten), and a log line says what was shared and which apps a phone would offer first.
// Then the game is told (ShareSheetSettings::onSharedLocally), so it can say so on the screen.
class DesktopShareSheet : public ShareSheet {
public:
    static constexpr std::string_view FolderName = "shared";

    explicit DesktopShareSheet(ShareSheetSettings settings);

    void OpenChooser(const ShareRequest& request) override;

    // Where pictures go; empty without a data folder.
    std::filesystem::path PictureFolder() const;

private:
    std::filesystem::path SavePicture(const std::vector<uint8_t>& png) const;

    ShareSheetSettings settings;
};

} // namespace klondike
