/*
 * Shows an energy value on a row of pips by giving each pip a tier and rebuilding only those whose
 * tier has changed. The stored tier is the record of what a pip shows, so repeating a value
 * restarts no animation. Changed pips that are a tier ahead of the rest are stamped on from first
 * to last, and other changes appear at once.
 */
#include "features/battle/hud/EnergyRow.h"

#include <fmt/format.h>

#include "engine/Actions.h"
#include "engine/particles/Particles.h"
#include "gui/Gui.h"
#include "tables/AnimationPaths.h"

namespace battle {
namespace {

namespace act = engine::act;

constexpr int kTiers = 5;
constexpr float kBeat = 0.1f;

/// A lit pip is its tier's glow alone, a little below the socket's middle.
engine::Ref<engine::Node> light(gui::Widget& socket, int tier) {
    const auto glow = socket.add<engine::Particles>(tables::particlePath(fmt::format("ef_E{}", tier)));
    glow->setScale(0.6f);
    glow->setY(-3);
    return glow;
}

} // namespace

EnergyRow::EnergyRow(const gui::Widget& bar, int firstTag, Camp camp) : m_camp(camp) {
    for (Pip& pip : m_pips) pip.socket = bar.get(gui::Tag{firstTag++});
}

void EnergyRow::show(int energy) {
    energy = std::clamp(energy, 0, kTiers * kPips);
    int index = 0;
    for (Pip& pip : m_pips) {
        const bool isAhead = index < energy % kPips;
        const float delay = kBeat * static_cast<float>(index++);
        // Energy 23 puts the first three pips on tier 3 and the other seven on tier 2; at 20 all
        // are on tier 2 and none is ahead.
        const int tier = energy / kPips + (isAhead ? 1 : 0);
        if (std::exchange(pip.tier, tier) == tier) continue;

        pip.socket->removeAllChildren();
        if (tier == 0) continue;
        const auto glow = light(*pip.socket, tier);
        if (isAhead) stamp(*pip.socket, *glow, delay);
    }
}

void EnergyRow::stamp(gui::Widget& socket, engine::Node& glow, float delay) const {
    // The glow stays hidden until the flash has landed, one beat after its delay.
    glow.setVisible(false);
    glow.run(act::sequence(act::delay(delay + kBeat), act::show()));

    const auto flash = socket.add<gui::Image>("newSource/newSource/fightUI/anniu_yinzhang.png");
    flash->setPosition(-100 * sign(m_camp), 80);
    flash->setScale(4);
    flash->setVisible(false);
    flash->run(act::sequence(act::delay(delay), act::show(),
                             act::parallel(act::moveTo(kBeat, {}), act::scaleTo(kBeat, 1)), act::removeSelf()));
}

} // namespace battle
