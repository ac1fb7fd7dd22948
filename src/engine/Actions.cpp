// The actions that do something to a node. Those that arrange other actions are in CompositeActions.cpp.

#include "engine/Actions.h"

#include "base/Failure.h"
#include "base/Guarded.h"
#include "engine/Gauge.h"
#include "engine/Motion.h"
#include "engine/Node.h"

#include <optional>

namespace engine::act {
namespace {

/// `begin(node)` notes where the node starts from and returns the step that takes a progress.
template <class Begin>
class Tween final : public Motion {
public:
    Tween(double duration, Begin begin) : Motion(duration), m_begin(std::move(begin)) {}

    // The copy takes the recipe but not the step, so a clone shares no start values with the
    // original and has to be started itself.
    std::unique_ptr<Motion> clone() const override { return std::make_unique<Tween>(duration(), m_begin); }
    // Has to come before `seek` and `finish`, which dereference the step. Starting again replaces
    // the step, with values read afresh from the node.
    void start(RunningAction& run) override { m_step.emplace(m_begin(run.node)); }
    // Passes exactly 1 instead of a quotient, so rounding cannot leave the node short of its
    // target.
    void finish(RunningAction& run) override { base::guarded(run.log, *m_step, 1.f); }

    void seek(RunningAction& run, double time) override {
        // With no duration there is nothing to divide by, and the step runs in `finish` alone.
        if (duration() > 0) base::guarded(run.log, *m_step, static_cast<float>(time / duration()));
    }

private:
    Begin m_begin;
    std::optional<std::invoke_result_t<Begin&, Node&>> m_step;
};

template <class Begin>
Action animate(float duration, Begin begin) {
    return Action(std::make_shared<Tween<Begin>>(duration, std::move(begin)));
}

/// For what does not depend on where the node starts from.
template <class Apply>
Action drive(float duration, Apply apply) {
    return animate(duration, [apply = std::move(apply)](Node& node) {
        // The step refers to the `apply` inside the tween's own `m_begin`, which is declared
        // before `m_step` and so outlives it.
        return [&apply, &node](float progress) { apply(node, progress); };
    });
}

/// Takes a property from its value at the start to `target(that value)`.
template <class Get, class Set, class Target>
Action change(float duration, Get get, Set set, Target target) {
    return animate(duration, [=](Node& node) {
        // The value is read when the run starts, not when the action is built. The same `scaleBy`
        // of 2 thus takes one node from 1 to 2 and another from 1.5 to 3.
        const auto from = std::invoke(get, node);
        return [set, &node, from, to = target(from)](float t) { std::invoke(set, node, mix(from, to, t)); };
    });
}

/// Follows `offset(progress)` from the start, which shifts along with whatever else moves the node.
template <class Offset>
Action travel(float duration, Offset offset) {
    return animate(duration, [offset](Node& node) {
        return [offset, &node, start = node.position(), last = node.position()](float progress) mutable {
            // Whatever moved the node since the last step is added to the start. Take a move by
            // 100 from 0: at progress 0.25 it sets 25, then something else pushes the node to 32.
            // At 0.5 the start becomes 7 and the node goes to 57, so the push is kept.
            start += node.position() - last;
            last = start + offset(progress);
            node.setPosition(last);
        };
    });
}

template <class T>
auto always(T value) {
    // Ignores the start value, which lets actions with a fixed target go through `change` as well.
    return [value](T) { return value; };
}

constexpr auto kSetPosition = [](Node& node, Vec2 position) { node.setPosition(position); };
constexpr auto kSetScale = [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); };
constexpr auto kGetOpacity = [](const Node& node) { return static_cast<float>(node.opacity()); };
// Opacity is blended as a float and rounded only here; plain truncation would turn 254.99 into
// 254.
constexpr auto kSetOpacity = [](Node& node, float opacity) { node.setOpacity(static_cast<int>(std::lround(opacity))); };

// The weights add up to 1. At t = 0 only `start` counts, at 1 only `end`, and at 0.5 they are 1/8,
// 3/8, 3/8 and 1/8.
Vec2 cubic(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

} // namespace

Action moveTo(float duration, Vec2 position) {
    return change(duration, &Node::position, kSetPosition, always(position));
}

Action moveBy(float duration, Vec2 offset) {
    return travel(duration, [offset](float progress) { return offset * progress; });
}

Action bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return animate(duration, [=](Node& node) {
        // Each step sets a position computed from the noted start, so other movement of the node
        // meanwhile is overwritten, unlike in `bezierBy`.
        return [=, &node, start = node.position()](float t) {
            node.setPosition(cubic(start, control1, control2, end, t));
        };
    });
}

