#pragma once

#include "engine/TextBlock.h"

namespace gui {

/// A text that shrinks rather than grow wider than its limit.
struct Caption {
    engine::TextBlock block;
    /// 0 for none.
    float widthLimit = 0;

    float scale() const;
    engine::Size size() const { return block.size() * scale(); }
    void draw(engine::Canvas& canvas, const engine::Paint& paint, const engine::Rect& box) const;
};

} // namespace gui
