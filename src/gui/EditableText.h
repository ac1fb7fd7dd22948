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

/// What every field with a caret does: it takes the keyboard on a tap, edits whole characters at the caret, shows an
/// input method's composition there and keeps to a maximum length. How the text is laid out is the field's own.
class EditableText : public Widget, public Textual {
public:
    /// The value, never masked.
    const std::string& text() const override { return m_text; }
    /// Takes any text as it is, and calls no handler. A composition under way ends, in the input method too.
    void setText(std::string text) override;
    void setPlaceholder(std::string placeholder);
    void setPlaceholderColor(Color color);
    void setInputClass(InputClass inputClass) { m_inputClass = inputClass; }
    /// In characters; 0 for no limit.
    void setMaxLength(std::size_t length) { m_maxLength = length; }

    /// Typing beyond the maximum length was refused.
    void onTooLong(std::function<void()> handler) { *m_onTooLong = std::move(handler); }

    /// A field that is not in the running scene yet takes the keyboard when it enters.
    void openIME();
    void closeIME();
    bool isEditing() const;
    /// Raises `layer` by `lift` while an on-screen keyboard is up for this field.
    void avoidKeyboard(const Ref<engine::Node>& layer, float lift);

protected:
    static constexpr float kDefaultWidth = 240;
    /// The thickness of the caret and of the line under a composition.
    static constexpr float kStroke = 2;

    /// The style without wrapping.
    static engine::TextStyle onOneLine(engine::TextStyle style);

    EditableText(engine::Engine& engine, std::string placeholder, const engine::TextStyle& style,
                 InputClass inputClass);

    void entered() override;
    void resized() override;
    void react(Phase phase) override;

    /// Shows the text, the composition and the caret anew; called after each change of them.
    virtual void layOut() = 0;
    /// The caret's index for a tap at this point of the field.
    virtual std::size_t indexAt(Vec2 local) const = 0;
    /// Whether a line feed that is typed stays in the text.
    virtual bool takesLineFeeds() const { return false; }
    /// Hears the keys that an input method leaves over; this edits and moves the caret.
    virtual void pressKey(engine::Key key);
    /// The caret's rectangle in the field's points, where the input method's window is to open.
    virtual Rect caretBox() const = 0;

    void type(std::string_view typed);
    /// Commits a composition under way, then types what was pasted: in a field of one line only its first line.
    void paste(std::string_view pasted);
    void moveCaret(std::size_t index);
    /// In characters.
    std::size_t caret() const { return m_caret; }
    std::size_t compositionLength() const { return m_editing->composition.size(); }
    /// The caret's index in the text with the composition: the input method's cursor inside a composition.
    std::size_t shownCaret() const { return m_caret + m_editing->compositionCursor; }
    bool isComposing() const { return !m_editing->composition.empty(); }
    /// The text with the composition at the caret.
    std::u32string withComposition() const;
    /// Whether a blinking caret is to be seen in this frame.
    bool caretLit() const;

    Caption m_placeholder;

private:
    struct Editing {
        std::u32string composition;
        std::size_t compositionCursor = 0;
        Ref<engine::Node> avoidingLayer;
        float lift = 0;
        bool lifted = false;
        bool wantsKeyboard = false;
    };

    void editingEnded();
    void compose(std::string_view composition, std::size_t cursor);
    void erase(std::size_t index);
    void setLifted(bool lifted);

    std::string m_text;
    InputClass m_inputClass;
    std::size_t m_maxLength = 0;
    std::size_t m_caret = 0;
    double m_caretMovedAt = 0;
    Uncloned<Editing> m_editing;
    Uncloned<std::function<void()>> m_onTooLong;
};

} // namespace gui
