/*
 * Keeps the rounds left and the pictures of each lasting effect by buff type, and swaps the figure
 * for a sheep while that buff lasts. New sets come in through updateBuffList and passing rounds
 * through updateBuff; both end in removeEnded. Names have a map of their own and hang on the
 * field's overlay, so a name can outlast its buff.
 */
#include "features/battle/actors/Buffs.h"

#include "core/Context.h"
#include "engine/particles/Particles.h"
#include "features/battle/field/Field.h"
#include "features/battle/field/Signs.h"
#include "tables/AnimationPaths.h"
#include "tables/BuffVisual.h"

namespace battle {
namespace {

enum SheepMovement { kAppear, kIdle, kGraze, kHurt };
constexpr float kSheepScale = 0.42f;
/// Between the names of buffs that begin together, which would hide each other at one point.
constexpr engine::Vec2 kNameStep{0, 32};

} // namespace

Buffs::Buffs(engine::Engine& engine, Field& field, engine::Ref<engine::Node> figure, engine::Vec2 namePoint)
    : Node(engine), m_field(field), m_figure(std::move(figure)), m_namePoint(namePoint) {}

// A buff listed without rounds begins and ends at once: a sheep turns back in a puff of smoke.
void Buffs::updateBuffList(const std::vector<Buff>& buffs) {
    // Zero marks a buff as missing until the list names it. With A at 2 rounds, B at 1 and a list
    // of just A with 3, A ends at 3 while B stays at 0 and is removed.
    for (auto& [type, entry] : m_buffList) entry.round = 0;
    int begun = 0;
    for (const auto& [type, round] : buffs) {
        // Each new buff with rounds left takes the next line, so the second name stands 32 points
        // above the first. A buff that already runs only gets its new round count.
        if (!has(type)) m_buffList[type] = begin(type, round > 0 ? begun++ : 0);
        m_buffList[type].round = round;
    }
    removeEnded(true);
}

void Buffs::updateBuff() {
    for (auto& [type, entry] : m_buffList) --entry.round;
    removeEnded(false);
}

Buffs::Entry Buffs::begin(int buffType, int line) {
    if (buffType == tables::buff::kSheep) becomeSheep();
    const tables::BuffVisual* visual = m_field.context.tables.getBuffDataByKey(buffType);
    // A type without visuals still gets an entry, so has() and the round count work for it.
    if (!visual) return {};

    Entry entry{.visuals = add<engine::Node>()};
    entry.visuals->setPosition(visual->position.x, visual->position.y);
    if (!visual->res.empty()) {
        const auto armature = entry.visuals->add<engine::Armature>(visual->armaturePath());
        if (visual->additive) armature->setBlend(engine::Blend::Additive);
        armature->play();
    }
    if (!visual->Proarticle.empty()) entry.visuals->add<engine::Particles>(visual->particlePath());
    if (!visual->icon.empty()) buffName(buffType, visual->iconPath(), line);
    return entry;
}

void Buffs::buffName(int buffType, const std::string& image, int line) {
    engine::Ref<engine::Node>& name = m_buffIconList[buffType];
    if (!name.isRunning()) name = m_field.overlay().popUp(image, m_namePoint + kNameStep * static_cast<float>(line));
}

void Buffs::removeEnded(bool withNames) {
    for (auto& [type, entry] : m_buffList) {
        if (entry.round > 0) continue;
        entry.visuals.remove();
        if (withNames) m_buffIconList[type].remove();
        if (type == tables::buff::kSheep) turnBack();
    }
    // Erased after the loop, because erasing inside it would invalidate the iterator it walks
    // with.
    std::erase_if(m_buffList, [](const auto& buff) { return buff.second.round <= 0; });
}

void Buffs::becomeSheep() {
    m_figure->setVisible(false);
    // In the general's place, under its bars.
    m_sheep = parent()->add<engine::Armature>(tables::rolePath("bianyang"));
    m_sheep->setScale(kSheepScale);
    // Runs after the appearance and after a hurt as well, so the sheep always goes on to graze,
    // two times in three, or to idle.
    m_sheep->onMovementEnd([sheep = m_sheep, &random = m_field.context.random](auto, auto) {
        sheep->play(random.chance(2.0 / 3) ? kGraze : kIdle);
    });
    m_sheep->play(kAppear);
}

void Buffs::hurtSheep() {
    if (m_sheep) m_sheep->play(kHurt);
}

void Buffs::turnBack() {
    // After dropSheep there is nothing to turn back, and the figure stays hidden until the general
    // revives.
    if (!m_sheep) return;
    addChild(m_field.createEffect("shenlika-bianhuirenxing"));
    m_sheep.remove();
    m_figure->setVisible(true);
}

} // namespace battle
