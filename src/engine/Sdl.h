#pragma once

#include "base/Failure.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

/// Owning handles for SDL's objects; for the engine's source files only.
namespace engine::sdl {

struct Destroy {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Destroy>;

[[noreturn]] inline void fail(const std::string& what) {
    throw base::Failure(what + ": " + SDL_GetError());
}

/// Whether the video driver in use has that name; false before one is chosen.
inline bool videoDriverIs(std::string_view name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver == name;
}

} // namespace engine::sdl
