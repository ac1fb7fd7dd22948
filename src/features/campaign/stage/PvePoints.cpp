/*
 * Builds the stage screen and runs its controls: it binds the buttons, prepares the screen on
 * entering and sends the player's requests to the server. One value, m_step, says where the
 * current move stands; setStep stores it, and showControls works out from it and the progress
 * which buttons show and take taps. flushAll refreshes the screen after the progress has changed.
 * The walk, cards and talks that carry the step along are in PvePointsCards.cpp.
 */
#include "features/campaign/stage/PvePoints.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/BackKey.h"
#include "core/routes/Campaign.h"
#include "core/routes/City.h"
#include "engine/Actions.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "features/campaign/stage/EventCard.h"
#include "features/campaign/stage/Prompts.h"
#include "features/campaign/stage/StageTags.h"
#include "features/campaign/sweep/Sweeps.h"
#include "features/city/levelup/LevelUps.h"
#include "features/prebattle/Prebattle.h"
#include "gui/Gui.h"
#include "protocol/transcode.pb.h"
#include "tables/Backdrop.h"
#include "tables/MusicConfig.h"
#include "widgets/Figures.h"
#include "widgets/UpView.h"

namespace campaign {
namespace {

namespace act = engine::act;
using tables::Chapters;

// Hiding wins over `touchable`, so a control that is put away takes no taps whatever the caller
// passes.
void offer(gui::Widget& control, bool shown, bool touchable = true) {
    control.setVisible(shown);
    control.setTouchable(shown && touchable);
}

} // namespace

// The base class loads the layout first, because the side panels look up their widgets in it while
// they are being built.
PvePoints::PvePoints(engine::Engine& engine, Progress& progress, Neighbours neighbours)
    : Root(engine, "newSource/PVEPoints.json"),
      m_progress(progress),
      m_context(progress.context),
      m_neighbours(neighbours),
      m_drops(*this, progress),
      m_starBoard(*this, progress),
      m_strip(*this, progress),
      m_mainUI(add<widgets::UpView>(progress.context, progress.player)) {
    // The hint in flushAll needs both flags. On the furthest stage it is allowed but not yet due,
    // so one left over from an earlier stage is dropped.
    if (progress.isFurthest()) {
        progress.curprogressBool = true;
        progress.nextPve = false;
    }
    m_mainUI->removeProfile();
    setImageOf(tag::kBackdrop, progress.backdrop().bg);
    setImageOf(tag::kSecondBackdrop, progress.backdrop().bg2);
    showCurPointEff(*get("ambience"), progress.backdrop());
    get(tag::kNameFrame)->setVisible(!progress.stage().name.empty());
    setTextOf(tag::kName, progress.stage().name);
    // The boss's portrait, wings and caption only with a boss to show.
    const bool hasBoss = !progress.bossPic.empty();
    if (hasBoss) setImageOf("bossPic", widgets::figurePicturePath(m_context, progress.bossPic));
    for (const char* part : {"bossPic", "bossWingLeft", "bossWingRight", "bossCaption"}) get(part)->setVisible(hasBoss);
    bindButtons();
}

void PvePoints::bindButtons() {
    get(tag::kAdvance)->onTap([this] { advanceEvent(); });
    get(tag::kBack)->onClick([this] { blackEvent(); });
    get(tag::kNextStage)->onClick([this] { blackEvent(); });
    get(tag::kSweep)->onClick([this] { m_neighbours.sweeps.raidsEvent(); });
    get(tag::kSkip)->onClick([this] { m_progress.ask<proto::pve::CTSSkip>(proto::code::PVE_SKIP); });
    get(tag::kBoss)->onTap([this] { atkBossEvent(m_progress); });
    core::backTaps(*this, {get(tag::kBack)});
}

void PvePoints::entered() {
    Root::entered();
    keep(m_context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    // Whatever the server refused, the way on is open again.
    keep(m_context.alerts.requestRefused.connect([this](int) { get(tag::kAdvance)->setTouchable(true); }));
    // Losses alone are shown; a gain passes silently. The handler is in place before the pending
    // award is applied below, so a loss among that award's lines would be noticed.
    keep(m_progress.player.awards.lineApplied.connect([this](const player::AwardLine& line) {
        if (line.type == proto::award::ATTACK_TOKEN && line.value < 0) showStaminaSpent(line.value);
    }));
    m_context.sound.playBgMusic(m_context.tables.musicEffecConfig().mainSenceMusic);
    // Before the refresh, whose hint depends on the level that the award brings.
    m_neighbours.prebattle.applyPendingAward();
    flushAll();
    // Over the refresh's chapter-clear panel.
    m_neighbours.levelUps.showFunOpenView();
    // Taken and cleared whichever branch follows, so the win counts for this entry alone. A
    // waiting card comes first, then the guide, and a talk starts when neither claims the screen.
    const bool hasPassed = std::exchange(m_progress.isPassStage, false);
    if (m_progress.curPve) {
        showCard();
    } else if (!m_context.guide.isFindWidget) {
        m_context.guide.screenReady();
    } else if (hasPassed && std::exchange(m_progress.isover, false)) {
        // Only a win that this entry answers: one already answered on a stage screen has cleared the flag.
        showGuideTalk(tables::TalkMoment::AfterWinning);
    } else {
        showGuideTalk(tables::TalkMoment::OnEntering);
    }
    m_drops.setOpen(true);
}

// Closing a card's popup is what normally applies its award; leaving the screen before that hands
// the job over here.
void PvePoints::exited() {
    m_progress.applyEventAwardSoon();
    Root::exited();
}

void PvePoints::flushAll() {
    showControls();
    showBossButton();
    m_starBoard.refresh();
    // Past the last stage there is no row, which leaves mayGoOn false.
    const tables::Stage* next = m_context.tables.getLevelDataByLevel(m_progress.info.pveID + 1);
    const bool mayGoOn = next && m_progress.player.member.grade >= next->grade;
    // nextPve is cleared only once the other conditions hold, so a hint held back by the player's
    // grade stays due for a later refresh. This must follow showControls, which would otherwise
    // reset the sweep button at the start of its flight.
    if (mayGoOn && m_progress.curprogressBool && std::exchange(m_progress.nextPve, false)) {
        showNextPage(*this, m_progress);
    }
}

void PvePoints::setStep(Step step) {
    m_step = step;
    showControls();
}

// While a card opens, the way on and the way out are visible but dead. During the reveal the way
// out is gone, yet Skip may already show. Walking hides all four buttons.
void PvePoints::showControls() {
    const bool isWalking = m_step == Step::Walking;
    const bool hasCard = m_step == Step::Revealing || m_step == Step::CardWaits;
    const bool isLive = m_step != Step::Opening;
    // What a walk put away stays away while a detour is offered, until the next card.
    const bool isAside = isWalking || m_step == Step::Offering;
    offer(*get(tag::kAdvance), !isWalking && !hasCard, isLive);
    offer(*get(tag::kSweep), !isWalking && !hasCard && maySweep(), isLive);
    offer(*get(tag::kBack), !isWalking && m_step != Step::Revealing, isLive);
    offer(*get(tag::kSkip), hasCard && maySkip());
    get(tag::kExtras)->setVisible(!isAside);
    m_mainUI->setVisible(!isAside);
    m_drops.setTouchable(!isAside);
}

void PvePoints::showBossButton() {
    offer(*get(tag::kBoss), m_progress.isLeftBehind() && m_context.tables.pveMap().isBossStage(m_progress.info.pveID));
    setTextOf("bosslab", fmt::format("剩余次数:{}", m_progress.bossCount));
}

/// While a detour is offered the stage's own pass flag decides; otherwise the furthest stage does. Never on the
/// hidden stage.
bool PvePoints::maySweep() const {
    const bool isOffering =
        (m_step == Step::Idle || m_step == Step::Offering) && m_progress.curPve && m_progress.curPve->isDetour();
    if (isOffering) return m_progress.info.isPass && !m_progress.isHidden();
    return m_progress.isLeftBehind();
}

// A boss has to be fought, and so does a monster met with curChapter at 0 or the first stage's
// fight at progress 1 while that stage is the furthest. Without m_card the answer is no, so the
// card must be set before the controls are refreshed.
bool PvePoints::maySkip() const {
    const player::PveInfo& info = m_progress.info;
    const bool isFirstFight = m_progress.isFurthest() && info.pveID == Chapters::kFirstStage && info.progress == 1;
    const bool isCommon = m_card && m_card->card().isMonster() && m_card->card().type != proto::pve::BOSSWAR;
    return isCommon && info.curChapter != 0 && !isFirstFight;
}

void PvePoints::advanceEvent() {
    engine().input().blockTouches(1);
    // A hidden stage expires when its time drops below zero; at exactly 0 seconds exploring is
    // still allowed.
    const auto hasExpired = [this](const HiddenStage& hidden) {
        return hidden.chapterId == m_progress.info.curChapter && m_progress.secondsLeft(hidden) < 0;
    };
    if (m_progress.isHidden() && std::ranges::any_of(m_progress.hideStageInfo, hasExpired)) {
        return m_context.toasts.create("隐藏关已过期");
    }
    if (m_progress.isHidden() && m_progress.info.isPass) return m_context.toasts.create("隐藏关已通关");
    m_progress.ask<proto::pve::CTSExplore>(proto::code::PVE_EXPLORE);
}

void PvePoints::blackEvent() {
    using core::route::CityEntry;
    const int firstGrade = m_context.tables.pveLevelInfo().at(Chapters::kFirstStage).grade;
    const bool hasMap =
        m_progress.info.maxPveId >= Chapters::kFirstStage && m_progress.player.member.grade >= firstGrade;
    // An entry chosen beforehand wins once and is then forgotten. Without one the city opens the
    // chapter map, provided the first stage has been reached and the player's grade suffices for
    // it, or else nothing.
    core::route::City city;
    city.needOpenUiId =
        std::exchange(m_progress.cityEntryOnLeaving, {}).value_or(hasMap ? CityEntry::ChapterMap : CityEntry::None);
    city.throughLoadingScene = std::exchange(m_progress.caches.needClearCacheAfterBattle, false);
    m_context.navigator.go(city);
}

// The value comes in negative and is shown as it is. The text fades in for 0.5 s, waits 0.2 s,
// then rises 30 twice, fading out on the second rise, and the layer removes itself after 1.1 s.
void PvePoints::showStaminaSpent(std::int64_t value) {
    constexpr gui::Tag kFlyer{168}, kAmount{169};
    constexpr gui::Vec2 kOffset{-100, -20}, kRise{0, 30};
    const auto layer = gui::loadInto(*this, "newSource/tilijiansao.json");
    layer->setPosition(toLocal(m_mainUI->get(widgets::UpView::kStamina)->toWorld() + kOffset));
    layer->setTextOf(kAmount, value);
    layer->get(kFlyer)->run(act::sequence(act::fadeIn(0.5f), act::delay(0.2f), act::moveBy(0.2f, kRise),
                                          act::parallel(act::fadeOut(0.2f), act::moveBy(0.2f, kRise)),
                                          act::call([layer] { layer->removeFromParent(); })));
}

} // namespace campaign
