#pragma once

#include "engine/Node.h"
#include "engine/TextBlock.h"

namespace engine {

/// Text in the system font, anchored at its centre. Its size follows the text; when it wraps it is as wide as the
/// style's `wrapWidth`.
class Label : public Node {
public:
    explicit Label(Engine& engine, std::string text = {}, const TextStyle& style = {});

    const std::string& text() const { return m_block.text(); }
    void setText(std::string text);
    const TextStyle& style() const { return m_block.style(); }
    void setStyle(const TextStyle& style);
    int lineCount() const { return m_block.lineCount(); }

    std::string_view shownText() const override { return text(); }

protected:
    std::unique_ptr<Node> copy() const override;
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    void fitText();

    TextBlock m_block;
};

} // namespace engine
