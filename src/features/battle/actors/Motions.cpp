/*
 * Builds the actions that move a struck or dodging actor, and spreads the hits of one blow over
 * time. The motions are only returned, so the caller chooses the node that runs them. Dodge,
 * flinch and toss finish with a move to the absolute home, so no drift is left behind. The toss is
 * played from the key tables below, through small helpers that turn a table into a sequence.
 */
#include "features/battle/actors/Motions.h"

#include <span>

#include "engine/Actions.h"

namespace battle::motion {
namespace {

namespace act = engine::act;

// One step of a table: the scale or skew to reach, and the seconds taken to reach it from the step
// before.
struct Key {
    float x;
    float y;
    float seconds;
};

// The three heavy tables each last 0.41 s, so body and shadow settle together. The last key of a
// scale table must be 1, 1 and that of a skew table 0, 0, or the actor stays deformed.
constexpr Key kHeavyScale[] = {{1.1f, 0.9f, 0.02f},   {1.2f, 0.975f, 0.02f}, {1.2f, 1.05f, 0.02f}, {1.2f, 1.2f, 0.05f},
                               {1.1f, 0.95f, 0.05f},  {1, 0.7f, 0.05f},      {1.1f, 1.1f, 0.05f},  {1, 0.8f, 0.05f},
                               {1.05f, 1.05f, 0.05f}, {1, 1, 0.05f}};
constexpr Key kHeavySkew[] = {{0, 2, 0.02f}, {0, -2, 0.02f}, {0, -6, 0.02f},  {0, -2.7f, 0.05f}, {0, 0.7f, 0.05f},
                              {0, 4, 0.05f}, {0, -5, 0.05f}, {-4, -6, 0.05f}, {0, -5, 0.05f},    {0, 0, 0.05f}};
constexpr Key kHeavyShadow[] = {{1.1f, 0.9f, 0.02f}, {1.2f, 1.2f, 0.02f}, {1.2f, 1.2f, 0.12f},   {1.1f, 0.9f, 0.05f},
                                {1.1f, 1.1f, 0.05f}, {1, 0.9f, 0.05f},    {1.05f, 1.05f, 0.05f}, {1, 1, 0.05f}};
constexpr Key kLightScale[] = {{1.2f, 1.2f, 0.05f}, {1, 1, 0.15f},         {1.1f, 1.1f, 0.05f},
                               {1, 1, 0.05f},       {1.05f, 1.05f, 0.05f}, {1, 1, 0.05f}};
constexpr Key kLightSkew[] = {{3, -4, 0.02f}, {0.5f, -1, 0.02f}, {-2, 2, 0.02f},   {-2, -4, 0.08f},   {-0.5f, 4, 0.02f},
                              {1, -1, 0.05f}, {0.7f, -6, 0.05f}, {0.3f, 4, 0.05f}, {0.2f, -2, 0.02f}, {0, 0, 0.02f}};
constexpr Key kLightShadow[] = {{1.2f, 1.2f, 0.05f}, {1.2f, 1.2f, 0.1f},      {1, 1, 0.05f}, {1.1f, 1.1f, 0.05f},
                                {1, 1, 0.05f},       {1.025f, 1.025f, 0.05f}, {1, 1, 0.05f}};

// Only x is multiplied by the facing, so a mirrored general stays mirrored throughout: with -1, a
// key of 1.1 becomes -1.1.
engine::Action scaling(std::span<const Key> keys, float facing) {
    std::vector<engine::Action> steps;
    for (const Key& key : keys) steps.push_back(act::scaleTo(key.seconds, key.x * facing, key.y));
    return act::sequence(std::move(steps));
}

engine::Action skewing(std::span<const Key> keys) {
    std::vector<engine::Action> steps;
    for (const Key& key : keys) steps.push_back(act::skewTo(key.seconds, key.x, key.y));
    return act::sequence(std::move(steps));
}

engine::Action hop(float up, float down, engine::Vec2 home) {
    return act::sequence(act::moveBy(up, {0, 20}), act::moveTo(down, home));
}

} // namespace

// With three hits, the first lands during this call, the others one and two intervals later, and
// the end follows the third directly. A single hit also ends within this call and never reads the
// interval, which a blow of several hits must have.
void dealHits(engine::Node& clock, const BattleState& state, const Blow& blow, const std::function<void(int)>& hit,
              Done afterLast) {
    hit(0);
    if (blow.hits() == 1) return afterLast();
    std::vector<engine::Action> steps;
    for (int index = 1; index < blow.hits(); ++index) {
        steps.push_back(act::after(state.paced(*blow.hurtDt), [hit, index] { hit(index); }));
    }
    steps.push_back(act::call(std::move(afterLast)));
    clock.run(act::sequence(std::move(steps)));
}

engine::Action dodge(const BattleState& state, engine::Vec2 home, Camp camp) {
    return act::sequence(act::moveTo(state.paced(0.05f), home - engine::Vec2{100 * sign(camp), 0}),
                         act::moveTo(state.paced(0.1f), home));
}

// The relative moves add up to 7 - 15 + 11 = 3, and the closing move to home takes that rest away.
// Shift and tilt last equally long.
engine::Action flinch(const BattleState& state, engine::Vec2 home) {
    const float quick = state.paced(0.02f);
    const float slow = state.paced(0.05f);
    return act::parallel(act::sequence(act::moveBy(quick, {7, 0}), act::moveBy(quick, {-15, 0}),
                                       act::moveBy(slow, {11, 0}), act::moveTo(slow, home)),
                         act::sequence(act::rotateTo(quick, 8), act::rotateTo(quick, -8), act::rotateTo(slow, 3),
                                       act::rotateTo(slow, 0)));
}

engine::Action smart(const BattleState& state) {
    return act::sequence(act::tintTo(0, {255, 110, 90}), act::tintTo(state.paced(0.35f), engine::kWhite));
}

Toss toss(bool isHeavy, engine::Vec2 home, float facing) {
    if (isHeavy) {
        return {act::parallel(hop(0.1f, 0.2f, home), scaling(kHeavyScale, facing), skewing(kHeavySkew)),
                scaling(kHeavyShadow, 1)};
    }
    return {act::parallel(hop(0.05f, 0.15f, home), scaling(kLightScale, facing), skewing(kLightSkew)),
            scaling(kLightShadow, 1)};
}

} // namespace battle::motion
