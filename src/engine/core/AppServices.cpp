#include "engine/core/AppServices.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>
#include <filesystem>
#include <array>
#include <atomic>
#include <cctype>

#include <fmt/format.h>

namespace engine {
namespace {

struct AppState {
    AppServices::UrlOpener opener;
    std::atomic<bool> quitRequested{false};
    bool developmentBuild = false;
};

AppState& TheApp()
{
    static AppState state;
    return state;
}

bool OpenWithSystem(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Error(fmt::format("OpenURL: the system could not open {}: {}", url, SDL_GetError()));
    return false;
}

// The scheme in lower case ("https" of "HTTPS://x"), or empty when the text has none.
std::string SchemeOf(std::string_view url)
{
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

namespace fs = std::filesystem;

// A file:// address of an existing file inside the resources folder, such as the bundled privacy page.
bool IsResourceFile(std::string_view url)
{
    constexpr std::string_view prefix = "file://";
    if (url.substr(0, prefix.size()) != prefix)
        return false;
    std::string path;
    for (size_t i = prefix.size(); i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
            path += static_cast<char>(std::stoi(std::string(url.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            path += url[i];
        }
    }
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(path, ec);
    const fs::path root = fs::weakly_canonical(Resources::Root(), ec);
    if (ec || !fs::is_regular_file(file, ec))
        return false;
    const auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end();
}

} // namespace

bool AppServices::OpenUrl(std::string_view url)
{
    const std::string scheme = SchemeOf(url);
#if defined(__ANDROID__)
    // The store app takes market:// addresses; where it is missing the system opens nothing and SDL_OpenURL
    // fails, so the caller falls back to the store's web page.
    constexpr std::array<std::string_view, 4> permitted{"http", "https", "mailto", "market"};
#else
    if (scheme == "market") {
        Log::Info(fmt::format("OpenURL: no store app on this device; would open {}", url));
        return false;
    }
    constexpr std::array<std::string_view, 3> permitted{"http", "https", "mailto"};
#endif
    const bool hasControl = std::any_of(url.begin(), url.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
    const bool permittedScheme = std::find(permitted.begin(), permitted.end(), scheme) != permitted.end();
    if (hasControl || !(permittedScheme || (scheme == "file" && IsResourceFile(url)))) {
        Log::Error(fmt::format("OpenURL: refused to open '{}': only http, https and mailto addresses and the "
                               "game's own files are opened", url));
        return false;
    }
    const std::string address(url);
    const UrlOpener& opener = TheApp().opener;
    return opener ? opener(address) : OpenWithSystem(address);
}

void AppServices::SetUrlOpener(UrlOpener opener)
{
    TheApp().opener = std::move(opener);
}

bool AppServices::SetClipboardText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) == 0)
        return true;
    Log::Error(fmt::format("Clipboard: the text could not be copied: {}", SDL_GetError()));
    return false;
}

std::string AppServices::ClipboardText()
{
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void AppServices::Quit()
{
    TheApp().quitRequested = true;
}

bool AppServices::IsQuitRequested()
{
    return TheApp().quitRequested;
}

void AppServices::ResetQuit()
{
    TheApp().quitRequested = false;
}

bool AppServices::IsDevelopmentBuild()
{
    return TheApp().developmentBuild;
}

void AppServices::SetDevelopmentBuild(bool value)
{
    TheApp().developmentBuild = value;
}

} // namespace engine
