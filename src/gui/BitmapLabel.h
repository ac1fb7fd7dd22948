#pragma once

#include "engine/BitmapFont.h"
#include "gui/Textual.h"
#include "gui/Widget.h"

namespace gui {

/// A line from a bitmap font or a digit strip: a layout's `bitmapLabel` and `digits`. Its size follows the text.
class BitmapLabel : public Widget, public Textual {
public:
    BitmapLabel(engine::Engine& engine, std::string text, std::string_view fontPath);
    BitmapLabel(engine::Engine& engine, std::string text, const engine::DigitStrip& strip);

    const std::string& text() const override { return m_text; }
    void setText(std::string text) override;
    void setFont(std::string_view fontPath);

    std::string_view shownText() const override { return m_text; }

protected:
    std::unique_ptr<Node> copy() const override;
    Size measure(float width) override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override;

private:
    std::shared_ptr<const engine::BitmapFont> m_font;
    std::string m_text;
};

} // namespace gui
