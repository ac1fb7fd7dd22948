#pragma once

#include "engine/BitmapFont.h"
#include "engine/Node.h"

namespace engine {

/// A line of text from a bitmap font or a digit strip, anchored at its centre. Its size follows the text.
class BitmapLabel : public Node {
public:
    BitmapLabel(Engine& engine, std::string text, std::string_view fontPath);
    BitmapLabel(Engine& engine, std::string text, const DigitStrip& strip);
    BitmapLabel(Engine& engine, std::string text, std::shared_ptr<const BitmapFont> font);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setFont(std::string_view fontPath);

    std::string_view shownText() const override { return m_text; }

protected:
    std::unique_ptr<Node> copy() const override;
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    std::shared_ptr<const BitmapFont> m_font;
    std::string m_text;
};

} // namespace engine
