/*
 * Draws a picture and a title over it, choosing the look anew in each draw from the bright and
 * pressed states. The title's width limit follows the button's width, so it is renewed on each
 * resize.
 */
#include "gui/Button.h"

namespace gui {
namespace {

constexpr Color kPressedShade = Color::rgb(0xd2d2d2);
constexpr float kTitleShare = 0.86f;
constexpr engine::TextStyle kTitleStyle{.size = 22, .outline = 2, .align = engine::Align::Center};

} // namespace

Button::Button(engine::Engine& engine, std::string_view path, std::string title)
    : Image(engine, path), m_title{engine::TextBlock(engine, std::move(title), kTitleStyle)} {
    setTouchable(true);
    setGives(true);
    limitTitle();
}

std::unique_ptr<engine::Node> Button::copy() const {
    return std::make_unique<Button>(*this);
}

void Button::resized() {
    Image::resized();
    limitTitle();
}

void Button::limitTitle() {
    // A button 200 wide leaves its title 172; a wider title is scaled down when drawn.
    m_title.widthLimit = size().width * kTitleShare;
}

void Button::draw(engine::Canvas& canvas, const engine::Paint& paint) const {
    if (isUnderBackdrop()) return;
    // A copy, so that swapping the texture for one state leaves the widget's own picture alone.
    engine::Picture face = picture();
    engine::Paint look = paint;
    // Not bright wins over pressed. With its own picture for that state, neither face nor title is
    // greyed here.
    if (!isBright() && m_disabled) {
        face.texture = m_disabled;
    } else if (isPressed() && m_pressed) {
        face.texture = m_pressed;
        look = dimmed(paint);
    } else {
        look = dimmed(isPressed() ? paint.tinted(kPressedShade) : paint);
    }
    face.draw(canvas, look, bounds());
    m_title.draw(canvas, look, Rect::around(bounds().center() + m_titleOffset, m_title.size()));
}

} // namespace gui
