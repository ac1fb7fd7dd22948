/*
 * Takes one card of the hand through its life: dealt in, resting in the fan, lifted, shaken, put
 * back and flown out when played. Its place in the fan is kept as a single angle,
 * `m_originalRotation`, from which `restPosition()` derives the spot, so `takePlace()` has to run
 * before a move that ends in the fan. `lift()`, `settle()` and `flyOut()` first stop the card's
 * actions and clear its skew, so they can cut a deal short. `setUseState()` combines the offer
 * with the energy left to decide whether the card can be played.
 */
#include "features/battle/hud/FightSkillCard.h"

#include <numbers>

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/battle/hud/BattleCard.h"
#include "features/battle/hud/HudTags.h"
#include "tables/SkillCard.h"
#include "widgets/Cards.h"
#include "widgets/Effects.h"

namespace battle {
namespace {

namespace act = engine::act;
namespace ease = engine::ease;
using engine::Vec2;

constexpr float kRestScale = 0.34f;
constexpr float kLiftScale = 0.42f;
constexpr float kPlayScale = 0.5f;
constexpr Vec2 kLift{0, 24};

// The fan turns about a pivot far below the screen, but is flatter than a circle, to keep the outer names in sight.
constexpr Vec2 kCrown{0, 82};
constexpr Vec2 kRadius{1440, 420};
constexpr float kFanStep = 4.6f;

// The deal.
constexpr float kRowPitch = 170;
constexpr float kRowHeight = 200;
constexpr float kStagger = 0.1f;
constexpr float kFlyIn = 0.4f;
constexpr float kPause = 0.6f;
constexpr float kSink = 0.3f;

/// How many places the card at `index` lies to the right of the middle.
float fromMiddle(int index, int count) {
    // Dividing as float keeps the half places of an even hand: the first of 4 cards lies at 0 -
    // 1.5 = -1.5, the first of 5 at -2.
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

} // namespace

// `m_data` is a copy, so a later change of `isUse` in the state does not reach the card. The host
// is held by reference and must outlive it.
FightSkillCard::FightSkillCard(engine::Engine& engine, const HudHost& host, const HandCard& data)
    : Widget(engine), m_host(host), m_data(data), m_face(createBattleCard(host.context, data)) {
    setName(hud::kHandCard);
    setSize(m_face->size());
    setScale(kRestScale);
    setCascadeOpacity(true);
    addChild(m_face);
}

const gui::Widget& FightSkillCard::picture() const {
    return *m_face->get(widgets::card::kPicture);
}

const tables::SkillCard& FightSkillCard::rules() const {
    return m_host.context.tables.skillCardDataInfo().at(m_data.cardId);
}

float FightSkillCard::dealTime(int index) {
    // Has to add up the same stages as the sequence in `deal()`, because the hand reports this
    // time to the HUD. Index 4 gives 0.4 + 0.4 + 0.6 + 0.3 = 1.7 seconds.
    return kStagger * static_cast<float>(index) + kFlyIn + kPause + kSink;
}

void FightSkillCard::deal(int index, int count) {
    takePlace(index, count);
    const Vec2 row = kCrown + Vec2{kRowPitch * fromMiddle(index, count), kRowHeight};
    // At the left edge and out of sight: y is 82 - 150 = -68, below the bottom edge of the screen.
    const Vec2 start = kCrown + Vec2{-engine().screenSize().width / 2, -150};
    setPosition(start);
    setSkew({0, 45});
    run(act::sequence(
        act::delay(kStagger * static_cast<float>(index)),
        act::parallel(act::bezierTo(kFlyIn, start + Vec2{0, 50}, row - Vec2{50, 0}, row), act::skewTo(kFlyIn, 0, 0)),
        act::delay(kPause),
        act::eased(act::parallel(act::moveTo(kSink, restPosition()), act::rotateTo(kSink, m_originalRotation)),
                   ease::backIn())));
}

void FightSkillCard::closeUp(int index, int count) {
    takePlace(index, count);
    settle(m_host.state.paced(0.5f));
}

void FightSkillCard::touchCancelled(const engine::Touch& touch) {
    m_isTouchCancelled = true;
    Widget::touchCancelled(touch);
    m_isTouchCancelled = false;
}

void FightSkillCard::lift() {
    stopAllActions();
    setSkew({});
    setZ(1);
    const float time = m_host.state.paced(0.3f);
    run(act::parallel(act::moveTo(time, restPosition() + kLift), act::rotateTo(time, 0),
                      act::scaleTo(time, kLiftScale)));
}

void FightSkillCard::shake() {
    // A repeated call must not stack a second swing on the first. The flag falls again in
    // `settle()`.
    if (std::exchange(m_isShaking, true)) return;
    const BattleState& state = m_host.state;
    // The face swings rather than the card, so the card's own moves and its angle in the fan are
    // not disturbed.
    m_face->run(act::forever(act::sequence(act::rotateTo(state.paced(0.02f), 3), act::rotateTo(state.paced(0.05f), -3),
                                           act::rotateTo(state.paced(0.02f), 0))));
}

void FightSkillCard::reduction() {
    settle(m_host.state.paced(0.3f));
}

void FightSkillCard::flyOut(Vec2 to, Done done) {
    setTouchable(false);
    setUseState(false);
    // Must follow `setUseState()`, which greys the card when the energy left, with its cost
    // already taken, would not pay for it again.
    m_face->setGrey(false);
    stopAllActions();
    setSkew({});
    setZ(1);
    // Back in its place in the hand, upright and at half size: from there its picture flies to the point.
    setPosition(restPosition());
    setRotation(0);
    setScale(kPlayScale);
    // Measured only now, since the picture's world position depends on the place, turn and scale
    // set above. Both points are in the parent's space.
    const Vec2 by = to - parent()->toLocal(picture().toWorld());
    run(act::sequence(act::moveBy(0.4f / kCardPlaySpeed, by), act::delay(0.5f / kCardPlaySpeed),
                      act::fadeOut(0.3f / kCardPlaySpeed), act::hide(), act::call(std::move(done))));
}

void FightSkillCard::setUseState(bool playable) {
    // The glow is made at the first offer and then kept. If no effect comes back, the card does
    // without and the next offer tries again. A card resting at 0.34 gives its glow a scale of
    // about 2.94.
    if (playable && !m_glow) {
        m_glow = widgets::createEffect(m_host.context, "CardGlow");
        if (m_glow) {
            // The glow is drawn for the card as it rests in the hand, so it takes none of the card's scale.
            m_glow->setScale(1 / scale().x);
            m_glow->setBlend(engine::Blend::Additive);
            addChild(m_glow, -1);
        }
    }
    m_bUse = playable && isAffordable();
    updateGray();
    if (m_glow) m_glow->setVisible(m_bUse);
}

void FightSkillCard::updateGray() {
    m_face->setGrey(!isAffordable());
}

void FightSkillCard::takePlace(int index, int count) {
    m_originalRotation = kFanStep * fromMiddle(index, count);
}

void FightSkillCard::settle(float seconds) {
    m_isShaking = false;
    // A swing stopped halfway would leave the face tilted, so it is set upright at once while the
    // card glides back.
    m_face->stopAllActions();
    m_face->setRotation(0);
    stopAllActions();
    setSkew({});
    setZ(0);
    run(act::parallel(act::moveTo(seconds, restPosition()), act::rotateTo(seconds, m_originalRotation),
                      act::scaleTo(seconds, kRestScale)));
}

Vec2 FightSkillCard::restPosition() const {
    // A point on an ellipse whose top is `kCrown`, where the middle card of an odd hand sits. The
    // first of 5 cards has -2 * 4.6 = -9.2 degrees, so x is about -230 and y about 82 - 5.4 =
    // 76.6.
    const float angle = m_originalRotation * std::numbers::pi_v<float> / 180;
    return kCrown + Vec2{kRadius.x * std::sin(angle), kRadius.y * (std::cos(angle) - 1)};
}

} // namespace battle
