#pragma once

#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine {

// The game's window and its render device. A real window is resizable and high-DPI aware (it draws at the
// display's full pixel density). A headless one uses SDL's dummy video driver and the software renderer,
// drawing into an off-screen surface with the same code, for tests and scripted runs. Keeps the Screen's
// size equal to what the device draws into.
class Window {
public:
    struct Settings {
        std::string title = "Klondike";
        int width = 540;  // window points (pixels when headless)
        int height = 960;
        bool headless = false;
    };

    // Opens the window; throws std::runtime_error when SDL cannot.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    RenderDevice& Device() { return *device; }
    SDL_Window* Handle() const { return window; }
    Uint32 Id() const { return SDL_GetWindowID(window); }
    bool IsHeadless() const { return headless; }

    // A new size in window points; the Screen follows at once.
    void SetSize(int width, int height);
    // Reads the drawable size into the Screen (the frame loop calls it on SDL's size-changed event).
    void UpdateScreen();

private:
    SDL_Window* window = nullptr;
    std::unique_ptr<RenderDevice> device;
    bool headless;
};

} // namespace engine
