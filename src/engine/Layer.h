#pragma once

#include "engine/Node.h"

namespace engine {

/// A node as large as the screen, also when the screen changes, unless sized otherwise, that may be filled with a
/// colour. A touchable layer swallows every touch on it, which is all that a modal backdrop needs.
class Layer : public Node {
public:
    explicit Layer(Engine& engine);
    /// The colour's alpha becomes the layer's opacity.
    Layer(Engine& engine, Color color);
    Layer(Engine& engine, Color color, Size size);

    void setColor(Color color);

protected:
    std::unique_ptr<Node> copy() const override;
    void draw(Canvas& canvas, const Paint& paint) const override;
    void screenResized(Size before) override;

private:
    bool m_filled = false;
    bool m_coversScreen = false; ///< Made as large as the screen, it stays so.
};

} // namespace engine
