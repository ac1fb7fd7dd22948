#pragma once

#include "engine/Layer.h"
#include "engine/Texture.h"

namespace engine {

/// Dims the screen except for a round, soft-edged hole. It takes no touches.
class LeakLayer : public Layer {
public:
    LeakLayer(Engine& engine, Color color);

    void setHole(Vec2 center, float radius);
    Vec2 holeCenter() const { return m_center; }
    float holeRadius() const { return m_radius; }

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    TexturePtr m_hole;
    Vec2 m_center;
    float m_radius = 0;
};

} // namespace engine
