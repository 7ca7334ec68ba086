#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The app as the system sees it: its identity, its build flags, and asking the system to open an address
// or to end the app.
class AppServices {
public:
    // The package identifier of the app.
    static constexpr std::string_view PackageId = "org.klondike.solitaire";

    // Asks the system to open a web address (http, https or mailto). A store address ("market://...") has
    // no handler on a desktop and is logged instead. A file:// address is opened only for an existing file inside
    // the resources folder (the bundled privacy page). Any other scheme is refused and logged, so an address
    // read from a file cannot start an arbitrary program. Returns whether the address was handed over.
    static bool OpenUrl(std::string_view url);
    // Replaces what hands a permitted address to the system (SDL_OpenURL); tests and headless runs put a
    // recorder here. An empty opener restores the system's.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);

    // Puts the text on the system's clipboard; false (with an error line) when the system refuses. Needs
    // the video subsystem (a window, or the headless one).
    static bool SetClipboardText(const std::string& text);
    // What the clipboard holds; empty when it holds no text.
    static std::string ClipboardText();

    // Asks the app to end; the frame loop reads the flag and leaves in order (destruction hooks run).
    static void Quit();
    static bool IsQuitRequested();
    // Clears the request (tests).
    static void ResetQuit();

    // A development build: --dev on the command line.
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool value);
    // The game never runs inside an editor, so the system language and --lang always apply.
    static constexpr bool IsEditor() { return false; }
};

} // namespace engine
