/*
 * Turns one step of an attack into armatures and sounds on the field. What to show comes from the
 * presentation, and whom to show it on from the step's targets. Frame events of the shown effects,
 * or the arrival of a projectile, go to the handler given at construction. A method that returns
 * false has shown nothing that will send such events, so the caller must not wait for them.
 */
#include "features/battle/effects/AttackEffects.h"

#include "core/Context.h"
#include "features/battle/effects/FightArrow.h"
#include "features/battle/field/Field.h"
#include "features/battle/field/Signs.h"

namespace battle {
namespace {

using engine::Vec2;
using Place = tables::SkillPresentation::Place;

// On an actor.
constexpr int kBeginEffectZ = 10;
constexpr int kHurtEffectZ = 99;

// The middle of the right camp's formation; a negated x gives the left camp's.
constexpr Vec2 kFormationMiddle{250, 50};
constexpr Vec2 kBossMiddle{360, 0};
// For effects that are children of an actor. The left camp's cards are mirrored themselves, so
// there the two mirrorings cancel out.
constexpr float kMirrored = -1;

Vec2 vectorOf(tables::Point point) {
    return {point.x, point.y};
}

// A miss, a buff and a rebound that carries no positive amount leave the target without a hurt
// effect. Sounds are chosen separately.
bool showsHurtEffect(const Target& target) {
    const bool isEmptyRebound = target.has(Behaviour::Rebound) && target.upSoldier <= 0;
    return !target.has(Behaviour::Miss) && !target.has(Behaviour::Buff) && !isEmptyRebound;
}

} // namespace

AttackEffects::AttackEffects(Field& field, const Step& step, const tables::SkillPresentation& presentation,
                             engine::Armature::FrameHandler onEvent)
    : m_field(field), m_step(step), m_presentation(presentation), m_onEvent(std::move(onEvent)) {}

engine::Ref<Actor> AttackEffects::actor(UnitId id) const {
    return m_field.roster().getGeneralCardByID(id);
}

// Keeps the order of the step's targets and leaves out the bystanders, so the result can be empty
// although the step has targets.
std::vector<engine::Ref<Actor>> AttackEffects::struck() const {
    std::vector<engine::Ref<Actor>> actors;
    for (const Target& target : m_step.target) {
        if (!target.isBystander()) actors.push_back(actor(target.generalId));
    }
    return actors;
}

// Returns null when the armature cannot be made, which callers must check before use.
engine::Ref<engine::Armature> AttackEffects::create(const tables::EffectCue& cue, float mirror) {
    const auto effect = m_field.createEffect(cue.name, true, cue.index);
    if (!effect) return effect;
    // A scale in the cue replaces the mirroring as well: 0.8 gives 0.8 by 0.8 whatever the mirror,
    // while no scale gives the mirror by 1.
    effect->setScale(cue.scale.value_or(mirror), cue.scale.value_or(1));
    if (cue.additive) effect->setBlend(engine::Blend::Additive);
    return effect;
}

bool AttackEffects::createBeginEffect() {
    const tables::EffectCue& cue = m_presentation.beginEffect;
    if (cue.name.empty()) return false;
    // It sounds even when its armature is missing.
    m_field.context.sound.playSoundEffect(cue.music);
    const auto effect = create(cue, kMirrored);
    if (!effect) return false;
    effect->setPosition(vectorOf(cue.offset));
    effect->onFrameEvent(m_onEvent);
    actor(m_step.attackerId)->addChild(effect, kBeginEffectZ);
    return true;
}

bool AttackEffects::createAtkEffect() {
    if (m_presentation.atkEffect.name.empty()) return false;
    m_field.context.sound.playSoundEffect(m_presentation.atkEffect.music);
    // The left camp's sign is 1, so its attack is centred at x 250 and the right camp's at -250.
    const Vec2 opposite{kFormationMiddle.x * sign(m_step.camp), kFormationMiddle.y};
    switch (m_presentation.atkEffectType) {
        case Place::Screen: return addAtkEffect(m_field, {0, opposite.y}, 1);
        case Place::OpposingSide: return addAtkEffect(m_field, opposite, 1);
        case Place::OwnSide: return addAtkEffect(m_field, {-opposite.x, opposite.y}, 1);
        case Place::EachTarget: {
            bool isShown = false;
            // On the boss at its body, as its hurt effects are: the figure's origin lies far in front of it.
            for (const auto& target : struck()) isShown |= addAtkEffect(*target, target->hurtPoint({}), kMirrored);
            return isShown;
        }
        case Place::Attacker: {
            const auto attacker = actor(m_step.attackerId);
            return attacker && addAtkEffect(*attacker, {}, kMirrored);
        }
        case Place::TargetRow:
        // The line is found from the first listed target, so the step must have at least one.
        case Place::TargetColumn: return addAtkEffectAlong(*actor(m_step.target.front().generalId));
        case Place::None: break;
    }
    return false;
}

// Places one effect over a whole row or column of the enemy. A row keeps the cell's height, raised
// by 20, and takes the formation's middle x; a column keeps the cell's x and takes the middle
// height. A boss has no such lines and gets a fixed place.
bool AttackEffects::addAtkEffectAlong(const Actor& first) {
    const float side = sign(m_step.camp);
    // The cell is always looked up for the right camp, because the side's sign is applied to x
    // afterwards. Looking it up for the target's own camp would turn the left camp's cells over
    // twice.
    const Vec2 cell = getCardPos(Camp::Right, first.data().location);
    const Vec2 line = m_presentation.atkEffectType == Place::TargetRow ? Vec2{kFormationMiddle.x * side, cell.y + 20}
                                                                       : Vec2{cell.x * side, kFormationMiddle.y};
    return addAtkEffect(m_field, first.data().isBoss ? kBossMiddle : line, side);
}

bool AttackEffects::addAtkEffect(engine::Node& parent, Vec2 position, float mirror) {
    const tables::EffectCue& cue = m_presentation.atkEffect;
    const auto effect = create(cue, mirror);
    if (!effect) return false;
    // An effect along a row must still point away from the attacker, so the mirroring that the
    // cue's scale replaced is put back: 0.8 becomes -0.8 for the right camp.
    if (cue.scale && m_presentation.atkEffectType == Place::TargetRow) effect->setScaleX(*cue.scale * mirror);
    effect->setPosition(position + Vec2{cue.offset.x * sign(m_step.camp), cue.offset.y});
    effect->onFrameEvent(m_onEvent);
    parent.addChild(effect, depth::kEffect);
    return true;
}

bool AttackEffects::createArrow() {
    const auto targets = struck();
    if (targets.empty() || m_presentation.arrowEffect.empty()) return false;
    // It sounds with the first target's projectile, and not when the first target is not shot at.
    if (!m_step.target.front().isBystander()) m_field.context.sound.playSoundEffect(m_presentation.arrwoMusic);
    // All projectiles share this parent, so removing it ends the whole volley at once.
    const auto volley = m_field.overlay().add<engine::Node>();
    const auto arrowHitTarget = [volley, onEvent = m_onEvent] {
        // The projectiles of a volley fly equally long, so several can arrive in the same frame.
        // The first takes the volley away, and the others stop here instead of calling up the hurt
        // effects again.
        if (!volley.isRunning()) return;
        volley->removeFromParent();
        onEvent("createHurtEffect");
    };
    for (const auto& target : targets) {
        const FightArrow::Flight flight{.pic = m_presentation.arrowEffect,
                                        .pos = actor(m_step.attackerId)->spot(Actor::Spot::ShotFrom),
                                        .targetPos = target->spot(Actor::Spot::ShotAt),
                                        .camp = m_step.camp,
                                        .isStraight = m_presentation.fliesStraight()};
        volley->add<FightArrow>(m_field.state, flight, arrowHitTarget);
    }
    return true;
}

bool AttackEffects::createLightningEffect() {
    const Vec2 from = actor(m_step.attackerId)->spot(Actor::Spot::BeamFrom);
    bool isShown = false;
    for (const auto& target : struck()) {
        const auto beam = m_field.createEffect(m_presentation.arrowEffect);
        // Each beam uses the same armature, so when one cannot be made the rest are not tried.
        if (!beam) break;
        const Vec2 to = target->spot(Actor::Spot::BeamAt);
        // The beam starts at its left edge's middle, so stretching and turning keep that end on
        // the attacker. Over a distance of 300, a beam 200 wide is stretched by 1.5.
        beam->setAnchor({0, 0.5f});
        beam->setPosition(from);
        beam->setScaleX((to - from).length() / beam->size().width);
        beam->setRotation(headingOf(from, to));
        beam->setBlend(engine::Blend::Additive);
        // Only the first beam reports its events; otherwise the attack would be carried on once
        // for each target.
        if (!std::exchange(isShown, true)) beam->onFrameEvent(m_onEvent);
        m_field.addChild(beam, depth::kEffect);
    }
    return isShown;
}

bool AttackEffects::createHurtEffect() {
    const tables::EffectCue& cue = m_presentation.hurtEffect;
    if (cue.name.empty()) return false;
    // Sounds come before the targets are filtered, so a step in which everyone dodges is still
    // heard although it returns false.
    createHurtMusic();
    bool isShown = false;
    for (const Target& target : m_step.target) {
        if (!showsHurtEffect(target)) continue;
        const auto effect = create(cue, 1);
        if (!effect) break;
        const auto victim = actor(target.generalId);
        effect->setPosition(victim->hurtPoint(vectorOf(cue.offset)));
        if (!std::exchange(isShown, true)) effect->onFrameEvent(m_onEvent);
        victim->addChild(effect, kHurtEffectZ);
    }
    return isShown;
}

// Each sound plays at most once, however many targets share its cause. The tests are independent:
// one target with a miss and another with a critical hit give all three sounds.
void AttackEffects::createHurtMusic() {
    const auto any = [this](auto matches) {
        return std::ranges::any_of(
            m_step.target, [&](const Target& target) { return std::ranges::any_of(target.behavtype, matches); });
    };
    core::SoundManager& sound = m_field.context.sound;
    if (any([](Behaviour code) { return code != Behaviour::Miss; })) {
        sound.playSoundEffect(m_presentation.hurtEffect.music);
    }
    if (any([](Behaviour code) { return code == Behaviour::Miss; })) {
        sound.playSoundEffect("soundEffect/soundEffect_wav/MISS.wav");
    }
    if (any([](Behaviour code) { return code == Behaviour::Crit; })) {
        sound.playSoundEffect("soundEffect/soundEffect_wav/baoji.wav");
    }
}

void AttackEffects::createShowEffect(Actor& actor, bool isSummon, Done onShow) {
    const tables::EffectCue& cue = m_presentation.hurtEffect;
    const auto effect = m_field.createEffect(cue.name, true, cue.index);
    // Without an armature no frame event would ever come, so the general is shown at once rather
    // than never.
    if (!effect) return onShow();
    // Unlike a hurt, the calling up is silent.
    effect->setScaleX(kMirrored);
    // A summoning effect lies on the field at the actor's own position and ignores the cue's
    // offset. A revival is a child of the actor, so its offset counts from there.
    effect->setPosition(isSummon ? actor.position() : vectorOf(cue.offset));
    if (isSummon) effect->setBlend(engine::Blend::Additive);
    effect->onFrameEvent([onShow = std::move(onShow)](std::string_view event) {
        if (event == "showCard") onShow();
    });
    (isSummon ? static_cast<engine::Node&>(m_field) : actor).addChild(effect, depth::kEffect);
}

} // namespace battle
