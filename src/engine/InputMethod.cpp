#include "engine/InputMethod.h"

namespace engine {

void InputMethod::openAt(const SDL_Rect& caret) {
    if (!isOpen()) SDL_StartTextInput();
    if (!SDL_RectEquals(&caret, &m_caret)) SDL_SetTextInputRect(&(m_caret = caret));
}

void InputMethod::close() {
    if (isOpen()) SDL_StopTextInput();
}

/// Some input methods keep their composition through a clear alone; closing and opening again ends it everywhere, and
/// drops what of it still waits in the queue.
void InputMethod::dropComposition() {
    ++m_dropped;
    SDL_ClearComposition();
    if (!isOpen()) return;
    SDL_StopTextInput();
    SDL_StartTextInput();
    SDL_SetTextInputRect(&m_caret);
}

bool InputMethod::isOpen() const {
    return SDL_IsTextInputActive();
}

} // namespace engine
