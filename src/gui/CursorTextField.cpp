#include "gui/CursorTextField.h"

#include "base/Utf8.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Input.h"

namespace utf8 = base::utf8;

namespace gui {
namespace {

constexpr char32_t kMask = U'*';
constexpr float kDefaultWidth = 240;
constexpr float kStroke = 2;
constexpr double kBlinkTime = 1;
constexpr std::uint8_t kPlaceholderAlpha = 130;

bool accepts(InputClass inputClass, char32_t character) {
    const bool digit = character >= U'0' && character <= U'9';
    const bool letter = (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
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

engine::TextStyle onOneLine(engine::TextStyle style) {
    style.wrapWidth = 0;
    return style;
}

} // namespace

CursorTextField::CursorTextField(engine::Engine& engine, std::string placeholder, const engine::TextStyle& style,
                                 InputClass inputClass)
    : Widget(engine),
      m_line(engine, {}, onOneLine(style)),
      m_placeholder{engine::TextBlock(engine, std::move(placeholder), onOneLine(style))},
      m_inputClass(inputClass) {
    setTouchable(true);
    setPlaceholderColor(style.color.withAlpha(kPlaceholderAlpha));
    refit();
}

std::unique_ptr<engine::Node> CursorTextField::copy() const {
    return std::make_unique<CursorTextField>(*this);
}

void CursorTextField::setText(std::string text) {
    m_text = std::move(text);
    m_editing->composition.clear();
    moveCaret(utf8::length(m_text));
}

void CursorTextField::setPlaceholder(std::string placeholder) {
    m_placeholder.block.setText(std::move(placeholder));
}

void CursorTextField::setPlaceholderColor(Color color) {
    auto style = m_placeholder.block.style();
    style.color = color;
    m_placeholder.block.setStyle(style);
}

void CursorTextField::setPassword(bool masked) {
    m_masked = masked;
    layOut();
}

std::string_view CursorTextField::shownText() const {
    return m_line.text().empty() ? m_placeholder.block.text() : m_line.text();
}

void CursorTextField::openIME() {
    m_editing->wantsKeyboard = !isRunning();
    if (!isRunning() || isEditing()) return;
    const Ref<CursorTextField> self = this;
    engine().input().beginTextEntry(self, {.typed = [self](std::string_view typed) { self->type(typed); },
                                           .composed = [self](std::string_view text) { self->compose(text); },
                                           .keyPressed = [self](engine::Key key) { self->pressKey(key); },
                                           .ended = [self] { self->editingEnded(); }});
    setLifted(engine().input().hasScreenKeyboard());
    moveCaret(utf8::length(m_text));
}

void CursorTextField::closeIME() {
    m_editing->wantsKeyboard = false;
    if (isEditing()) engine().input().endTextEntry();
}

bool CursorTextField::isEditing() const {
    return engine().input().textEntryOwner().get() == this;
}

void CursorTextField::editingEnded() {
    setLifted(false);
    compose({});
}

void CursorTextField::avoidKeyboard(const Ref<engine::Node>& layer, float lift) {
    const bool lifted = m_editing->lifted;
    setLifted(false);
    m_editing->avoidingLayer = layer;
    m_editing->lift = lift;
    setLifted(lifted);
}

void CursorTextField::setLifted(bool lifted) {
    const auto& layer = m_editing->avoidingLayer;
    if (std::exchange(m_editing->lifted, lifted) == lifted || !layer) return;
    layer->setY(layer->position().y + (lifted ? m_editing->lift : -m_editing->lift));
}

void CursorTextField::entered() {
    Widget::entered();
    if (m_editing->wantsKeyboard) openIME();
}

void CursorTextField::resized() {
    Widget::resized();
    m_placeholder.widthLimit = size().width;
    layOut();
}

Size CursorTextField::measure(float /*width*/) {
    return {kDefaultWidth, m_line.size().height};
}

void CursorTextField::react(Phase phase) {
    if (phase != Phase::ReleaseUp) return;
    const std::size_t index = hitTest(touchPoint()) ? indexAt(toLocal(touchPoint()).x) : m_text.size();
    openIME();
    moveCaret(index);
}

void CursorTextField::type(std::string_view typed) {
    std::u32string characters = utf8::decode(m_text);
    std::u32string added = utf8::decode(typed);
    std::erase_if(added, [this](char32_t character) { return !accepts(m_inputClass, character); });
    const bool tooLong = m_maxLength > 0 && !added.empty() && characters.size() + added.size() > m_maxLength;
    if (tooLong) added.resize(m_maxLength - std::min(m_maxLength, characters.size()));

    m_text = utf8::encode(characters.insert(m_caret, added));
    m_editing->composition.clear();
    moveCaret(m_caret + added.size());
    if (tooLong) base::notify(*m_onTooLong);
}

void CursorTextField::compose(std::string_view composition) {
    m_editing->composition = utf8::decode(composition);
    moveCaret(m_caret);
}

void CursorTextField::pressKey(engine::Key key) {
    // While a composition is open the keys are the input method's.
    if (!m_editing->composition.empty()) return;
    switch (key) {
        case engine::Key::Backspace: return m_caret > 0 ? erase(m_caret - 1) : void();
        case engine::Key::Delete: return erase(m_caret);
        case engine::Key::Left: return moveCaret(m_caret > 0 ? m_caret - 1 : 0);
        case engine::Key::Right: return moveCaret(m_caret + 1);
        case engine::Key::Home: return moveCaret(0);
        case engine::Key::End: return moveCaret(m_text.size());
        case engine::Key::Enter: closeIME(); return base::notify(*m_onSubmit);
        default: return;
    }
}

void CursorTextField::erase(std::size_t index) {
    std::u32string characters = utf8::decode(m_text);
    if (index >= characters.size()) return;
    m_text = utf8::encode(characters.erase(index, 1));
    moveCaret(index);
}

void CursorTextField::moveCaret(std::size_t index) {
    m_caret = std::min(index, utf8::length(m_text));
    m_caretMovedAt = engine().elapsed();
    layOut();
}

std::u32string CursorTextField::displayed() const {
    std::u32string characters = utf8::decode(m_text).insert(m_caret, m_editing->composition);
    if (m_masked) std::ranges::fill(characters, kMask);
    return characters;
}

float CursorTextField::widthOf(std::u32string_view characters) const {
    return engine::TextBlock(engine(), utf8::encode(characters), m_line.style()).size().width;
}

void CursorTextField::layOut() {
    const std::u32string all = displayed();
    const auto widthBetween = [&](std::size_t from, std::size_t to) { return widthOf(all.substr(from, to - from)); };
    const auto fits = [&](std::size_t from, std::size_t to) {
        return widthBetween(from, to) + kStroke <= size().width;
    };

    // Grow the shown stretch from the caret: back to where it began before, on to the right, then back again.
    const std::size_t caret = m_caret + m_editing->composition.size();
    std::size_t first = caret;
    std::size_t last = caret;
    while (first > m_firstShown && fits(first - 1, last)) --first;
    while (last < all.size() && fits(first, last + 1)) ++last;
    while (first > 0 && fits(first - 1, last)) --first;

    m_firstShown = first;
    m_line.setText(utf8::encode(all.substr(first, last - first)));
    m_caretX = widthBetween(first, caret);
    m_compositionX = widthBetween(first, std::max(first, m_caret));
}

Rect CursorTextField::lineBox() const {
    Rect box = Rect::around(bounds().center(), m_line.size());
    box.x = bounds().x + engine::leadingShare(m_line.style().align) * (size().width - box.width);
    return box;
}

std::size_t CursorTextField::indexAt(float x) const {
    const std::u32string shown = utf8::decode(m_line.text());
    const auto middleOf = [&](std::size_t at) {
        return (widthOf(shown.substr(0, at)) + widthOf(shown.substr(0, at + 1))) / 2;
    };
    std::size_t index = 0;
    while (index < shown.size() && lineBox().x + middleOf(index) < x) ++index;
    return m_firstShown + index;
}

void CursorTextField::draw(engine::Canvas& canvas, const engine::Paint& paint) const {
    const Rect box = lineBox();
    if (m_line.text().empty()) m_placeholder.draw(canvas, paint, bounds());
    m_line.draw(canvas, paint, box);
    if (!isEditing()) return;

    const engine::Paint ink = paint.tinted(m_line.style().color);
    if (m_caretX > m_compositionX)
        canvas.fill(ink, {box.x + m_compositionX, box.y, m_caretX - m_compositionX, kStroke});
    if (std::fmod(engine().elapsed() - m_caretMovedAt, kBlinkTime) < kBlinkTime / 2) {
        canvas.fill(ink, {box.x + m_caretX, box.y, kStroke, box.height});
    }
}

} // namespace gui
