#pragma once

#include "engine/Gauge.h"
#include "engine/Node.h"
#include "engine/Picture.h"

namespace engine {

/// A picture stretched over the node's size, which starts as the picture's own. Anchored at its centre.
class Sprite : public Node, public Gauge {
public:
    /// An empty path gives a sprite without a picture.
    explicit Sprite(Engine& engine, std::string_view path = {});
    Sprite(Engine& engine, TexturePtr texture);

    /// Also takes the new picture's size, unless the sprite is sliced.
    void setImage(std::string_view path);
    void setTexture(TexturePtr texture);
    /// Empty without a picture.
    std::string_view imagePath() const { return m_picture.path(); }
    const Picture& picture() const { return m_picture; }

    /// Makes it a nine-slice image whose borders, in logical units, keep their size.
    void setSlices(Insets slices) { m_picture.slices = slices; }
    /// Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { m_picture.flippedX = flipped; }
    void setFlippedY(bool flipped) { m_picture.flippedY = flipped; }

    /// Shows a share of the picture, as a bar does.
    float percent() const override { return m_picture.percent; }
    void setPercent(float percent) override { m_picture.setPercent(percent); }
    void setFillFrom(FillFrom edge) { m_picture.fillFrom = edge; }

protected:
    std::unique_ptr<Node> copy() const override;
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    Picture m_picture;
};

} // namespace engine
