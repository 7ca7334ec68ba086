#pragma once

#include "platform/ShareSheet.h"

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace klondike {

// Shares a text (already in the player's language) with the game's store link and a picture through the
// platform's share sheet, titled and ordered as SharingConfig says (its defaults when the file is
// missing):
//
//     Sharing::Share(Localization::Get("share_text"), sharePicture);
//
// A picture that is missing or cannot be encoded as PNG is logged and the text is shared alone. Where the
// game carries the share out itself (a desktop: clipboard and a file), a toast tells the player. Main
// thread only.
class Sharing {
public:
    static void Share(const std::string& text, const engine::Texture* image);

    // The text followed by two line breaks and SharingConfig's AppLink, or the text alone when the link is
    // empty.
    static std::string Message(const std::string& text);

    // A share sheet to use instead of the platform's (tests); none gives the platform's back, which is made
    // for each share over the data folder of the moment.
    static void SetShareSheet(std::unique_ptr<ShareSheet> sheet);
};

} // namespace klondike
