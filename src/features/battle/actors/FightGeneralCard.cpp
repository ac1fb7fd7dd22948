/*
 * Plays a general as nested nodes that share out the motion: the general itself moves, scales and
 * turns, m_body carries the opacity and several timers, and the card inside folds at death. settle
 * stops the general's own actions, so the callbacks of a dodge, a summons and a return to the cell
 * wait on m_body. A hit runs from hartEvent through takeHit for each blow to concludeHit, which
 * dooms a general without hit points. The next movementEnded then starts die, and fold reports the
 * death through m_onDeath. leaveCell is undone by reductionMovePos.
 */
#include "features/battle/actors/FightGeneralCard.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "features/battle/actors/Bars.h"
#include "features/battle/actors/Buffs.h"
#include "features/battle/actors/IdleTalk.h"
#include "features/battle/actors/Motions.h"
#include "features/battle/field/Field.h"
#include "features/battle/field/Signs.h"
#include "tables/Table.h"
#include "widgets/Cards.h"
#include "widgets/Figures.h"

namespace battle {
namespace {

namespace act = engine::act;
using engine::Vec2;

/// From so many hit points on, a general is drawn larger.
constexpr int kGiantHP = 50'000'000;
constexpr float kGiantScale = 1.3f;
constexpr float kSpeakingScale = 1.3f;
constexpr float kEntranceSpread = 30;
constexpr Vec2 kSoulRise{20, 200};
constexpr engine::Color kShade{150, 150, 150};
/// Of a fallen general's figure, among the parts of its card.
constexpr int kFallenFigureZ = 50;
/// Of the bars and the lasting effects, over the card.
constexpr int kOverCardZ = 20;

// Heights over a general's middle, as shares of its card.
constexpr float kNumberHeight = 1.f / 3;
constexpr float kNameHeight = 0.05f;
constexpr float kRageSignHeight = 0.5f;
/// Of a parry or a rebound over a general's middle, in points.
constexpr float kBlowSignHeight = 100;

} // namespace

// A general that arrives without hit points is doomed from the start and dies when its first
// movement ends.
FightGeneralCard::FightGeneralCard(engine::Engine& engine, Field& field, const Unit& unit)
    : Actor(engine, unit), m_field(field), m_body(add<engine::Node>()), m_isDoomed(unit.currHP <= 0) {
    core::Context& context = field.context;
    // A general acts through its figure, so one this build lacks is played by the common soldier.
    const widgets::CardFace face{.pic = widgets::hasFigure(context, unit.pic) ? unit.pic : widgets::kCommonSoldier,
                                 .starType = unit.initstar,
                                 .quality = context.tables.getGeneralUpQuarityDataInfoColorId(unit.soldiersGrade),
                                 .bossLV = unit.bossLV};
    const auto card = widgets::creatCardMov(context, face, true);
    m_cardSprite = card;
    m_role = card->get<engine::Armature>(widgets::kFigure);
    m_role->onMovementEnd([this](auto, auto) { movementEnded(); });
    m_role->play(widgets::GENERAL_ANIMATION_WAIT);

    m_body->setCascadeOpacity(true);
    // The larger size sits on m_body because settle and the other movements set the general's own
    // scale back to 1.
    m_body->setScale(unit.maxHP >= kGiantHP ? kGiantScale : 1);
    m_body->addChild(card);
    m_bars = m_body->add<Bars>(field, unit);
    m_bars->setZ(kOverCardZ);
    // Lasting effects draw over the bars.
    m_buffs = m_body->add<Buffs>(field, m_role, above(kNameHeight));
    m_buffs->setZ(kOverCardZ);

    setPosition(home());
    setScaleX(facing());
    // Adding the cell gives each general of a camp its own depth, with higher cells drawn over
    // lower ones.
    setZ(depth::kGeneral + unit.location);
    addIdleTalk();
}

void FightGeneralCard::addIdleTalk() {
    const int generalId = data().generalId;
    // The smallest int has no positive counterpart, so std::abs below would overflow on it. Other
    // negative ids share the talk of their positive ones.
    if (generalId == std::numeric_limits<int>::min()) return;
    if (const auto* talk = m_field.context.tables.battleTalk().find(std::abs(generalId))) {
        // Beside the card, not in it, so that the bars over the card hide none of the words.
        m_body->add<IdleTalk>(this, *talk);
    }
}

const Bars& FightGeneralCard::bars() const {
    return *m_bars;
}

const Buffs& FightGeneralCard::buffs() const {
    return *m_buffs;
}

Vec2 FightGeneralCard::above(float share) const {
    // Measured from the home cell, not the current position, so signs stay put while the general
    // moves. For a card 150 high on a body scaled to 1.3, a share of 1/3 gives 65 points.
    return home() + Vec2{0, share * m_cardSprite->size().height * m_body->scale().y};
}

Vec2 FightGeneralCard::speechPoint() const {
    return position() + Vec2{80 * sign(data().camp), 0};
}

Vec2 FightGeneralCard::spot(Spot spot) const {
    const bool isBeam = spot == Spot::BeamFrom || spot == Spot::BeamAt;
    return position() - Vec2{0, isBeam ? 5.f : 0.f};
}

void FightGeneralCard::setSpeaking(bool speaking) {
    // settle resets the scale, so the size of the moment is kept and put back; otherwise the
    // change would start with a jump.
    const Vec2 before = scale();
    settle();
    setScale(before.x, before.y);
    const float size = speaking ? kSpeakingScale : 1;
    run(act::scaleTo(0.2f, size * facing(), size));
}

void FightGeneralCard::setShaded(bool shaded) {
    for (const auto& part : m_cardSprite->children()) part->setTint(shaded ? kShade : engine::kWhite);
}

// Coming and going

void FightGeneralCard::playEntrance(Done done) {
    const BattleState& state = m_field.state;
    const int cell = data().location;
    // Points away from the middle of the formation. Column 0 and row 2 with a sign of 1 give {1,
    // -1}, a start 30 points off on both axes; column 1 and row 1 give no offset.
    const Vec2 outward{static_cast<float>(1 - columnOf(cell)) * sign(data().camp), static_cast<float>(1 - rowOf(cell))};
    setVisible(true);
    setPosition(home() + outward * kEntranceSpread);
    setScale(1.5f * facing(), 1.5f);
    m_body->setOpacity(0);
    const float drop = state.paced(0.03f);
    // Generals land one after another, as the wait grows with the cell: 0.7 seconds for cell 7,
    // before pacing. The sequence runs on the general itself, so a call to settle before its end
    // would drop `done`.
    run(act::sequence(act::after(state.paced(0.1f * static_cast<float>(cell)), [this] { fadeIn(0.3f); }),
                      act::scaleTo(state.paced(0.3f), 1.6f * facing(), 1.6f),
                      act::parallel(act::moveTo(drop, home()), act::scaleTo(drop, facing(), 1)),
                      act::call([this] { land(); }), act::call(std::move(done))));
}

void FightGeneralCard::land() {
    if (const auto smoke = m_field.createEffect("chuchangyan")) {
        smoke->setPosition(home());
        smoke->setBlend(engine::Blend::Additive);
        m_field.addChild(smoke, depth::kSmoke);
    }
}

void FightGeneralCard::runSummonAction(Done done) {
    setVisible(true);
    m_body->setOpacity(0);
    m_bars->showBars(false);
    fadeTo(1, 255);
    // Waits as long as the fade above, so the bars return when the general is fully visible.
    m_body->run(act::after(m_field.state.paced(1), [this, done = std::move(done)] {
        m_bars->showBars(true);
        done();
    }));
}

void FightGeneralCard::fadeOut(float seconds) {
    m_bars->showBars(false);
    fadeTo(seconds, 0);
}

void FightGeneralCard::fadeIn(float seconds) {
    m_bars->showBars(true);
    // Zero seconds shows the general at once, which takeHit uses to cut short a fade that is still
    // running.
    m_body->setOpacity(seconds > 0 ? 0 : 255);
    fadeTo(seconds, 255);
}

void FightGeneralCard::fadeTo(float seconds, int opacity) {
    // Two fades at once would pull the opacity both ways. Only the fade is stopped, because other
    // actions on m_body carry callbacks.
    m_fade.stop();
    m_fade = m_body->run(act::fadeTo(m_field.state.paced(seconds), opacity));
}

// Attacking

void FightGeneralCard::beginAtk(bool isSkill, std::optional<int> morale) {
    // One that is attacking already goes on with the movement it plays.
    if (m_nowState != State::Attack) {
        play(State::Attack, isSkill ? widgets::GENERAL_ANIMATION_MAG : widgets::GENERAL_ANIMATION_ACT);
    }
    // The rage changes even when the movement was not started again.
    if (morale) m_bars->updateMP(*morale);
}

void FightGeneralCard::play(State state, int movement) {
    // Whatever an attack did to the card's size, it leaves the attack at its own.
    if (m_nowState == State::Attack && state != State::Attack) run(act::scaleTo(0.2f, facing(), 1));
    m_nowState = state;
    m_role->setSpeed(state == State::Wait ? 1 : m_field.state.nowSpeed);
    m_role->play(movement);
}

void FightGeneralCard::movementEnded() {
    if (m_nowState != State::Wait) play(State::Wait, widgets::GENERAL_ANIMATION_WAIT);
    // Checked after a waiting movement too, so a doomed general dies even if no hurt movement
    // played. Clearing the mark first keeps later movement ends from starting the death again.
    if (std::exchange(m_isDoomed, false)) die();
}

void FightGeneralCard::rest(int figureZ) {
    // Sets the state without play(), which would start a scaling action when an attack is cut off.
    m_nowState = State::Wait;
    m_role->setSpeed(m_field.state.nowSpeed);
    m_role->play(widgets::GENERAL_ANIMATION_WAIT);
    m_role->setZ(figureZ);
}

void FightGeneralCard::settle() {
    stopAllActions();
    setScale(facing(), 1);
    setRotation(0);
    setSkew({});
    // One that has left its cell is stopped where it is; its way home is up to reductionMovePos.
    if (!m_isAway) setPosition(home());
}

void FightGeneralCard::leaveCell() {
    // Before m_isAway is set, so that the general starts out from its home position.
    settle();
    m_isAway = true;
    setZ(depth::kMover);
}

void FightGeneralCard::reductionMovePos(Done done) {
    // An attack away from the cell is allowed to finish: this looks again every 0.05 seconds and
    // calls `done` only once the general is back.
    if (m_isAway && m_nowState == State::Attack) {
        m_body->run(act::after(0.05f, [this, done = std::move(done)] { reductionMovePos(done); }));
        return;
    }
    if (std::exchange(m_isAway, false)) {
        settle();
        setZ(depth::kGeneral + data().location);
        // A fallen general stays faded, or its folded card would show again over the grave.
        if (!m_bDie) fadeIn(0.1f);
    }
    done();
}

// Being hit

void FightGeneralCard::hartEvent(const Target& result, const Blow& blow, Done done) {
    // Someone already without hit points gains none here, so the step is over at once. One that
    // has not died yet is doomed again; one in its grave does not die twice.
    if (m_HP <= 0 && (result.soldier <= 0 || !result.changesHP())) {
        m_isDoomed = !m_bDie;
        return done();
    }
    // Past the check above, a fallen general is one that gets hit points back. For one that has
    // not died this does nothing.
    theResurrection([] {});
    // Must come before updateMP, since the rage sign compares the new rage with the bar's. From
    // 100 to 50 it shows a fall; after the update both would be 50 and no sign would appear.
    showSigns(result);
    if (result.MP) m_bars->updateMP(*result.MP);
    m_buffs->updateBuffList(result.buff);

    if (result.has(Behaviour::Miss)) {
        const auto dodge = motion::dodge(m_field.state, home(), data().camp);
        settle();
        run(dodge);
        // Timed on m_body, because a settle during the dodge stops the general's own actions and
        // would lose the callback.
        m_body->run(act::after(static_cast<float>(dodge.duration()), std::move(done)));
    } else if (result.changesHP()) {
        // One who lives on is done at once, while its numbers still rise; one who falls, at its death.
        const bool isFalling = result.soldier <= 0;
        motion::dealHits(
            *m_body, m_field.state, blow, [this, result, blow](int index) { takeHit(result, blow, index); },
            [this, done = isFalling ? std::move(done) : Done([] {})] { concludeHit(done); });
        // `done` was moved away only for one who falls. A survivor's blows got an empty callback,
        // so this is its single report.
        if (!isFalling) done();
    } else {
        done();
    }
}

void FightGeneralCard::showSigns(const Target& result) {
    Signs& overlay = m_field.overlay();
    if (result.has(Behaviour::Morale) && result.MP && *result.MP != m_bars->mp()) {
        overlay.popUp(*result.MP < m_bars->mp() ? signs::kRageFalls : signs::kRageRises, above(kRageSignHeight));
    }
    if (result.has(Behaviour::Miss)) {
        overlay.popUp(signs::kMiss, above(kNumberHeight), true);
        return;
    }
    if (result.has(Behaviour::Crit)) m_field.shake();
    const Vec2 blowSign = home() + Vec2{0, kBlowSignHeight};
    if (result.has(Behaviour::Parry)) overlay.popUp(signs::kParry, blowSign);
    if (result.has(Behaviour::Rebound) && result.upSoldier != 0) overlay.popUp(signs::kRebound, blowSign);
}

void FightGeneralCard::takeHit(const Target& result, const Blow& blow, int index) {
    fadeIn(0);
    // Holds death back while blows are still landing, even if a movement ends between them;
    // concludeHit decides after the last.
    m_isDoomed = false;
    // Each blow carries the final hit points. From 20000 to 15000 in three blows, the first moves
    // the bar all the way, and the others go from 15000 to 15000, which moveHP ignores.
    m_bars->moveHP(std::exchange(m_HP, result.soldier), result.soldier);
    if (auto number = HitNumber::of(result, blow); number.change != 0) {
        number.markBeside = sign(data().camp);
        m_field.overlay().showNumber(number, above(kNumberHeight), index);
    }
    // A single blow lets a hurt movement that runs already go on; each blow of several starts it again.
    if (result.upSoldier > 0 && (blow.hits() > 1 || m_nowState != State::Hurt)) hurt(blow.isCard);
    if (blow.hits() > 1) m_field.shake();
}

void FightGeneralCard::hurt(bool byCard) {
    play(State::Hurt, widgets::GENERAL_ANIMATION_HURT);
    // After the change of state, so that the shake stops what leaving an attack set going.
    settle();
    m_role->run(motion::smart(m_field.state));
    m_buffs->hurtSheep();
    if (!byCard) {
        run(motion::flinch(m_field.state, home()));
        return;
    }
    const auto toss = motion::toss(m_field.context.random.chance(0.5), home(), facing());
    run(toss.body);
    const auto shadow = m_field.add<engine::Sprite>("newSource/newSource/fightUI/fightUI_generalBG.png");
    shadow->setPosition(home());
    shadow->setOpacity(125);
    // The shadow belongs to the field, so settling the general does not stop it, and it has to
    // remove itself.
    shadow->run(act::sequence(toss.shadow, act::removeSelf()));
}

void FightGeneralCard::concludeHit(Done done) {
    // A step may name a general twice; only its last result waits for its death.
    if (const Done earlier = std::exchange(m_onDeath, {})) earlier();
    // Only marks the general: the death begins when the current movement ends, and m_onDeath keeps
    // the callback until fold.
    m_isDoomed = m_HP <= 0;
    if (!m_isDoomed) return done();
    m_onDeath = std::move(done);
}

void FightGeneralCard::updateBuff() {
    // The rounds of a fallen general's buffs stand still.
    if (!m_bDie) m_buffs->updateBuff();
}

// Death and revival

void FightGeneralCard::die() {
    m_bDie = true;
    rest(kFallenFigureZ);
    m_buffs->dropSheep();
    m_bars->setAlive(false);
    // Kept so that a revival within this delay can stop the fold before it begins.
    m_dying = m_body->run(act::after(m_field.state.paced(0.5f), [this] { fold(); }));
}

void FightGeneralCard::fold() {
    const BattleState& state = m_field.state;
    fadeOut(0.6f);
    m_cardSprite->run(
        act::parallel(act::scaleTo(state.paced(0.2f), 0, 1.2f), act::moveTo(state.paced(0.3f), kSoulRise)));
    // Hangs on the general and not on m_body, whose fade would hide it.
    m_graveEffect = m_field.createEffect("grave", false);
    if (m_graveEffect) m_graveEffect->setScaleX(sign(data().camp));
    addChild(m_graveEffect);
    if (const Done done = std::exchange(m_onDeath, {})) done();
}

void FightGeneralCard::theResurrection(Done done) {
    if (!std::exchange(m_bDie, false)) return done();
    const BattleState& state = m_field.state;
    m_dying.stop();
    // With the fold stopped, nothing else would report a death that is still awaited, and the step
    // would hang.
    if (const Done reportDeath = std::exchange(m_onDeath, {})) reportDeath();
    m_graveEffect.remove();
    rest(0);
    // The figure may still be hidden from a sheep that was dropped at death.
    m_role->setVisible(true);
    m_bars->setAlive(true);
    m_cardSprite->stopAllActions();
    // Reverses the fold: the card returns to full size and to its own origin while the body fades
    // in.
    m_cardSprite->run(
        act::sequence(act::after(state.paced(0.1f), [this] { fadeIn(0.6f); }),
                      act::parallel(act::scaleTo(state.paced(0.2f), 1), act::moveTo(state.paced(0.3f), {})),
                      act::call(std::move(done))));
}

} // namespace battle
