/*
 * Opens an SDL video driver, window and OpenGL renderer, either visible or off screen, and draws
 * frames through them. A render clears the target, makes textures for the atlas pages in use,
 * sends their waiting pictures and then draws the batches in order. Off screen the drawing goes to
 * a texture of the frame's size. A present follows the render, and readPixels copies what the
 * target holds at the size last rendered.
 */
#include "engine/Display.h"

#include "engine/AtlasPage.h"
#include "engine/WindowFit.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {
namespace {

/// One mode serves all blends: colours are premultiplied, and a vertex without alpha adds its light.
SDL_BlendMode premultipliedOver() {
    // The result is the source plus the target times one minus the source's alpha, so a source
    // with alpha 0 is added in full. The target's own alpha stays as it was.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Rect rounded(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    // The edges are rounded rather than the extent, so that neighbours stay flush: 0.4 to 1.6
    // becomes 0 to 2, while a width of 1.2 alone would round to 1.
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.top()) - round(rect.y)};
}

/// Graphics drivers lose their global tables each time they are unloaded, which leaks with every display that is
/// closed. Keeping them loaded also makes the next display quicker to open.
void keepDriversLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    // RTLD_NOLOAD touches only what is already loaded, and RTLD_NODELETE keeps it in memory after
    // its last close.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

Display::Video::Video(bool offScreen) : offScreen(offScreen) {
    if (offScreen) {
        // Override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the quit event that they raise
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // These hints serve this start only; a display opened later with a window must find its usual
    // driver. They are reset before a failure is raised.
    if (offScreen) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    }
    if (status != 0) sdl::fail("cannot open the display");
}

Display::Video::~Video() {
    // SDL counts the starts, so another open display keeps the subsystem running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The window only provides an OpenGL context; drawing goes to m_target, which the first render
// makes.
Display::Display() : m_video(true), m_window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
    createRenderer(SDL_RENDERER_TARGETTEXTURE);
}

Display::Display(const std::string& title, PixelSize size)
    : m_video(false),
      m_window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    // Without a display server SDL falls back to its off-screen driver, and the game would run unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && sdl::videoDriverIs("offscreen")) {
        // Not reached when a driver was asked for by hint or environment.
        throw base::Failure("cannot open a window: there is no display");
    }
    fitToDisplay();
    createRenderer(SDL_RENDERER_PRESENTVSYNC);
}

/// Under Wayland SDL knows neither the usable area nor the frame; elsewhere the frame is known once it is there.
void Display::fitToDisplay() {
    SDL_Window* window = m_window.get();
    SDL_Rect usable;
    if (!window || SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) return;
    std::optional<Insets> frame;
    if (!sdl::videoDriverIs("wayland")) {
        int top = 0, left = 0, bottom = 0, right = 0;
        // An unreadable frame counts as none, and m_isFramed becomes false so that followFrame
        // tries again.
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
        frame = Insets{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                       static_cast<float>(bottom)};
        m_isFramed = top > 0 || left > 0 || bottom > 0 || right > 0;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const auto fit = WindowFit::of({width, height}, {usable.x, usable.y, usable.w, usable.h}, frame);
    if (!fit) return;
    SDL_SetWindowSize(window, fit->width, fit->height);
    SDL_SetWindowPosition(window, fit->x, fit->y);
}

void Display::followFrame() {
    SDL_Window* window = this->window();
    if (!window || m_isFramed || sdl::videoDriverIs("wayland")) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    // The refit sets m_isFramed, which ends this, so that a size the user chooses later is kept.
    if (top > 0 || left > 0 || bottom > 0 || right > 0) fitToDisplay();
}

void Display::createRenderer(Uint32 flags) {
    if (!m_window) sdl::fail("cannot open an OpenGL window");
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, flags | SDL_RENDERER_ACCELERATED));
    if (!m_renderer) sdl::fail("cannot start the OpenGL renderer");
    keepDriversLoaded();
}

PixelSize Display::windowPixels() const {
    PixelSize size;
    SDL_GetRendererOutputSize(m_renderer.get(), &size.width, &size.height);
    return size;
}

void Display::resizeTarget(PixelSize size) {
    // The target is made anew only for another size and stays set between frames; a window needs
    // just the size noted.
    if (m_video.offScreen && size != m_size) {
        m_target.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width,
                                         size.height));
        if (!m_target || SDL_SetRenderTarget(m_renderer.get(), m_target.get()) != 0)
            sdl::fail("cannot draw off screen");
    }
    m_size = size;
}

