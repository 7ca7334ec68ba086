#include "engine/render/Window.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

Window::Window(const Settings& settings) : headless(settings.headless)
{
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("SDL could not start its video: {}", SDL_GetError()));
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const Uint32 flags = headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        settings.width, settings.height, flags);
    if (!window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("SDL could not open a window: {}", error));
    }

    SDL_Renderer* renderer = nullptr;
    if (!headless)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        // Headless runs, and machines without a usable GPU driver, draw in software.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("SDL could not create a renderer: {}", error));
    }
    device = std::make_unique<RenderDevice>(renderer);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info(fmt::format("Window {} x {} ({}), renderer {}", settings.width, settings.height,
        headless ? "headless" : SDL_GetCurrentVideoDriver(), info.name));
    UpdateScreen();
}

Window::~Window()
{
    device.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetSize(int width, int height)
{
    SDL_SetWindowSize(window, width, height);
    UpdateScreen();
}

void Window::UpdateScreen()
{
    int points = 0;
    int unused = 0;
    SDL_GetWindowSize(window, &points, &unused);
    const int width = device->OutputWidth();
    const int height = device->OutputHeight();
    const float pixelsPerPoint = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1.0f;
    Screen::SetSize(width, height, pixelsPerPoint);
    Renderer2D::RequestRedraw();
}

} // namespace engine
