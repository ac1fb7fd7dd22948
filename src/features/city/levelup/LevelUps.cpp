/*
 * Answers a gain in level with popups over the running scene. onLevelUp shows at most one notice,
 * for the skill-card guide or for the first newly opened feature, and then the congratulation.
 * m_noticeLevel keeps a feature notice due until its button is pressed, so showFunOpenView can
 * build it again after a scene change. m_beforeLv keeps the level at which a sweep began until the
 * congratulation closes or the sweep is ended.
 */
#include "features/city/levelup/LevelUps.h"

#include <fmt/format.h>

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/Guide.h"
#include "core/routes/City.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "features/city/levelup/LevelUpTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/FeatureNotice.h"
#include "tables/Table.h"
#include "widgets/MyPanel.h"

namespace city {
namespace {

using namespace tag::levelUp;

constexpr int kSkillCardGuideLevel = 10;

/// A notice that has to be followed: with its close button gone, the back key rests on it.
gui::Ref<widgets::MyPanel> addPanelWithoutClose(core::Context& context, std::string view) {
    const auto panel = context.engine.runningScene()->add<widgets::MyPanel>(std::move(view));
    panel->removeCloseButton();
    return panel;
}

} // namespace

LevelUps::LevelUps(core::Context& context, player::Player& player) : m_context(context), m_player(player) {
    m_onLevelUp = player.awards.leveledUp.connect([this](int before, int after) { onLevelUp(before, after); });
    m_onLogout = context.session.loggedOut.connect([this] {
        m_noticeLevel.reset();
        endSweep();
    });
}

void LevelUps::beginSweep() {
    m_beforeLv = m_player.member.grade;
}

void LevelUps::onLevelUp(int before, int after) {
    if (!m_player.pveInfo.isPastOpeningStages()) return;
    // Read before any popup opens, because closing an old congratulation resets m_beforeLv. In a
    // sweep begun at level 7, a step from 8 to 9 that follows one from 7 to 8 thus shows LV.7 to
    // LV.9.
    const int shownBefore = m_beforeLv.value_or(before);
    if (!m_context.guide.running()) {
        // Tests for crossing the level, with the real step and not the sweep's start: 9 to 12
        // counts, 10 to 11 does not.
        const bool reachesCardGuide = before < kSkillCardGuideLevel && after >= kSkillCardGuideLevel;
        if (reachesCardGuide && isSkillCardGuideDue && isSkillCardGuideDue()) {
            showSkillCardNotice();
        } else {
            announceFirstFeature(before, after);
        }
    }
    // A running guide holds back the notices but not this popup; a fight scene does.
    if (!m_context.session.isfightScene) showUpGradew(shownBefore, after);
}

void LevelUps::announceFirstFeature(int before, int after) {
    // A jump from 8 to 11 looks at 9, 10 and 11 and stops at the first level with a matching row,
    // so one jump gives at most one feature notice.
    for (int level = before + 1; level <= after; ++level) {
        const tables::FeatureNotice* notice = m_context.tables.leveUpHint().find(level);
        if (!notice || notice->funGrade != level) continue;
        if (notice->startsArenaGuide()) m_context.guide.starGuide(core::Guide::kArena);
        m_noticeLevel = level;
        return showFunOpenView();
    }
}

const tables::FeatureNotice* LevelUps::dueNotice() const {
    // A notice due by level goes before an unannounced function, and the two are looked up in
    // different tables.
    if (m_noticeLevel) return m_context.tables.leveUpHint().find(*m_noticeLevel);
    const std::optional<int> function = m_player.functions.unannounced;
    return function ? m_context.tables.funOpenDataInfo().find(*function) : nullptr;
}

void LevelUps::showFunOpenView() {
    const tables::FeatureNotice* notice = dueNotice();
    if (!notice) return;
    closeUpGradeView();
    m_funOpenView.remove();
    m_funOpenView = addPanelWithoutClose(m_context, "newSource/funOpenView.json");
    m_funOpenView->setTextOf(kFeatureName, fmt::format("[{}]", notice->funName));
    m_funOpenView->setTextOf(kFeatureText, notice->msg);
    m_funOpenView->setImageOf(kPicture, notice->picture());
    // funId serves as the entry code only for a notice due by level; for an unannounced function
    // the city is opened with code 0.
    const auto entry = static_cast<core::route::CityEntry>(m_noticeLevel ? notice->funId : 0);
    m_funOpenView->get(kGo)->onClick([this, entry] {
        m_funOpenView.remove();
        // Both sources are cleared before the city is opened, so dueNotice does not bring up the
        // answered notice again.
        m_noticeLevel.reset();
        m_player.functions.unannounced.reset();
        noticeFollowed();
        m_context.navigator.go(core::route::City{entry});
    });
}

void LevelUps::showUpGradew(int oldLevel, int newLevel) {
    namespace act = engine::act;
    closeUpGradeView();
    m_upGradeView = m_context.engine.runningScene()->add<widgets::Popup>("newSource/upGradeView.json");
    for (const gui::Tag tag : {kOldLevel, kOldLimit}) m_upGradeView->setTextOf(tag, fmt::format("LV.{}", oldLevel));
    for (const gui::Tag tag : {kNewLevel, kNewLimit}) m_upGradeView->setTextOf(tag, fmt::format("LV.{}", newLevel));
    m_upGradeView->get(kRays)->run(act::forever(act::rotateBy(1, 60)));
    m_upGradeView->get("title")->add<engine::Armature>("newSource/newSource/publicSource/shengjila.ExportJson")->play();
    m_upGradeView->get(kClose)->onClick([this] { closeUpGradeView(); });
    core::backTaps(*m_upGradeView, {m_upGradeView->get(kClose)});
}

void LevelUps::closeUpGradeView() {
    // With no congratulation up, the sweep must go on, so its starting level is left alone.
    if (!m_upGradeView.isRunning()) return;
    m_upGradeView.remove();
    endSweep();
}

void LevelUps::showSkillCardNotice() {
    const auto panel = addPanelWithoutClose(m_context, "newSource/skillCardNotice.json");
    panel->get(kAccept)->onClick([this, panel] {
        panel->removeFromParent();
        skillCardGuideAccepted();
    });
}

} // namespace city
