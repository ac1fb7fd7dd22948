#pragma once

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Easing.h"
#include "engine/Geometry.h"

#include <concepts>
#include <functional>
#include <vector>

namespace engine {
class Node;
}

/// Durations are in seconds and may be zero, angles in degrees. Every action ends exactly on its target.
///
///     card->run(act::sequence(act::eased(act::moveTo(0.3f, slot), ease::backOut()), act::call([this] { deal(); })));
namespace engine::act {

Action moveTo(float duration, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float duration, Vec2 offset);
/// A cubic curve from the node's position; the points are in the parent's space.
Action bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
/// The same with points relative to the node's position.
Action bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action scaleBy(float duration, float factor);
Action scaleBy(float duration, float factorX, float factorY);
/// Takes the shorter way round.
Action rotateTo(float duration, float angle);
Action rotateBy(float duration, float angle);
Action skewTo(float duration, float skewX, float skewY);
/// Turns the node about its vertical axis like a card: it is edge-on at 90 and 270.
Action flip(float duration, float fromAngle, float toAngle);

Action fadeTo(float duration, int opacity);
/// From 0 to 255, whatever the opacity was.
Action fadeIn(float duration);
/// From 255 to 0, whatever the opacity was; `fadeTo` starts from the current one.
Action fadeOut(float duration);
Action tintTo(float duration, Color tint);
/// Hides and shows the node `times` times and leaves it as visible as it was.
Action blink(float duration, int times);
/// For nodes that are a `Gauge`.
Action percentFromTo(float duration, float from, float to);
/// Anything else: `apply` gets the progress, last of all exactly 1.
Action tween(float duration, std::function<void(Node&, float)> apply);

Action delay(float duration);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

/// When a step stops the run or removes the node, the instant steps right after it still happen.
Action sequence(std::vector<Action> steps);
/// Lasts as long as the longest.
Action parallel(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);
Action eased(Action action, Easing easing);
/// Short for a delay and a call.
Action after(float seconds, std::function<void()> callback);

template <std::same_as<Action>... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

template <std::same_as<Action>... Rest>
Action parallel(Action first, Rest... rest) {
    return parallel(std::vector<Action>{std::move(first), std::move(rest)...});
}

} // namespace engine::act
