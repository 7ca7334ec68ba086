#pragma once

#include "platform/ShareSheet.h"

namespace klondike {

// The share sheet of the web page: the browser's own sheet (the Web Share API) where the browser has one
// that takes the request, with the picture as a PNG file; elsewhere the message goes to the clipboard and
// the picture is offered as a download, and the game is told (ShareSheetSettings::onSharedLocally), as on
// a desktop.
class WebShareSheet : public ShareSheet {
public:
    explicit WebShareSheet(ShareSheetSettings settings);

    void OpenChooser(const ShareRequest& request) override;

private:
    ShareSheetSettings settings;
};

} // namespace klondike
