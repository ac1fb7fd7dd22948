/*
 * Draws one hero's card and animates what the battle gave it. The constructor works out where the
 * bar starts and ends, in whole percents, and the number to count up to, then turns updates on;
 * without a gain the card stays still. From then on an update takes one step through growWithin
 * or, when the grade rose, through levelUp, and both turn updates off once the final values are
 * shown.
 */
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
    // A requirement of 0 gives an empty bar instead of a division by zero. 50 of 120 gives 41.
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

    // A grade lower than before is treated like no gain at all.
    const bool gains = gain.after && gain.after->grade >= gain.before.grade;
    setTextOf("lbl_grade", fmt::format("LV:{}", gains ? gain.after->grade : gain.before.grade));
    get("lbl_expCount")->setVisible(gains);
    m_earlier = get<gui::Bar>("LoadingBar");
    m_growing = get<gui::Bar>("LoadingBar_addexp");
    m_earlier->setPercent(percentOf(tables, gain.before));
    if (!gains) return;

    m_bar = m_earlier->percent();
    m_growing->setPercent(m_bar);
    m_target = percentOf(tables, *gain.after);
    m_levelsUp = gain.after->grade > gain.before.grade;
    // After a level up the old level's requirement is added, because experience starts again from
    // 0 in the new one: from 80 of 100 to 30 in the next level, reached is 130 and the gain 50.
    const std::int64_t reached = gain.after->exp + (m_levelsUp ? requirement(tables, gain.before) : 0);
    // Taking off no more than reached keeps the gain from falling below 0.
    m_gain = reached - std::min(reached, std::max<std::int64_t>(gain.before.exp, 0));
    setUpdating(true);
}

void ExperienceCard::update(float /*dt*/) {
    m_levelsUp ? levelUp() : growWithin();
}

void ExperienceCard::growWithin() {
    if (m_isGrowing) {
        m_growing->setPercent(m_bar);
        m_isGrowing = m_growing->percent() < m_target;
        if (m_isGrowing) {
            ++m_bar;
        } else {
            m_growing->setPercent(m_target);
        }
    }
    if (m_isCounting) {
        m_counted += kCountStep;
        m_isCounting = m_counted < m_gain;
        // The text is capped at the gain, so a gain of 10 reads 4, 8, 10.
        showCount();
    }
    // The bar and the count finish at different times, and updates go on until both are done.
    setUpdating(m_isGrowing || m_isCounting);
}

void ExperienceCard::levelUp() {
    showCount();
    m_growing->setPercent(m_bar);
    // The old level fills first, and the bar starts again in the new one.
    if (!m_hasWrapped && m_bar >= kFull) {
        m_hasWrapped = true;
        m_bar = 1;
        m_earlier->setPercent(0);
        m_earlier->setVisible(false);
    }
    // A target of 0 or 1 is met in the very frame of the wrap. The bar alone decides when a level
    // up is over, so the count jumps to its end here.
    if (m_hasWrapped && m_bar >= m_target) {
        m_growing->setPercent(m_target);
        m_counted = m_gain;
        showCount();
        celebrate();
        return setUpdating(false);
    }
    ++m_bar;
    m_counted += kCountStep;
}

void ExperienceCard::showCount() {
    setTextOf("lbl_expCount", fmt::format("EXP:+{}", std::min(m_counted, m_gain)));
}

void ExperienceCard::celebrate() {
    const auto effect = widgets::createEffect(m_context, "shengJi", {.removeWhenDone = true});
    if (!effect) return;
    effect->setScale(kEffectScale);
    effect->setBlend(engine::Blend::Additive);
    addChild(effect);
}

} // namespace prebattle
