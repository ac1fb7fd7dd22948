#pragma once

#include "gui/Caption.h"
#include "gui/Image.h"
#include "gui/Textual.h"

namespace gui {

/// A touchable picture with a title, which gives under the finger. Without pictures for those states it darkens
/// while pressed and is grey while not bright.
class Button : public Image, public Textual {
public:
    explicit Button(engine::Engine& engine, std::string_view path = {}, std::string title = {});

    void setPressedImage(std::string_view path) { m_pressed = loadTexture(path); }
    /// Shown while it is not bright; for a tab, that is the selected look.
    void setDisabledImage(std::string_view path) { m_disabled = loadTexture(path); }

    /// The title; one that is too long for the button shrinks.
    const std::string& text() const override { return m_title.block.text(); }
    void setText(std::string text) override { m_title.block.setText(std::move(text)); }
    const engine::TextStyle& textStyle() const { return m_title.block.style(); }
    void setTextStyle(const engine::TextStyle& style) { m_title.block.setStyle(style); }
    /// From the button's centre.
    void setTextOffset(Vec2 offset) { m_titleOffset = offset; }

    std::string_view shownText() const override { return text(); }

protected:
    std::unique_ptr<Node> copy() const override;
    void resized() override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override;

private:
    void limitTitle();

    engine::TexturePtr m_pressed;
    engine::TexturePtr m_disabled;
    Caption m_title;
    Vec2 m_titleOffset;
};

} // namespace gui
