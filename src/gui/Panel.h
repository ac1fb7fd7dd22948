#pragma once

#include "gui/Widget.h"

namespace gui {

/// A rectangle that holds other widgets, anchored at its lower left. It may be filled, and clip (`setClipping`).
class Panel : public Widget {
public:
    explicit Panel(engine::Engine& engine, Size size = {});

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

protected:
    std::unique_ptr<Node> copy() const override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) const override;

private:
    Color m_color = engine::kTransparent;
};

} // namespace gui
