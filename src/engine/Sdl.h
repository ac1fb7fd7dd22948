#pragma once

#include "base/Failure.h"

#include <SDL.h>

#include <memory>
#include <string>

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

} // namespace engine::sdl
