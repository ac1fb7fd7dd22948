#pragma once

#include "engine/Display.h"
#include "engine/Input.h"

#include <string>
#include <vector>

namespace engine {

class Engine;

/// Turns a window's events into the engine's input. SDL reports the first finger as the mouse.
class WindowEvents {
public:
    WindowEvents(Engine& engine, Display& display);

    /// Passes on all that has happened, and opens or closes the input method as text entry begins and ends. The input
    /// method's window stands beside the caret and follows it.
    void pump(const Viewport& viewport);

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void compose(std::string_view text, Sint32 cursor);
    void commit(std::string_view text);
    void paste();
    void passHeldKeys();
    void followTextEntry();
    float pixelsPerPoint() const;
    Vec2 toScreen(int x, int y) const;

    Engine& m_engine;
    Display& m_display;
    Viewport m_viewport;
    Vec2 m_pointer;
    std::uint64_t m_compositionsEnded = 0;
    bool m_composing = false;
    /// The composition as the input method last drew it, and its cursor.
    std::string m_composition;
    Sint32 m_compositionCursor = 0;
    std::vector<Key> m_heldKeys;
};

} // namespace engine
