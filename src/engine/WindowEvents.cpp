#include "engine/WindowEvents.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/InputMethod.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cctype>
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

/// Ctrl+V, and Shift+Insert.
bool isPaste(const SDL_Keysym& key) {
    const auto held = [&key](int modifiers) { return (key.mod & modifiers) != 0; };
    if (key.sym == SDLK_v) return held(KMOD_CTRL) && !held(KMOD_ALT | KMOD_GUI | KMOD_SHIFT);
    return key.sym == SDLK_INSERT && held(KMOD_SHIFT) && !held(KMOD_CTRL | KMOD_ALT | KMOD_GUI);
}

/// Marks alone, in ASCII, Latin-1, the general punctuation block, the CJK symbols and the full-width forms.
bool isPunctuation(std::string_view text) {
    const std::u32string characters = base::utf8::decode(text);
    const auto isMark = [](char32_t c) {
        if (c < 0x80) return std::ispunct(static_cast<int>(c)) != 0;
        return (c >= 0xA1 && c <= 0xBF) || (c >= 0x2010 && c <= 0x205E) || (c >= 0x3001 && c <= 0x3003) ||
               (c >= 0x3008 && c <= 0x301F) || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
               (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
    };
    return !characters.empty() && std::ranges::all_of(characters, isMark);
}

} // namespace

WindowEvents::WindowEvents(Engine& engine, Display& display) : m_engine(engine), m_display(display) {
    engine.input().setScreenKeyboard(SDL_HasScreenKeyboardSupport());
}

void WindowEvents::pump(const Viewport& viewport) {
    m_viewport = viewport;
    m_display.followFrame();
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
        case SDL_TEXTINPUT: return commit(event.text.text);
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
    if (isPaste(event.keysym)) return paste();
    const auto key = keyOf(event.keysym.sym);
    if (!key || (event.repeat && key == Key::Back)) return;
    if (m_composing) return m_heldKeys.push_back(*key);
    m_engine.input().pressKey(*key);
}

/// The input method's cursor is counted in characters from the composition's start; a negative one is at its end.
void WindowEvents::compose(std::string_view text, Sint32 cursor) {
    m_composing = !text.empty();
    m_composition = text;
    m_compositionCursor = cursor;
    m_engine.input().composeText(text, cursor < 0 ? std::string_view::npos : static_cast<std::size_t>(cursor));
}

/// A commit ends the composition, except a punctuation mark that the input method inserts while its composition goes
/// on ("nihao" then a comma): the mark goes in at the caret and the composition stands on after it. A key let through
/// with the commit tells that the input method is done with it.
void WindowEvents::commit(std::string_view text) {
    const bool goesOn = m_composing && m_heldKeys.empty() && isPunctuation(text);
    const std::string composition = m_composition;
    const Sint32 cursor = m_compositionCursor;
    if (m_composing) compose("", 0);
    m_engine.input().typeText(text);
    if (goesOn) compose(composition, cursor);
    passHeldKeys();
}

/// The field commits a composition under way before the clipboard's text goes in, and the input method lets go of it.
void WindowEvents::paste() {
    if (!SDL_HasClipboardText()) return;
    char* const clipboard = SDL_GetClipboardText();
    const std::string text = clipboard ? clipboard : "";
    SDL_free(clipboard);
    if (!text.empty()) m_engine.input().paste(text);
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
