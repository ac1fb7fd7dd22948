#pragma once

#include "gui/Caption.h"
#include "gui/Textual.h"
#include "gui/Widget.h"

namespace engine {
enum class Key;
}

namespace gui {

/// Which characters a field accepts from the keyboard.
enum class InputClass : std::uint8_t { Any, Digits, Alphanumeric, Email };

/// One line of editable text with a caret. A tap gives it the keyboard; a text wider than the field slides.
class CursorTextField : public Widget, public Textual {
public:
    explicit CursorTextField(engine::Engine& engine, std::string placeholder = {}, const engine::TextStyle& style = {},
                             InputClass inputClass = InputClass::Any);

    /// The value, never masked.
    const std::string& text() const override { return m_text; }
    /// Takes any text as it is, and calls no handler.
    void setText(std::string text) override;
    void setPlaceholder(std::string placeholder);
    void setPlaceholderColor(Color color);
    void setInputClass(InputClass inputClass) { m_inputClass = inputClass; }
    /// In characters; 0 for no limit.
    void setMaxLength(std::size_t length) { m_maxLength = length; }
    void setPassword(bool masked);

    /// Typing beyond the maximum length was refused.
    void onTooLong(std::function<void()> handler) { *m_onTooLong = std::move(handler); }
    /// The player has pressed Enter, which also closes the keyboard.
    void onSubmit(std::function<void()> handler) { *m_onSubmit = std::move(handler); }

    /// A field that is not in the running scene yet takes the keyboard when it enters.
    void openIME();
    void closeIME();
    bool isEditing() const;
    /// Raises `layer` by `lift` while an on-screen keyboard is up for this field.
    void avoidKeyboard(const Ref<engine::Node>& layer, float lift);

    /// The masked text, or the placeholder.
    std::string_view shownText() const override;

protected:
    std::unique_ptr<Node> copy() const override;
    void entered() override;
    void resized() override;
    Size measure(float width) override;
    void react(Phase phase) override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override;

private:
    struct Editing {
        std::u32string composition;
        Ref<engine::Node> avoidingLayer;
        float lift = 0;
        bool lifted = false;
        bool wantsKeyboard = false;
    };

    void editingEnded();
    void type(std::string_view typed);
    void compose(std::string_view composition);
    void pressKey(engine::Key key);
    void erase(std::size_t index);
    void moveCaret(std::size_t index);
    void setLifted(bool lifted);
    std::size_t indexAt(float x) const;
    std::u32string displayed() const;
    Rect lineBox() const;
    float widthOf(std::u32string_view characters) const;
    void layOut();

    std::string m_text;
    engine::TextBlock m_line;
    Caption m_placeholder;
    InputClass m_inputClass;
    std::size_t m_maxLength = 0;
    bool m_masked = false;
    std::size_t m_caret = 0;
    double m_caretMovedAt = 0;
    std::size_t m_firstShown = 0;
    /// Distances from the start of what is shown.
    float m_caretX = 0;
    float m_compositionX = 0;
    Uncloned<Editing> m_editing;
    Uncloned<std::function<void()>> m_onTooLong;
    Uncloned<std::function<void()>> m_onSubmit;
};

} // namespace gui
