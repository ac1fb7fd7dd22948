#pragma once

#include "gui/EditableText.h"

namespace gui {

/// One line of editable text with a caret. A tap gives it the keyboard; a text wider than the field slides.
class CursorTextField : public EditableText {
public:
    explicit CursorTextField(engine::Engine& engine, std::string placeholder = {}, const engine::TextStyle& style = {},
                             InputClass inputClass = InputClass::Any);

    void setPassword(bool masked);

    /// The player has pressed Enter, which also closes the keyboard unless the field keeps it.
    void onSubmit(std::function<void()> handler) { *m_onSubmit = std::move(handler); }
    /// For a field that sends line after line: the keyboard stays with it after Enter.
    void setKeepsKeyboard(bool keeps) { m_keepsKeyboard = keeps; }

    /// The masked text, or the placeholder.
    std::string_view shownText() const override;

protected:
    std::unique_ptr<Node> copy() const override;
    Size measure(float width) override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override;
    void layOut() override;
    std::size_t indexAt(Vec2 local) const override;
    void pressKey(engine::Key key) override;
    Rect caretBox() const override;

private:
    std::u32string displayed() const;
    Rect lineBox() const;
    float widthOf(std::u32string_view characters) const;

    engine::TextBlock m_line;
    bool m_masked = false;
    bool m_keepsKeyboard = false;
    std::size_t m_firstShown = 0;
    /// Distances from the start of what is shown.
    float m_caretX = 0;
    float m_compositionX = 0;
    float m_compositionEndX = 0;
    Uncloned<std::function<void()>> m_onSubmit;
};

} // namespace gui
