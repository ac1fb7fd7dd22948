#pragma once

#include <string_view>

#include "gui/Caption.h"
#include "gui/Textual.h"
#include "gui/Widget.h"

namespace gui {

/// Text in the system font. Its size follows the text at once; `setSize({width, 0})` makes it wrap.
class Label : public Widget, public Textual {
public:
    explicit Label(engine::Engine& engine, std::string text = {}, const engine::TextStyle& style = {});

    const std::string& text() const override { return m_caption.block.text(); }
    void setText(std::string text) override;
    /// Copies into the room the text already has: a text redrawn often at one length, as a clock's is, makes
    /// nothing on the heap.
    void replaceText(std::string_view text);
    const engine::TextStyle& style() const { return m_caption.block.style(); }
    /// The style's `wrapWidth` gives way to the label's own width, if it has one.
    void setStyle(const engine::TextStyle& style);
    Color color() const { return style().color; }
    void setColor(Color color);
    /// A wider text shrinks to this width; 0 lets it grow.
    void setFitWidth(float width);

    /// Of the text itself, whatever size the label was given.
    Size textSize() const { return m_caption.size(); }
    int lineCount() const { return m_caption.block.lineCount(); }
    /// The text as it is laid out: its lines and the advance of each character.
    const engine::TextBlock& textBlock() const { return m_caption.block; }
    std::string_view shownText() const override { return text(); }

protected:
    std::unique_ptr<Node> copy() const override;
    Size measure(float width) override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override;

private:
    Caption m_caption;
    float m_styleWrapWidth = 0;
};

} // namespace gui