void Display::render(const Frame& frame, PixelSize size, const Viewport& viewport) {
    SDL_Renderer* renderer = m_renderer.get();
    resizeTarget(size);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clears beyond the viewport too, which leaves black bars around it.
    SDL_RenderClear(renderer);
    // Pages are made first: it takes the device a while, and pictures are being decoded meanwhile.
    for (const Frame::Batch& batch : frame.batches) makeOnDevice(*batch.page);
    // Batches may share a page: the first one empties its list, and the others find nothing to
    // send.
    for (const Frame::Batch& batch : frame.batches) upload(*batch.page);

    const SDL_Rect area{viewport.left, viewport.top, viewport.size.width, viewport.size.height};
    // Clips are relative to the viewport, so it has to be set before them.
    SDL_RenderSetViewport(renderer, &area);
    for (const Frame::Batch& batch : frame.batches) renderBatch(frame, batch);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
}

void Display::makeOnDevice(AtlasPage& page) {
    // A page with nothing to send may stay without a texture; renderBatch passes over it.
    if (page.onDevice || page.uploads.empty()) return;
    sdl::Owned<SDL_Texture> texture(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                      SDL_TEXTUREACCESS_STATIC, page.size().width, page.size().height));
    if (!texture || SDL_SetTextureBlendMode(texture.get(), premultipliedOver()) != 0)
        sdl::fail("cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    page.onDevice = std::move(texture);
}

void Display::upload(AtlasPage& page) {
    const std::vector<AtlasPage::Upload> uploads = std::exchange(page.uploads, {});
    for (const AtlasPage::Upload& upload : uploads) {
        const Bitmap bitmap = upload.fetch();
        if (bitmap.size() != upload.size) throw base::Failure("a texture's pixels are not of its size");
        sendExtruded(*page.onDevice, upload.x, upload.y, bitmap);
    }
}

// Uses an area two pixels wider and higher than the picture, since linear filtering can read
// beside its edge. A 10 by 4 picture at 20, 30 has its pixels from 21, 31, rim rows at y 30 and 35
// and rim columns at x 20 and 31.
void Display::sendExtruded(SDL_Texture& texture, int left, int top, const Bitmap& bitmap) {
    const auto send = [&texture](SDL_Rect area, const Color* pixels, int pitch) {
        SDL_UpdateTexture(&texture, &area, pixels, pitch * static_cast<int>(sizeof(Color)));
    };
    const int width = bitmap.width();
    const int height = bitmap.height();
    if (width == 0 || height == 0) return; // nothing of it is ever sampled
    send({left + 1, top + 1, width, height}, bitmap.data(), width);

    // The rim repeats the outermost pixels; only it is copied, not the whole picture.
    std::vector<Color> rim(std::max(width, height) + 2);
    for (const int y : {0, height - 1}) {
        rim.front() = bitmap.at(0, y);
        std::copy_n(bitmap.data() + static_cast<std::ptrdiff_t>(y) * width, width, rim.begin() + 1);
        rim[width + 1] = bitmap.at(width - 1, y);
        send({left, top + (y == 0 ? 0 : height + 1), width + 2, 1}, rim.data(), width + 2);
    }
    for (const int x : {0, width - 1}) {
        for (int y = 0; y < height; ++y) rim[y] = bitmap.at(x, y);
        send({left + (x == 0 ? 0 : width + 1), top + 1, 1, height}, rim.data(), 1);
    }
}

void Display::renderBatch(const Frame& frame, const Frame::Batch& batch) {
    const SDL_Rect clip = rounded(batch.clip);
    // A narrow clip may round to nothing: 3.1 to 3.4 has width 0.
    if (SDL_RectEmpty(&clip) || !batch.page->onDevice) return;
    // The indices grow to the largest batch so far and serve all batches. Quad 1 adds 4, 5, 6 and
    // 4, 6, 7, two triangles that share a diagonal.
    for (int quad = static_cast<int>(m_indices.size()) / 6; quad < batch.quadCount; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(4 * quad + corner);
    }
    constexpr int kStride = sizeof(Frame::Vertex);
    // Vertices are read from here on, so the indices count from the batch's first quad. This needs
    // the quads to lie without gaps and Color to match SDL_Color byte for byte.
    const Frame::Vertex& first = frame.quads[batch.firstQuad][0];
    SDL_RenderSetClipRect(m_renderer.get(), &clip);
    SDL_RenderGeometryRaw(m_renderer.get(), batch.page->onDevice.get(), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          4 * batch.quadCount, m_indices.data(), 6 * batch.quadCount, sizeof(int));
}

// In a window this has to come before present, which leaves the back buffer undefined.
Bitmap Display::readPixels() const {
    Bitmap bitmap(m_size);
    const SDL_Rect area{0, 0, m_size.width, m_size.height};
    if (SDL_RenderReadPixels(m_renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.data(), m_size.width * 4) != 0) {
        sdl::fail("cannot read the screen");
    }
    return bitmap;
}

void Display::present() {
    // Nothing is shown off screen, but the drawing that SDL has queued still has to run.
    if (m_video.offScreen) {
        SDL_RenderFlush(m_renderer.get());
    } else {
        SDL_RenderPresent(m_renderer.get());
    }
}

} // namespace engine
