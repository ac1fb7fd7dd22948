#pragma once

#include "engine/Frame.h"
#include "engine/Sdl.h"
#include "engine/Viewport.h"

#include <string>
#include <vector>

namespace engine {

/// The graphics device, with a window or off screen: both render the same way. Constructors throw without one.
/// Atlas pages that were rendered from must be retired before it goes.
class Display {
public:
    /// Off screen; needs no display server.
    Display();
    /// A window of that size, or smaller where the display has less room.
    Display(const std::string& title, PixelSize size);

    /// Null when off screen.
    SDL_Window* window() const { return m_video.offScreen ? nullptr : m_window.get(); }
    PixelSize windowPixels() const;
    /// A window manager puts its frame round a window only once the window is shown: the first time that the frame is
    /// there, the window fits itself again with it. Later sizes are the player's.
    void followFrame();

    void render(const Frame& frame, PixelSize size, const Viewport& viewport);
    /// What was rendered since the last `present`.
    Bitmap readPixels() const;
    void present();

private:
    struct Video {
        explicit Video(bool offScreen);
        Video(const Video&) = delete;
        ~Video();

        bool offScreen;
    };

    void fitToDisplay();
    void createRenderer(Uint32 flags);
    void resizeTarget(PixelSize size);
    void makeOnDevice(AtlasPage& page);
    void upload(AtlasPage& page);
    /// The picture with its outermost pixels repeated once all round, as atlas pages hold them.
    static void sendExtruded(SDL_Texture& texture, int left, int top, const Bitmap& bitmap);
    void renderBatch(const Frame& frame, const Frame::Batch& batch);

    Video m_video;
    sdl::Owned<SDL_Window> m_window;
    sdl::Owned<SDL_Renderer> m_renderer;
    sdl::Owned<SDL_Texture> m_target;
    PixelSize m_size;
    bool m_isFramed = false;
    std::vector<int> m_indices;
};

} // namespace engine
