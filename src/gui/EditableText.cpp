/*
 * Edits a text at a caret on behalf of fields that lay it out themselves. The text is stored as
 * UTF-8, while the caret, maximum length and composition count decoded characters. Input reaches
 * it through the callbacks given in `openIME`; typing, erasing and composing all end in
 * `moveCaret`, which clamps the caret, restarts the blink and calls `layOut`. The composition
 * stays apart from the text until it is typed, and is merged in only for showing.
 */
#include "gui/EditableText.h"

#include "base/Utf8.h"
#include "engine/Engine.h"
#include "engine/Input.h"

namespace utf8 = base::utf8;

namespace gui {
namespace {

constexpr double kBlinkTime = 1;
constexpr std::uint8_t kPlaceholderAlpha = 130;

bool accepts(InputClass inputClass, char32_t character) {
    const bool digit = character >= U'0' && character <= U'9';
    const bool letter = (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
    // Only `Any` needs this test, as the other classes list what they accept.
    const bool control = character < U' ' || character == U'\x7f' || character == utf8::kReplacement;
    switch (inputClass) {
        case InputClass::Digits: return digit;
        case InputClass::Alphanumeric: return digit || letter;
        case InputClass::Email:
            return digit || letter || std::u32string_view(U"@._-+").find(character) != std::u32string_view::npos;
        case InputClass::Any: break;
    }
    return !control;
}

} // namespace

engine::TextStyle EditableText::onOneLine(engine::TextStyle style) {
    style.wrapWidth = 0;
    return style;
}

EditableText::EditableText(engine::Engine& engine, std::string placeholder, const engine::TextStyle& style,
                           InputClass inputClass)
    : Widget(engine),
      m_placeholder{engine::TextBlock(engine, std::move(placeholder), onOneLine(style))},
      m_inputClass(inputClass) {
    setTouchable(true);
    setPlaceholderColor(style.color.withAlpha(kPlaceholderAlpha));
}

void EditableText::setText(std::string text) {
    m_text = std::move(text);
    m_editing->composition.clear();
    m_editing->compositionCursor = 0;
    // Asked only while this field owns the text entry, so another field's composition is left
    // alone.
    if (isEditing()) engine().input().endComposition();
    moveCaret(utf8::length(m_text));
}

void EditableText::setPlaceholder(std::string placeholder) {
    m_placeholder.block.setText(std::move(placeholder));
}

void EditableText::setPlaceholderColor(Color color) {
    auto style = m_placeholder.block.style();
    style.color = color;
    m_placeholder.block.setStyle(style);
}

void EditableText::openIME() {
    // Outside a running scene the wish is only noted, and `entered` carries it out.
    m_editing->wantsKeyboard = !isRunning();
    if (!isRunning() || isEditing()) return;
    const Ref<EditableText> self = this;
    engine().input().beginTextEntry(
        self, {.typed = [self](std::string_view typed) { self->type(typed); },
               .composed = [self](std::string_view text, std::size_t cursor) { self->compose(text, cursor); },
               .keyPressed = [self](engine::Key key) { self->pressKey(key); },
               .pasted = [self](std::string_view text) { self->paste(text); },
               .ended = [self] { self->editingEnded(); },
               .caret = [self] { return self->caretBox(); }});
    setLifted(engine().input().hasScreenKeyboard());
    // The caret starts at the end; a tap moves it afterwards.
    moveCaret(utf8::length(m_text));
}

void EditableText::closeIME() {
    m_editing->wantsKeyboard = false;
    if (isEditing()) engine().input().endTextEntry();
}

bool EditableText::isEditing() const {
    return engine().input().textEntryOwner().get() == this;
}

void EditableText::editingEnded() {
    setLifted(false);
    // Drops an open composition without adding it to the text.
    compose({}, 0);
}

void EditableText::avoidKeyboard(const Ref<engine::Node>& layer, float lift) {
    const bool lifted = m_editing->lifted;
    // Lowers the old layer by the old lift before both are replaced, then raises the new one if
    // the keyboard was up.
    setLifted(false);
    m_editing->avoidingLayer = layer;
    m_editing->lift = lift;
    setLifted(lifted);
}

void EditableText::setLifted(bool lifted) {
    const auto& layer = m_editing->avoidingLayer;
    // Acts only on a change of state, so repeated calls can't add up: with a lift of 120, y goes
    // from 50 to 170 and back to 50. The state is kept even without a layer, for `avoidKeyboard`
    // to read.
    if (std::exchange(m_editing->lifted, lifted) == lifted || !layer) return;
    layer->setY(layer->position().y + (lifted ? m_editing->lift : -m_editing->lift));
}

void EditableText::entered() {
    Widget::entered();
    if (m_editing->wantsKeyboard) openIME();
}

void EditableText::resized() {
    Widget::resized();
    m_placeholder.widthLimit = size().width;
    layOut();
}

void EditableText::react(Phase phase) {
    if (phase != Phase::ReleaseUp) return;
    // Found before `openIME`, which moves the caret to the end and may slide the text under the
    // finger. A release outside the field means the end; the byte count is never less than the
    // character count, and `moveCaret` clamps it.
    const std::size_t index = hitTest(touchPoint()) ? indexAt(toLocal(touchPoint())) : m_text.size();
    openIME();
    moveCaret(index);
}

void EditableText::type(std::string_view typed) {
    std::u32string characters = utf8::decode(m_text);
    std::u32string added = utf8::decode(typed);
    std::erase_if(added, [this](char32_t character) {
        return !(character == U'\n' && takesLineFeeds()) && !accepts(m_inputClass, character);
    });
    const bool tooLong = m_maxLength > 0 && !added.empty() && characters.size() + added.size() > m_maxLength;
    // With a limit of 10 and 8 characters present, 5 typed ones are cut to 2. The inner minimum
    // keeps the unsigned subtraction from wrapping when `setText` has set a longer text.
    if (tooLong) added.resize(m_maxLength - std::min(m_maxLength, characters.size()));

    m_text = utf8::encode(characters.insert(m_caret, added));
    // What is typed takes the place of the open composition.
    m_editing->composition.clear();
    m_editing->compositionCursor = 0;
    moveCaret(m_caret + added.size());
    // Called last, when text, caret and layout already agree.
    if (tooLong) base::notify(*m_onTooLong);
}

void EditableText::paste(std::string_view pasted) {
    if (isComposing()) {
        // Copied first, because ending the composition may clear it.
        const std::string composition = utf8::encode(m_editing->composition);
        engine().input().endComposition();
        type(composition);
    }
    // "ab\r\ncd" gives "ab"; without a line end the whole text is taken.
    if (!takesLineFeeds()) return type(pasted.substr(0, pasted.find_first_of("\r\n")));
    // Line ends of other systems become line feeds.
    std::string lines;
    for (std::size_t at = 0; at < pasted.size(); ++at) {
        if (pasted[at] != '\r') {
            lines += pasted[at];
        } else if (at + 1 == pasted.size() || pasted[at + 1] != '\n') {
            // A carriage return before a line feed is dropped, a lone one is replaced: "a\r\nb\rc"
            // becomes "a\nb\nc".
            lines += '\n';
        }
    }
    type(lines);
}

void EditableText::compose(std::string_view composition, std::size_t cursor) {
    m_editing->composition = utf8::decode(composition);
    m_editing->compositionCursor = std::min(cursor, m_editing->composition.size());
    // The caret stays where it is; the call is for the new layout and blink.
    moveCaret(m_caret);
}

void EditableText::pressKey(engine::Key key) {
    // While a composition is open the keys are the input method's.
    if (isComposing()) return;
    switch (key) {
        // The index is unsigned, so at 0 there must be no subtraction. Delete at the end is caught
        // in `erase`, Right at the end in `moveCaret`.
        case engine::Key::Backspace: return m_caret > 0 ? erase(m_caret - 1) : void();
        case engine::Key::Delete: return erase(m_caret);
        case engine::Key::Left: return moveCaret(m_caret > 0 ? m_caret - 1 : 0);
        case engine::Key::Right: return moveCaret(m_caret + 1);
        case engine::Key::Home: return moveCaret(0);
        case engine::Key::End: return moveCaret(m_text.size());
        default: return;
    }
}

void EditableText::erase(std::size_t index) {
    std::u32string characters = utf8::decode(m_text);
    if (index >= characters.size()) return;
    m_text = utf8::encode(characters.erase(index, 1));
    moveCaret(index);
}

void EditableText::moveCaret(std::size_t index) {
    // Keeps the caret within the text, which the insertions at it rely on. Change the text before
    // calling this.
    m_caret = std::min(index, utf8::length(m_text));
    m_caretMovedAt = engine().elapsed();
    layOut();
}

std::u32string EditableText::withComposition() const {
    return utf8::decode(m_text).insert(m_caret, m_editing->composition);
}

bool EditableText::caretLit() const {
    // Lit in the first half of each period, so at once after a move; 1.7 after it the remainder is
    // 0.7 and the caret is hidden.
    return std::fmod(engine().elapsed() - m_caretMovedAt, kBlinkTime) < kBlinkTime / 2;
}

} // namespace gui
