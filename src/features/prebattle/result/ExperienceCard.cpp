#include "features/prebattle/result/ExperienceCard.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Context.h"
#include "engine/armature/Armature.h"
#include "gui/Gui.h"
#include "tables/ExpLadder.h"
#include "tables/HeroTemplate.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"
#include "widgets/Effects.h"

namespace prebattle {
namespace {

constexpr float kFull = 100;
constexpr int kCountStep = 4;
constexpr float kEffectScale = 0.5f;

/// A level without a row counts as full.
std::int64_t requirement(const tables::Tables& tables, HeroGain::Standing standing) {
    return tables.expDataInfo().exp(standing.grade).value_or(standing.exp);
}

/// The bars show whole percents.
float percentOf(const tables::Tables& tables, HeroGain::Standing standing) {
    const auto whole = static_cast<float>(requirement(tables, standing));
    return whole > 0 ? std::floor(std::clamp(kFull * static_cast<float>(standing.exp) / whole, 0.f, kFull)) : 0;
}

} // namespace

ExperienceCard::ExperienceCard(engine::Engine& engine, core::Context& context, const HeroGain& gain)
    : Widget(engine), m_context(context) {
    const tables::Tables& tables = context.tables;
    gui::loadInto(*this, "newSource/fightresult_card.json");
    const auto icon = widgets::getLooKAwardIcon(context, {proto::award::GENERAL, gain.templateId, 0});
    widgets::add_Star_Icon(*icon, tables.getGeneralDataByKey(gain.templateId)->initstar);
    get("img_hero")->addChild(icon);

    const bool gains = gain.after && gain.after->grade >= gain.before.grade;
    setTextOf("lbl_grade", fmt::format("LV:{}", gains ? gain.after->grade : gain.before.grade));
    get("lbl_expCount")->setVisible(gains);
    m_earlier = get<gui::Bar>("LoadingBar");
    m_growing = get<gui::Bar>("LoadingBar_addexp");
    m_earlier->setPercent(percentOf(tables, gain.before));
    if (!gains) return;

    m_growing->setPercent(m_earlier->percent());
    m_target = percentOf(tables, *gain.after);
    m_levelsUp = m_mustWrap = gain.after->grade > gain.before.grade;
    const std::int64_t reached = gain.after->exp + (m_levelsUp ? requirement(tables, gain.before) : 0);
    m_gain = reached - std::min(reached, std::max<std::int64_t>(gain.before.exp, 0));
    setUpdating(true);
}

void ExperienceCard::update(float /*dt*/) {
    if (m_isGrowing) growBar();
    m_counted = std::min(m_counted + kCountStep, m_gain);
    setTextOf("lbl_expCount", fmt::format("EXP:+{}", m_counted));
    setUpdating(m_isGrowing || m_counted < m_gain);
}

void ExperienceCard::growBar() {
    if (m_mustWrap && m_growing->percent() >= kFull) {
        m_mustWrap = false;
        m_growing->setPercent(0);
        m_earlier->setVisible(false);
    }
    m_growing->setPercent(std::min(m_growing->percent() + 1, m_mustWrap ? kFull : m_target));
    m_isGrowing = m_mustWrap || m_growing->percent() < m_target;
    if (!m_isGrowing && m_levelsUp) celebrate();
}

void ExperienceCard::celebrate() {
    m_counted = m_gain;
    const auto effect = widgets::createEffect(m_context, "shengJi", {.removeWhenDone = true});
    if (!effect) return;
    effect->setScale(kEffectScale);
    effect->setBlend(engine::Blend::Additive);
    addChild(effect);
}

} // namespace prebattle
