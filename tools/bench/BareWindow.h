#pragma once

#include <span>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/Sdl.h"

namespace bench {

/// The least that SDL needs to show quads: what the engine is measured against.
class BareWindow {
public:
    static constexpr engine::PixelSize kSize{1136, 640};

    BareWindow();

    void setPicture(const engine::Bitmap& picture);
    /// Four vertices a quad. Reading the pixels back makes the driver finish the frame.
    engine::Bitmap screenshot(std::span<const SDL_Vertex> vertices = {});

private:
    engine::sdl::Owned<SDL_Window> m_window;
    engine::sdl::Owned<SDL_Renderer> m_renderer;
    engine::sdl::Owned<SDL_Texture> m_picture;
    std::vector<int> m_indices;
};

} // namespace bench
