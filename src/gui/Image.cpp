/*
 * Shows a texture stretched to the widget's bounds and offers texture loading and greying to the
 * widgets built on it.
 */
#include "gui/Image.h"

#include "engine/Engine.h"
#include "engine/TextureCache.h"

namespace gui {

Image::Image(engine::Engine& engine, std::string_view path) : Widget(engine) {
    setImage(path);
}

std::unique_ptr<engine::Node> Image::copy() const {
    return std::make_unique<Image>(*this);
}

void Image::setImage(std::string_view path) {
    m_picture.texture = loadTexture(path);
    // The new picture may have another natural size, which `measure` reports.
    refit();
}

Size Image::measure(float /*width*/) {
    return m_picture.naturalSize();
}

void Image::draw(engine::Canvas& canvas, const engine::Paint& paint) const {
    m_picture.draw(canvas, dimmed(paint), bounds());
}

engine::TexturePtr Image::loadTexture(std::string_view path) const {
    return engine().textures().getOptional(path);
}

engine::Paint Image::dimmed(engine::Paint paint) const {
    // Only ever adds grey: a paint that is already grey stays so for a bright widget.
    paint.grey = paint.grey || !isBright();
    return paint;
}

} // namespace gui
