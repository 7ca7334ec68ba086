#pragma once

namespace klondike {

// Switches between the game's two scenes; the switch happens at the end of the frame, and each request is
// logged.
struct SceneLoader {
    static constexpr const char* GameScene = "Game"; // the table and every panel
    static constexpr const char* GdprScene = "Gdpr"; // the privacy consent screen

    static void LoadGame();
    static void LoadGdpr();
};

} // namespace klondike
