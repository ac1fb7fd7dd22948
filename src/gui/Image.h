#pragma once

#include "engine/Picture.h"
#include "gui/Widget.h"

namespace gui {

/// A picture. It has the picture's size until it is given one; from then on every picture is stretched to that.
class Image : public Widget {
public:
    /// An empty path means no picture, here and in `setImage`.
    explicit Image(engine::Engine& engine, std::string_view path = {});

    void setImage(std::string_view path);
    std::string_view imagePath() const { return m_picture.path(); }
    const engine::Picture& picture() const { return m_picture; }

    /// Makes it a nine-slice picture, whose borders keep their thickness.
    void setSlices(engine::Insets slices) { m_picture.slices = slices; }
    /// Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { m_picture.flippedX = flipped; }
    void setFlippedY(bool flipped) { m_picture.flippedY = flipped; }

protected:
    std::unique_ptr<Node> copy() const override;
    Size measure(float width) override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override;

    engine::Picture& editPicture() { return m_picture; }
    engine::TexturePtr loadTexture(std::string_view path) const;
    /// Grey unless the widget is bright.
    engine::Paint dimmed(engine::Paint paint) const;

private:
    engine::Picture m_picture;
};

} // namespace gui
