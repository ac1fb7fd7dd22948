#pragma once

#include <functional>
#include <vector>

#include "gui/Widget.h"

namespace widgets {

/// A carousel: its items stand on a circle seen edge-on, which a drag turns. It is placed by its middle, and items are
/// numbered from 1.
class RotatePanel : public gui::Widget {
public:
    /// `callBack` runs whenever an item is brought to the front, without waiting for the movement.
    RotatePanel(engine::Engine& engine, float radius, gui::Size size, std::function<void()> callBack = {});

    void addItem(const gui::Ref<engine::Node>& item);
    /// Brings an item to the front, at once or in a short turn. Unknown numbers are ignored.
    void setIndex(int number) { turnTo(number, 0); }
    void moveToIndex(int number);
    int getIndex() const { return m_front; }

private:
    struct Item {
        gui::Ref<engine::Node> node;
        /// In degrees: 0 is the front and 180 the back.
        float angle = 0;
    };

    int count() const { return static_cast<int>(m_items.size()); }
    void turnTo(int number, float duration);
    void setItemStateForAngle(Item& item, float angle, float duration);
    void eventHandler(gui::Phase phase);
    void setAllChildRotateState(float distance);
    float angleToLength(float angle) const;
    float lengthToAngle(float length) const;

    float m_radius;
    std::function<void()> m_callBack;
    std::vector<Item> m_items;
    int m_front = 1;
    float m_lastX = 0;
};

} // namespace widgets
