/*
 * Draws a number to choose each input and sends it through the driver's touches, typing and back
 * key. Taps and drags mostly aim at nodes that the driver can tap, with stray points mixed in, and
 * after each input a frame is built.
 */
#include "robustness/Monkey.h"

#include "engine/Input.h"

namespace robustness {
namespace {

constexpr const char* kTexts[]{"hermes",
                               "secret123",
                               "a@b.cn",
                               "宙斯",
                               "default",
                               " ",
                               "%s{}%00",
                               "../..",
                               "😀",
                               "\xff",
                               "0123456789012345678901234567890123456789"};

} // namespace

void Monkey::act() {
    const int roll = m_random.between(1, 100);
    // With a text entry active, 50 rolls in 100 type and 15 tap a node. Without one, a roll of 40
    // falls through to the next branch, so 65 tap.
    if (m_driver.engine().input().textEntryOwner() && roll <= 50) {
        m_driver.type(m_random.pick(kTexts));
    } else if (roll <= 65) {
        m_driver.tapAt(somethingTouchable());
    } else if (roll <= 72) {
        m_driver.tapAt(anywhere());
    } else if (roll <= 86) {
        const engine::Vec2 from = somethingTouchable();
        const engine::Vec2 to = m_random.chance(0.5) ? somethingTouchable() : anywhere();
        m_driver.drag(from, to, m_random.uniform(0, 0.3));
    } else if (roll <= 90) {
        m_driver.pressBack();
    } else {
        m_driver.wait(m_random.uniform(0, 3));
    }
    m_driver.engine().buildFrame();
}

engine::Vec2 Monkey::anywhere() {
    const auto [width, height] = m_driver.engine().screenSize();
    // Braces evaluate in order, x before y, so a seed repeats the same points.
    return {static_cast<float>(m_random.uniform(0, width)), static_cast<float>(m_random.uniform(0, height))};
}

engine::Vec2 Monkey::somethingTouchable() {
    std::vector<support::Driver::NodeRef> nodes;
    m_driver.scene()->visit([&](engine::Node& node) {
        if (node.isTouchable()) nodes.emplace_back(&node);
    });
    // After the shuffle, the first node that passes canTap is a random one.
    m_random.shuffle(nodes);
    const auto found = std::ranges::find_if(nodes, [this](const auto& node) { return m_driver.canTap(node); });
    return found == nodes.end() ? anywhere() : support::Driver::centreOf(*found);
}

} // namespace robustness
