/*
 * Scales a text block down evenly when it is wider than its limit, both in the size it reports and
 * in drawing.
 */
#include "gui/Caption.h"

namespace gui {

float Caption::scale() const {
    const float width = block.size().width;
    // Width 200 with limit 150 gives 0.75.
    return widthLimit > 0 && width > widthLimit ? widthLimit / width : 1;
}

void Caption::draw(engine::Canvas& canvas, const engine::Paint& paint, const engine::Rect& box) const {
    const float factor = scale();
    const engine::Transform shrink{.a = factor, .d = factor, .tx = box.x, .ty = box.y};
    // The transform shrinks this box too, so it is enlarged first: 150 wide at 0.75 becomes 200.
    block.draw(canvas, paint.transformed(shrink), engine::Rect::of(box.size() * (1 / factor)));
}

} // namespace gui
