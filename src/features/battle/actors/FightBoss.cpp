/*
 * Plays the boss as a single armature that comeIn brings onto the field, beginAtk sends into an
 * attack and hartEvent lets react to a hit. Whichever movement ends, movementEnded returns it to
 * waiting and releases the callback in m_afterHurt, so a step that hurts the boss can be reported
 * once the hurt movement is over. Hit points are stored, but no death follows from them here.
 */
#include "features/battle/actors/FightBoss.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "features/battle/actors/Motions.h"
#include "features/battle/field/Field.h"
#include "features/battle/field/Signs.h"
#include "gui/Layout.h"
#include "tables/AnimationPaths.h"
#include "widgets/Figures.h"

namespace battle {
namespace {

namespace act = engine::act;
using engine::Vec2;

// In the field's space.
constexpr Vec2 kHome{50, 0};
constexpr Vec2 kNumberPoint{340, 0};
constexpr Vec2 kArrivalPoint{350, 30};
constexpr Vec2 kCirclePoint{330, 0};

// From the figure's origin.
constexpr Vec2 kBody{300, 0};
// Added to the boss's position: at kHome, {50, 0}, the bubble belongs at {150, 0}.
constexpr Vec2 kSpeechPoint{100, 0};
/// Over the figure, under the name plate.
constexpr int kGuardZ = 99;

} // namespace

FightBoss::FightBoss(engine::Engine& engine, Field& field, const Unit& unit)
    : Actor(engine, unit), m_field(field), m_bossMov(add<engine::Armature>(tables::rolePath("BOSS-zanyong"))) {
    setPosition(kHome);
    setZ(depth::kBoss);
    setCascadeOpacity(true);
    gui::loadInto(*this, "newSource/bossName.json")->setTextOf("label", unit.name);
    m_bossMov->onMovementEnd([this](auto, auto) { movementEnded(); });
    m_bossMov->play(widgets::GENERAL_ANIMATION_WAIT);
}

Vec2 FightBoss::speechPoint() const {
    return position() + kSpeechPoint;
}

Vec2 FightBoss::spot(Spot spot) const {
    // These are fixed points of the field, not offsets from position(), so a dodge under way does
    // not shift them. BeamAt leaves the switch for the last return.
    switch (spot) {
        case Spot::ShotFrom: return {90, -40};
        case Spot::ShotAt: return {420, 50};
        case Spot::BeamFrom: return {80, -20};
        case Spot::BeamAt: break;
    }
    return {320, 0};
}

Vec2 FightBoss::hurtPoint(Vec2 /*offset*/) const {
    return kBody;
}

void FightBoss::comeIn(Done done) {
    // The generals stay in the roster and are merely hidden. The boss belongs to the same camp,
    // hence the second test.
    for (const auto& actor : m_field.roster().all()) {
        if (actor->data().camp == data().camp && !actor->data().isBoss) actor->setVisible(false);
    }
    const auto arrival = m_field.add<engine::Armature>(tables::effectPath("bossArise"));
    arrival->setPosition(kArrivalPoint);
    arrival->setScale(2);
    arrival->setZ(depth::kBossArrival);
    // A frame event of the arrival picks the moment at which the boss shows; the end of the
    // movement removes the arrival and reports.
    arrival->onFrameEvent([this](std::string_view event) {
        if (event == "showBoss") appear();
    });
    arrival->onMovementEnd([arrival, done = std::move(done)](auto, auto) {
        arrival->removeFromParent();
        done();
    });
    arrival->play();
}

void FightBoss::appear() {
    m_field.context.sound.playSoundEffect("soundEffect/dragon.mp3");
    const auto circle = m_field.add<engine::Sprite>("newSource/newSource/fightUI/magicCycle.png");
    circle->setPosition(kCirclePoint);
    circle->setScale(2);
    circle->setZ(depth::kGround);
    circle->setBlend(engine::Blend::Additive);
    circle->run(act::forever(act::rotateBy(1, 20)));
    setVisible(true);
    // The fade starts from nothing, or the boss would show at full strength first. The cascading
    // opacity set in the constructor makes the figure and the name plate fade along.
    setOpacity(0);
    run(act::fadeIn(0.3f));
}

void FightBoss::beginAtk(bool isSkill, std::optional<int> /*morale*/) {
    m_bossMov->play(isSkill ? widgets::GENERAL_ANIMATION_MAG : widgets::GENERAL_ANIMATION_ACT);
}

void FightBoss::movementEnded() {
    m_bossMov->play(widgets::GENERAL_ANIMATION_WAIT);
    // Emptied before the call, so that a callback which starts another hit can leave its own in
    // m_afterHurt without having it wiped.
    if (const Done done = std::exchange(m_afterHurt, {})) done();
}

void FightBoss::hartEvent(const Target& result, const Blow& blow, Done done) {
    if (result.has(Behaviour::Miss)) {
        m_field.overlay().popUp(signs::kMiss, kNumberPoint);
        run(act::sequence(motion::dodge(m_field.state, kHome, data().camp), act::call(std::move(done))));
        return;
    }
    if (result.has(Behaviour::Crit)) m_field.shake();
    if (result.has(Behaviour::Parry)) hartEventByParry();
    // Without a change of hit points there are no blows to wait for, so the step is reported at
    // once, after any shake or parry.
    if (!result.changesHP()) return done();

    const auto conclude = [this, isHurt = result.upSoldier > 0, done = std::move(done)] {
        // Only a hurt movement is worth waiting for. m_afterHurt holds a single callback, so if
        // one waits there already, this one is reported at once.
        if (!isHurt || m_afterHurt) return done();
        m_afterHurt = done;
    };
    motion::dealHits(
        *this, m_field.state, blow, [this, result, blow](int index) { takeHit(result, blow, index); }, conclude);
}

void FightBoss::takeHit(const Target& result, const Blow& blow, int index) {
    // The result carries the hit points left, so several blows set the same value again and
    // subtract nothing twice.
    m_HP = result.soldier;
    auto number = HitNumber::of(result, blow);
    number.isBold |= number.isQuick;
    number.isBosses = true;
    number.scale = 1;
    number.room = 3 * kCellPitch;
    if (result.has(Behaviour::Parry)) number.mark = signs::kParry;
    m_field.overlay().showNumber(number, kNumberPoint, index);
    if (result.upSoldier > 0) {
        m_bossMov->play(widgets::GENERAL_ANIMATION_HURT);
        m_bossMov->run(motion::smart(m_field.state));
    }
    if (blow.hits() > 1) m_field.shake();
}

void FightBoss::hartEventByParry() {
    // Without the effect the parry just lacks its picture, and the hit goes on.
    if (const auto guard = m_field.createEffect("hurt-gedang")) {
        guard->setSpeed(guard->speed() / 2);
        guard->setScaleX(-1);
        guard->setPosition(kBody);
        guard->setBlend(engine::Blend::Additive);
        addChild(guard, kGuardZ);
    }
}

} // namespace battle
