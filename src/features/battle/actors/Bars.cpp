/*
 * Shows hit points and rage as two bars that slide to each new value, and lights flames at full
 * rage. Both bars go through slide; a rage slide ends in showRage, which sets the flames by the
 * current rage and life. setAlive calls showRage directly.
 */
#include "features/battle/actors/Bars.h"

#include <cmath>

#include "engine/Actions.h"
#include "features/battle/field/Field.h"
#include "gui/Layout.h"

namespace battle {
namespace {

constexpr int kFullRage = 100;

} // namespace

Bars::Bars(engine::Engine& engine, Field& field, const Unit& unit)
    : Node(engine), m_field(field), m_maxHP(unit.maxHP), m_bars(gui::loadInto(*this, "newSource/fightBars.json")) {
    m_bars->get<gui::Bar>(kHPBar)->setProgress(unit.currHP, unit.maxHP);
    updateMP(unit.initMP);
}

// Bends the share along a stretch of the tangent, with constants that bring the ends close to 0
// and 100. Shares of 0, 0.5 and 1 give about 0.2, 38.2 and 99.9.
float Bars::curve(double share) {
    return static_cast<float>((std::tan(1.5 * std::clamp(share, 0.0, 1.0) - 0.5) + 0.55) / 2.11 * 100);
}

void Bars::moveHP(int from, int to) {
    if (from != to) slide(kHPBar, curve(from / m_maxHP), curve(to / m_maxHP));
}

void Bars::updateMP(int value) {
    if (value == m_MP) return;
    const auto percent = [](int rage) { return static_cast<float>(std::clamp(rage, 0, kFullRage)); };
    slide(kMPBar, percent(std::exchange(m_MP, value)), percent(value), [this] { showRage(); });
}

void Bars::setAlive(bool alive) {
    m_isAlive = alive;
    showRage();
}

void Bars::slide(gui::Tag tag, float from, float to, Done then) {
    namespace act = engine::act;
    const auto bar = m_bars->get(tag);
    // A newer slide replaces the one under way. The dropped callback is not missed, since showRage
    // reads m_MP, which already holds the newest rage.
    bar->stopAllActions();
    bar->run(act::sequence(act::percentFromTo(m_field.state.paced(0.5f), from, to), act::call(std::move(then))));
}

void Bars::showRage() {
    if (!m_isAlive || m_MP < kFullRage) return m_MPparticle.remove();
    if (m_MPparticle) return;
    if (const auto flames = m_field.createEffect("rageLV3", false)) {
        flames->setSpeed(1);
        flames->setBlend(engine::Blend::Additive);
        parent()->addChild(flames, -1); // behind the figure
        m_MPparticle = flames;
    }
}

} // namespace battle
