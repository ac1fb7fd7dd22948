#include "engine/WindowEvents.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/InputMethod.h"

#include <cmath>

namespace engine {
namespace {

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        default: return std::nullopt;
    }
}

} // namespace

WindowEvents::WindowEvents(Engine& engine, Display& display) : m_engine(engine), m_display(display) {
    engine.input().setScreenKeyboard(SDL_HasScreenKeyboardSupport());
}

void WindowEvents::pump(const Viewport& viewport) {
    m_viewport = viewport;
    followTextEntry();
    // A scene that has asked to be replaced hears nothing more; the input waits for the new one.
    for (SDL_Event event; !m_engine.pendingScene() && SDL_PollEvent(&event);) {
        handle(event);
        followTextEntry();
    }
    // What the input method kept to itself stays with it.
    m_heldKeys.clear();
}

void WindowEvents::handle(const SDL_Event& event) {
    Input& input = m_engine.input();
    switch (event.type) {
        case SDL_QUIT: return m_engine.quit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.cancelTouch();
            return;
        case SDL_MOUSEBUTTONDOWN:
            m_pointer = toScreen(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT && Rect::of(m_engine.screenSize()).contains(m_pointer)) {
                input.touchDown(m_pointer);
            }
            return;
        case SDL_MOUSEMOTION: m_pointer = toScreen(event.motion.x, event.motion.y); return input.touchMove(m_pointer);
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchUp(toScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL: return input.turnWheel(m_pointer, event.wheel.preciseY);
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_TEXTINPUT:
            if (m_composing) compose("", 0);
            input.typeText(event.text.text);
            return passHeldKeys();
        case SDL_TEXTEDITING: compose(event.edit.text, event.edit.start); break;
        case SDL_TEXTEDITING_EXT:
            compose(event.editExt.text, event.editExt.start);
            SDL_free(event.editExt.text);
            break;
        default: return;
    }
}

/// A key that comes while a composition is under way is the input method's, unless a commit follows among the same
/// events: the input method let the key through and its commit came in after it (space to commit, then Enter at once).
/// Such a key reaches the game after the commit.
void WindowEvents::handleKey(const SDL_KeyboardEvent& event) {
    const auto key = keyOf(event.keysym.sym);
    if (!key || (event.repeat && key == Key::Back)) return;
    if (m_composing) return m_heldKeys.push_back(*key);
    m_engine.input().pressKey(*key);
}

/// The input method's cursor is counted in characters from the composition's start; a negative one is at its end.
void WindowEvents::compose(std::string_view text, Sint32 cursor) {
    m_composing = !text.empty();
    m_engine.input().composeText(text, cursor < 0 ? std::string_view::npos : static_cast<std::size_t>(cursor));
}

void WindowEvents::passHeldKeys() {
    for (const Key key : std::exchange(m_heldKeys, {})) m_engine.input().pressKey(key);
}

void WindowEvents::followTextEntry() {
    Input& input = m_engine.input();
    InputMethod& method = m_engine.service<InputMethod>();
    // The game has put other text in the composition's place, or taken the keyboard away: the input method lets go.
    if (std::exchange(m_compositionsEnded, input.compositionsEnded()) != input.compositionsEnded()) {
        if (m_composing) method.dropComposition();
        m_composing = false;
    }
    if (!input.textEntryOwner()) {
        m_composing = false;
        return method.close();
    }
    const Rect box = input.textEntryCaret();
    const Vec2 corner = m_viewport.toPixel({box.x, box.top()}) / pixelsPerPoint();
    const Size size = box.size() * (m_viewport.scale / pixelsPerPoint());
    method.openAt({static_cast<int>(std::floor(corner.x)), static_cast<int>(std::floor(corner.y)),
                   static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))});
}

float WindowEvents::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(m_display.window(), &width, nullptr);
    return static_cast<float>(std::max(m_display.windowPixels().width, 1)) / std::max(width, 1);
}

Vec2 WindowEvents::toScreen(int x, int y) const {
    return m_viewport.toScreen(Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint());
}

} // namespace engine
