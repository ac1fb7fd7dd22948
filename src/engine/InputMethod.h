#pragma once

#include "engine/Sdl.h"

namespace engine {

class Engine;

/// The platform's input method as the window drives it: open beside the caret, closed, or made to drop what it is
/// composing. It remembers what it was last told.
class InputMethod {
public:
    explicit InputMethod(Engine& /*engine*/) {}

    /// Opens it when it is closed, and gives it the caret's rectangle, in window points, whenever that has moved.
    void openAt(const SDL_Rect& caret);
    void close();
    /// Ends the composition under way without committing it; an open input method stays open beside the caret.
    void dropComposition();
    bool isOpen() const;

    /// The rectangle that it was given last.
    const SDL_Rect& caret() const { return m_caret; }
    int compositionsDropped() const { return m_dropped; }

private:
    SDL_Rect m_caret{};
    int m_dropped = 0;
};

} // namespace engine
