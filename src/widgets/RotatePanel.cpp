/*
 * Places items around a circle by angle and derives position, scale, depth and opacity from that
 * angle alone. `turnTo` gives all items evenly spaced angles with the chosen one at 0; a drag
 * instead adds the same angle to each and notes which is nearest the front. Lifting the finger
 * then turns to that item, which also runs the callback.
 */
#include "widgets/RotatePanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Actions.h"

namespace widgets {
namespace {

namespace act = engine::act;

constexpr float kTurnTime = 0.2f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr int kOpacityAtTheBack = 50;

} // namespace

RotatePanel::RotatePanel(engine::Engine& engine, float radius, gui::Size size, std::function<void()> callBack)
    : Widget(engine), m_radius(radius), m_callBack(std::move(callBack)) {
    setSize(size);
    onTouch([this](gui::Phase phase, const gui::Sender&) { eventHandler(phase); });
}

void RotatePanel::addItem(const gui::Ref<engine::Node>& item) {
    addChild(item);
    m_items.push_back({item});
    // Spaces all items anew for the larger count, at once. The callback therefore runs for each
    // item added.
    setIndex(m_front);
}

void RotatePanel::moveToIndex(int number) {
    turnTo(number, kTurnTime);
}

void RotatePanel::turnTo(int number, float duration) {
    // Also turns away every number while there are no items, so the division by `count()` below is
    // never by zero.
    if (number < 1 || number > count()) return;
    m_front = number;
    // Of four items with number 2 in front, item 1 gets 90 * (0 + 1 - 2) = -90 degrees and item 3
    // gets 90.
    for (int index = 0; index < count(); ++index)
        setItemStateForAngle(m_items[index], 360.f / count() * (index + 1 - number), duration);
    base::notify(m_callBack);
}

void RotatePanel::setItemStateForAngle(Item& item, float angle, float duration) {
    // Wraps into 0 up to 360, which the scale below relies on: -90 becomes 270.
    item.angle = angle - 360 * std::floor(angle / 360);
    const gui::Vec2 place{angleToLength(item.angle), 0};
    // 1 at the front, 0.5 at 90 and 270 degrees, 0 at the back.
    const float scale = std::abs(180 - item.angle) / 180;
    // What an item holds stays readable towards the back; the item itself fades out wholly only in a turn.
    const int opacity = std::min(255, static_cast<int>(255 * scale) + kOpacityAtTheBack);

    Node& node = *item.node;
    node.stopAllActions();
    // Nearer items cover farther ones: of four, the front gets 5, the sides 3 and the back 1.
    node.setZ(static_cast<int>(scale * count()) + 1);
    if (duration > 0) {
        node.run(act::parallel(act::moveTo(duration, place), act::scaleTo(duration, scale),
                               act::fadeTo(duration, static_cast<int>(255 * scale))));
    } else {
        node.setPosition(place);
        node.setScale(scale);
    }
    for (const auto& child : node.children()) {
        child->stopAllActions();
        if (duration > 0) {
            child->run(act::fadeTo(duration, opacity));
        } else {
            child->setOpacity(opacity);
        }
    }
}

void RotatePanel::eventHandler(gui::Phase phase) {
    const float distance = touchPoint().x - m_lastX;
    m_lastX = touchPoint().x;
    if (phase == gui::Phase::Move) {
        // A push only records where the finger is, so the first move measures from there.
        setAllChildRotateState(distance);
    } else if (phase != gui::Phase::PushDown) {
        moveToIndex(m_front);
    }
}

void RotatePanel::setAllChildRotateState(float distance) {
    for (int index = 0; index < count(); ++index) {
        Item& item = m_items[index];
        // With a radius of 100, a move of 25 gives asin(50 / 100), a turn of 30 degrees.
        setItemStateForAngle(item, item.angle + lengthToAngle(2 * distance), 0);
        // Within half the spacing of the front, on either side: 45 degrees for four items. On an
        // exact tie the former front stays.
        if (std::min(item.angle, 360 - item.angle) < 180.f / count()) m_front = index + 1;
    }
}

float RotatePanel::angleToLength(float angle) const {
    return std::sin(angle * kRadiansPerDegree) * m_radius;
}

float RotatePanel::lengthToAngle(float length) const {
    // `asin` is defined only from -1 to 1, so a length beyond the radius gives no turn.
    return m_radius > 0 && std::abs(length) <= m_radius ? std::asin(length / m_radius) / kRadiansPerDegree : 0;
}

} // namespace widgets
