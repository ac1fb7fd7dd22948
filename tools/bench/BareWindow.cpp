/*
 * Draws textured quads through a plain SDL renderer on OpenGL and reads the finished frame back as
 * a bitmap. The constructor makes the window and its renderer, setPicture uploads the single
 * texture that later draws share, and screenshot draws and returns the pixels.
 */
#include "BareWindow.h"

namespace bench {

BareWindow::BareWindow() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) engine::sdl::fail("cannot open the display");
    m_window.reset(SDL_CreateWindow("", 0, 0, kSize.width, kSize.height, SDL_WINDOW_OPENGL));
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!m_renderer) engine::sdl::fail("cannot start the OpenGL renderer");
}

void BareWindow::setPicture(const engine::Bitmap& picture) {
    m_picture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      picture.width(), picture.height()));
    if (!m_picture) engine::sdl::fail("cannot make a texture");
    // The pitch is in bytes: four for an RGBA pixel, with no padding between rows.
    SDL_UpdateTexture(m_picture.get(), nullptr, picture.data(), picture.width() * 4);
    SDL_SetTextureBlendMode(m_picture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(m_picture.get(), SDL_ScaleModeLinear);
}

engine::Bitmap BareWindow::screenshot(std::span<const SDL_Vertex> vertices) {
    const int quads = static_cast<int>(vertices.size() / 4);
    // The index list only grows, so a call with as many quads as before, or fewer, adds nothing.
    // Quad 2 gets 8, 9, 10 and 8, 10, 11: two triangles that share a diagonal.
    for (int quad = static_cast<int>(m_indices.size() / 6); quad < quads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(4 * quad + corner);
    }
    SDL_RenderClear(m_renderer.get());
    if (quads > 0)
        SDL_RenderGeometry(m_renderer.get(), m_picture.get(), vertices.data(), 4 * quads, m_indices.data(), 6 * quads);

    engine::Bitmap pixels(kSize);
    if (SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kSize.width * 4) != 0)
        engine::sdl::fail("cannot read the screen");
    return pixels;
}

} // namespace bench
