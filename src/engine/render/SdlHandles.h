#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace engine {

// Owning pointers for the SDL objects that have no wrapper of their own.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace engine
