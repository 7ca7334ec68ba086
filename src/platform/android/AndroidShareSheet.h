#pragma once

#include "platform/ShareSheet.h"

namespace klondike::android {

// The system's share sheet through the app's Java class SharingAndroidHelper: the picture is written to
// the app's cache and offered to the chosen app through a content address, the apps of the request's
// priority list that are installed come first.
class AndroidShareSheet : public ShareSheet {
public:
    void OpenChooser(const ShareRequest& request) override;
};

} // namespace klondike::android
