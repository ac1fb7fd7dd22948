/*
 * Draws a picture across the node's bounds. Both constructors and setImage end in setTexture, the
 * one place where a new texture also sets the node's size.
 */
#include "engine/Sprite.h"

#include "engine/Engine.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite::Sprite(Engine& engine, std::string_view path) : Sprite(engine, TexturePtr()) {
    setImage(path);
}

Sprite::Sprite(Engine& engine, TexturePtr texture) : Node(engine) {
    setAnchor({0.5f, 0.5f});
    setTexture(std::move(texture));
}

void Sprite::setImage(std::string_view path) {
    setTexture(engine().textures().getOptional(path));
}

void Sprite::setTexture(TexturePtr texture) {
    m_picture.texture = std::move(texture);
    // A sliced sprite keeps the size it was given; any other shrinks to an empty size when the
    // texture is null.
    if (m_picture.slices == Insets{}) setSize(m_picture.naturalSize());
}

std::unique_ptr<Node> Sprite::copy() const {
    return std::make_unique<Sprite>(*this);
}

void Sprite::draw(Canvas& canvas, const Paint& paint) const {
    m_picture.draw(canvas, paint, bounds());
}

} // namespace engine
