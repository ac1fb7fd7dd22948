/*
 * Holds the backdrop and the actors placed on it, and darkens or lights them for a step. place()
 * records each actor in the roster, through which dimming and buff updates later reach the
 * generals. cardDim() and cardDimEnd() work as a pair: the dim layer's visibility tells whether
 * depths and shading need putting back. The overlay is a child of the field's parent, so
 * addOverlay() needs that parent to exist.
 */
#include "features/battle/field/Field.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "features/battle/actors/FightBoss.h"
#include "features/battle/actors/FightGeneralCard.h"
#include "features/battle/field/Signs.h"
#include "widgets/Effects.h"

namespace battle {
namespace {

namespace act = engine::act;

constexpr auto kUsualBackdrop = "newSource/newSource/fightUI/fightUI_BG_1.png";
/// Leaves enough beyond the edges of the widest screen for a shake: at 1.2 the shake's left jolt bares a strip of the
/// window's black at the right edge of a 1136-wide screen.
constexpr float kBackdropScale = 1.22f;
constexpr engine::Color kDimColor{0, 0, 0, 180};

struct Jolt {
    float seconds;
    engine::Vec2 offset;
};
// Each offset is a position for moveTo, not an increment, so the closing {0, 0} is what brings the
// scene back to rest. The times add up to 0.49 seconds before pacing.
constexpr Jolt kShake[] = {{0.02f, {9, -8}}, {0.05f, {-6, 17}}, {0.02f, {12, 11}}, {0.05f, {-14, 7}}, {0.05f, {4, -4}},
                           {0.1f, {-3, 8}},  {0.05f, {6, 5}},   {0.1f, {-7, 3}},   {0.05f, {0, 0}}};

template <class Visitor>
void forEachGeneral(const Roster& roster, Visitor visitor) {
    for (const auto& actor : roster.all()) {
        if (const auto general = actor.as<FightGeneralCard>()) visitor(*general);
    }
}

} // namespace

Field::Field(engine::Engine& engine, core::Context& context, const BattleState& state, std::string_view fightBg)
    : Node(engine), context(context), state(state) {
    setPosition(engine.screenSize().center());
    const auto backdrop = add<engine::Sprite>(fightBg.empty() ? kUsualBackdrop : fightBg);
    backdrop->setScale(kBackdropScale);

    m_blackScreen = add<engine::Layer>(kDimColor, engine.screenSize() * kBackdropScale);
    m_blackScreen->setAnchor({0.5f, 0.5f});
    m_blackScreen->setZ(depth::kDimLayer);
    m_blackScreen->setVisible(false);
}

void Field::screenResized(engine::Size before) {
    // Half the growth: going from 1136 to 1336 wide moves the field 100 to the right. Actors
    // follow as children; the overlay needs the same shift by hand.
    const engine::Vec2 shift = engine().screenSize().center() - before.center();
    setPosition(position() + shift);
    if (m_overlay) m_overlay->setPosition(m_overlay->position() + shift);
    m_blackScreen->setSize(engine().screenSize() * kBackdropScale);
}

void Field::addOverlay() {
    m_overlay = parent()->add<Signs>(state);
    m_overlay->setPosition(position());
}

Signs& Field::overlay() const {
    // Valid once addOverlay() has run.
    return *m_overlay;
}

engine::Ref<Actor> Field::place(const Unit& unit) {
    const auto actor =
        unit.isBoss ? engine::Ref<Actor>(add<FightBoss>(*this, unit)) : add<FightGeneralCard>(*this, unit);
    actor->setVisible(false);
    // The handler is looked up at each event, so a later setFrameEvents() also redirects figures
    // placed before it.
    actor->figure().onFrameEvent([this](std::string_view event) {
        if (m_onFrameEvent) m_onFrameEvent(event);
    });
    m_roster.add(actor);
    return actor;
}

engine::Ref<engine::Armature> Field::createEffect(std::string_view name, bool removeWhenDone, int movement) {
    const auto effect = widgets::createEffect(context, name, {.removeWhenDone = removeWhenDone, .movement = movement});
    if (effect) effect->setSpeed(state.nowSpeed);
    return effect;
}

void Field::cardDim(const Step& step) {
    m_blackScreen->setVisible(true);
    forEachGeneral(m_roster, [&step](FightGeneralCard& general) {
        const Unit& unit = general.data();
        const bool isTarget = std::ranges::count(step.target, unit.id, &Target::generalId) > 0;
        general.setZ(isTarget ? depth::kDimLayer : depth::kDimmed + unit.location);
        // Comes second so that an attacker who is also a target ends at 52, over the dim layer at
        // 50. In a card step attackerId names a card, so it must not light a general.
        if (!step.isCard && unit.id == step.attackerId) general.setZ(depth::kLitAttacker);
        general.setShaded(isTarget);
    });
}

void Field::cardDimEnd() {
    // Stands before the early return, so slow motion ends even when nothing was dimmed.
    engine().scheduler().setTimeScale(1);
    if (!m_blackScreen->isVisible()) return;
    m_blackScreen->setVisible(false);
    forEachGeneral(m_roster, [](FightGeneralCard& general) {
        general.setZ(depth::kGeneral + general.data().location);
        general.setShaded(false);
    });
}

void Field::shake() {
    std::vector<engine::Action> jolts;
    for (const auto& [seconds, offset] : kShake) jolts.push_back(act::moveTo(state.paced(seconds), offset));
    // Two shakes at once would both move the parent. The jolts are absolute, so one cut short
    // leaves no offset behind once the next has run.
    m_shake.stop();
    m_shake = parent()->run(act::sequence(std::move(jolts)));
}

void Field::updateBuffs() {
    forEachGeneral(m_roster, [](FightGeneralCard& general) { general.updateBuff(); });
}

} // namespace battle
