/*
 * Stacks the visible items of a scroll view along its direction, with a gap between neighbours.
 * Adding or clearing items, a new gap and a resize all end in the same full pass.
 */
#include "gui/ListView.h"

namespace gui {

std::unique_ptr<engine::Node> ListView::copy() const {
    return std::make_unique<ListView>(*this);
}

void ListView::addItem(const Ref<engine::Node>& item) {
    content()->addChild(item);
    arrange();
}

void ListView::removeAllItems() {
    content()->removeAllChildren();
    arrange();
}

void ListView::setGap(float gap) {
    m_gap = gap;
    arrange();
}

void ListView::resized() {
    ScrollView::resized();
    arrange();
}

void ListView::arrange() {
    auto shown = items();
    std::erase_if(shown, [](const auto& item) { return !item->isVisible(); });
    const bool across = direction() == Direction::Horizontal;
    const auto extentOf = [across](const engine::Node& item) {
        return across ? item.boundsInParent().width : item.boundsInParent().height;
    };

    // Starts one gap short, as n items have n - 1 gaps: heights 40 and 60 with a gap of 10 give
    // -10 + 50 + 70 = 110.
    float total = -m_gap;
    for (const auto& item : shown) total += extentOf(*item) + m_gap;
    setContentSize(across ? Size{total, 0} : Size{0, total});

    const Size whole = contentSize();
    float used = 0;
    for (const auto& item : shown) {
        const float middle = used + extentOf(*item) / 2;
        const Vec2 center = across ? Vec2{middle, whole.height / 2} : Vec2{whole.width / 2, whole.height - middle};
        // Moves the item by the distance between its box's centre and the target, so its anchor
        // doesn't matter.
        item->setPosition(item->position() + center - item->boundsInParent().center());
        used += extentOf(*item) + m_gap;
    }
}

} // namespace gui