Action bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(duration, [=](float progress) { return cubic({}, control1, control2, end, progress); });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, &Node::scale, kSetScale, always(Vec2{scaleX, scaleY}));
}

Action scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action scaleBy(float duration, float factorX, float factorY) {
    return change(duration, &Node::scale, kSetScale, [=](Vec2 from) {
        return Vec2{from.x * factorX, from.y * factorY};
    });
}

Action rotateTo(float duration, float angle) {
    const auto nearestEquivalent = [angle](const Node& node) {
        // Shifts the start by whole turns until it lies within 180 degrees of the target. From 350
        // to 10 the remainder of -340 is 20, so the turn runs from -10 to 10 and still ends on the
        // angle asked for.
        return angle - std::remainder(angle - node.rotation(), 360.f);
    };
    return change(duration, nearestEquivalent, &Node::setRotation, always(angle));
}

Action rotateBy(float duration, float angle) {
    // The sum is not wrapped, so an angle of 720 makes two full turns.
    return change(duration, &Node::rotation, &Node::setRotation, [angle](float from) { return from + angle; });
}

Action skewTo(float duration, float skewX, float skewY) {
    return change(duration, &Node::skew, &Node::setSkew, always(Vec2{skewX, skewY}));
}

Action flip(float duration, float fromAngle, float toAngle) {
    return drive(duration, [=](Node& node, float progress) { node.setFlipAngle(mix(fromAngle, toAngle, progress)); });
}

Action fadeTo(float duration, int opacity) {
    return change(duration, kGetOpacity, kSetOpacity, always(static_cast<float>(opacity)));
}

Action fadeIn(float duration) {
    return drive(duration, [](Node& node, float progress) { kSetOpacity(node, 255 * progress); });
}

Action fadeOut(float duration) {
    return drive(duration, [](Node& node, float progress) { kSetOpacity(node, 255 * (1 - progress)); });
}

Action tintTo(float duration, Color tint) {
    return change(duration, &Node::tint, &Node::setTint, always(tint));
}

Action blink(float duration, int times) {
    return animate(duration, [times](Node& node) {
        return [times, &node, wasVisible = node.isVisible()](float progress) {
            // Each cycle is hidden in its first half and visible in its second. With 2 times,
            // progress 0.1 gives 0.2 and hides, 0.3 gives 0.6 and shows. At the end the remainder
            // would be 0 and hide the node, hence the separate case that restores its visibility.
            node.setVisible(progress >= 1 ? wasVisible : std::fmod(progress * times, 1.f) >= 0.5f);
        };
    });
}

Action percentFromTo(float duration, float from, float to) {
    return drive(duration, [=](Node& node, float progress) {
        // An action is built without knowing its node, so the kind can only be checked while it
        // runs.
        auto* gauge = dynamic_cast<Gauge*>(&node);
        if (!gauge) throw base::Failure("percentFromTo runs on a node that is no gauge");
        gauge->setPercent(mix(from, to, progress));
    });
}

// `apply` must not be empty: unlike in `call`, nothing tests it before the step invokes it.
Action tween(float duration, std::function<void(Node&, float)> apply) {
    return drive(duration, std::move(apply));
}

Action delay(float duration) {
    // The step does nothing; the duration alone makes the wait.
    return drive(duration, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    // At zero duration `seek` skips the step, so the callback runs once each time the motion
    // finishes.
    return drive(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Action show() {
    return drive(0, [](Node& node, float) { node.setVisible(true); });
}

Action hide() {
    return drive(0, [](Node& node, float) { node.setVisible(false); });
}

Action place(Vec2 position) {
    // A move of no length takes its only step at progress 1, and so jumps there.
    return moveTo(0, position);
}

Action removeSelf() {
    return drive(0, [](Node& node, float) { node.removeFromParent(); });
}

} // namespace engine::act
