/*
 * Flies an armature from one place to another within a fixed time and then reports its arrival.
 * The constructor starts the whole flight, as one sequence that ends with the callback. Distance
 * does not change the duration, so long shots fly faster.
 */
#include "features/battle/effects/FightArrow.h"

#include <numbers>

#include "engine/Actions.h"
#include "tables/AnimationPaths.h"

namespace battle {
namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr float kStraightTime = 0.35f;
constexpr float kArcTime = 0.2f;

} // namespace

float headingOf(Vec2 from, Vec2 to) {
    // The vertical difference is reversed because a rising path needs a negative turn: from 0, 0
    // to 100, 100 gives -45 degrees.
    return std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
}

FightArrow::FightArrow(engine::Engine& engine, const BattleState& state, const Flight& flight, Done onArrival)
    : Armature(engine, tables::effectPath(flight.pic)), m_oldPos(flight.pos) {
    play();
    setPosition(flight.pos);
    // It starts invisible and grows to its full size in the first third of the flight.
    setScale(0);
    run(act::sequence(flight.isStraight ? straight(state, flight) : arc(state, flight),
                      act::call(std::move(onArrival))));
}

engine::Action FightArrow::straight(const BattleState& state, const Flight& flight) {
    const float time = state.paced(kStraightTime);
    setRotation(headingOf(flight.pos, flight.targetPos));
    return act::parallel(act::eased(act::moveTo(time, flight.targetPos), engine::ease::in(2)),
                         act::scaleTo(time / 3, 1.3f));
}

engine::Action FightArrow::arc(const BattleState& state, const Flight& flight) {
    const float time = state.paced(kArcTime);
    // The curve's two control points. A left camp shot from -200, 0 to 200, 0 bends by -180, 120
    // and 170, 30: it leaves steeply and comes down on its target from above.
    const Vec2 rise = flight.pos + Vec2{20 * sign(flight.camp), 120};
    const Vec2 fall = flight.targetPos + Vec2{-30 * sign(flight.camp), 30};
    setRotation(headingOf(flight.pos, rise));
    return act::parallel(act::eased(act::bezierTo(time, rise, fall, flight.targetPos), engine::ease::in(2)),
                         act::scaleTo(time / 3, 1), act::tween(time, [this](engine::Node&, float) { followPath(); }));
}

void FightArrow::followPath() {
    // A frame that moves it along one axis only tells too little of the path to turn by.
    const Vec2 now = position();
    // The old position is replaced only when it turns, so skipped frames add up: after 0, 0 and 5,
    // 0, a move to 8, 3 is measured from 0, 0.
    if (now.x != m_oldPos.x && now.y != m_oldPos.y) setRotation(headingOf(std::exchange(m_oldPos, now), now));
}

} // namespace battle
