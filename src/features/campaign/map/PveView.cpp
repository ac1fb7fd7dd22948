/*
 * Shows the campaign's chapters as pages and lets the player enter a stage from them. The page
 * view calls back into `createMap`, which sets up a chapter's stage buttons and, where a hidden
 * stage is open, its portal. These fill `m_commonBuild` and `m_portals`, from which the building
 * figures and the countdowns are then drawn. A tap on a stage or a portal ends in
 * `Progress::requestStage`; `curIndex` in the shared state carries the page over to the next
 * opening.
 */
#include "features/campaign/map/PveView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BackKey.h"
#include "engine/armature/Armature.h"
#include "features/campaign/Motions.h"
#include "gui/Gui.h"
#include "widgets/MyPageView.h"

namespace campaign {
namespace {

constexpr gui::Tag kPagerHolder{3712}, kTitle{3714}, kStages{10}, kTimeLeft{1};
constexpr gui::Size kPageSize{890, 500};
constexpr float kArrowGap = 20, kArrowInset = 12, kArrowReach = 25, kArrowTime = 1;
constexpr int kLevelNeededText = 6003073;
constexpr int kLitMovement = 1, kGreyMovement = 2;
constexpr auto kBossStagePicture = "newSource/newSource/PVE/stageBoss.png";

/// Outward while it fades out, and back while it fades in, for ever.
void pulse(gui::Widget& arrow, float outward) {
    namespace act = engine::act;
    // The moves are relative, so a pulse cut off midway would leave the arrow displaced;
    // `placeArrows` sets its x just before this.
    arrow.stopAllActions();
    arrow.setOpacity(255);
    arrow.run(
        act::forever(act::sequence(act::parallel(act::moveBy(kArrowTime, {outward, 0}), act::fadeOut(kArrowTime)),
                                   act::parallel(act::moveBy(kArrowTime, {-outward, 0}), act::fadeIn(kArrowTime)))));
}

// 3725 seconds give 1, 2 and 5. The hours are not wrapped into days, so 90000 seconds give 25
// hours. Fractions of a second are cut off.
std::string timeLeftText(double secondsLeft) {
    const auto seconds = static_cast<std::int64_t>(secondsLeft);
    return fmt::format("剩余时间:{}时{}分{}秒", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

} // namespace

PveView::PveView(engine::Engine& engine, Progress& progress)
    : Popup(engine, "newSource/PveShowView.json"), m_progress(progress), m_context(progress.context) {
    get("close")->onClick([this] { closeFun(); });
    core::backTaps(*this, {get("close")});
    m_pageView =
        get(kPagerHolder)
            ->add<widgets::MyPageView>(
                m_context.guide,
                widgets::MyPageView::Options{
                    .size = kPageSize,
                    .count = chaptersReached(),
                    .childCreateFun = [this](int page) { return createMap(*m_context.tables.pveMap().find(page + 1)); },
                    .showCurPageFun = [this](int page) { showTitle(page); }});
    placeArrows();
    // Works from `m_commonBuild`, which `setUpStage` fills while maps are created, so it has to
    // come after the page view.
    showBuildings();
    // A page remembered by `enterBtn` wins over the default one.
    m_pageView->gotoPage(progress.curIndex.value_or(defaultPage()));
    showTitle(m_pageView->curPageIndex());
    showTimesLeft();
}

void PveView::entered() {
    Popup::entered();
    keep(m_context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    keep(engine().scheduler().every(1, [this] { showTimesLeft(); }));
}

// Closing the map forgets the page, so that the next opening falls back on `defaultPage`; entering
// a stage keeps it.
void PveView::closeFun() {
    m_progress.curIndex.reset();
    removeFromParent();
}

// Counts from chapter 1 and stops at the first one that is missing or starts beyond the furthest
// stage. If chapters began at 1, 11 and 21, a furthest stage of 15 would give 2. This relies on
// chapter ids without gaps.
int PveView::chaptersReached() const {
    const tables::Chapters& chapters = m_context.tables.pveMap();
    int count = 0;
    while (chapters.find(count + 1) && chapters.find(count + 1)->minPoint <= m_progress.info.maxPveId) ++count;
    return count;
}

// Pages count from 0 and chapters from 1. With chapter 3 as the last one reached, the page is 2,
// or 1 while the player's grade is too low for its first stage. In chapter 1 the `max` holds the
// result at 0.
int PveView::defaultPage() const {
    const tables::Chapter* last = m_context.tables.pveMap().find(chaptersReached());
    if (!last) return 0;
    const bool mayEnter = m_progress.player.member.grade >= m_context.tables.pveLevelInfo().at(last->minPoint).grade;
    return std::max(0, last->id - (mayEnter ? 1 : 2));
}

gui::Ref<gui::Widget> PveView::createMap(const tables::Chapter& chapter) {
    const auto map = gui::load(engine(), chapter.json);
    map->setName(fmt::format("map_{}", chapter.id));
    for (int number = 1; number <= tables::Chapters::kStagesPerChapter; ++number) setUpStage(map, chapter, number);
    const auto leadsIn = [&](const HiddenStage& hidden) { return hidden.chapterId == chapter.id && isOpen(hidden); };
    if (std::ranges::any_of(m_progress.hideStageInfo, leadsIn)) addPortal(*map->get(kStages), chapter);
    return map;
}

void PveView::setUpStage(const gui::Ref<gui::Widget>& map, const tables::Chapter& chapter, int number) {
    // Total ids run on through a chapter: with a `minPoint` of 11, number 3 is stage 13.
    const tables::Stage& stage = m_context.tables.pveLevelInfo().at(chapter.minPoint + number - 1);
    const bool isReached = stage.id <= m_progress.info.maxPveId;
    const std::string name = std::to_string(stage.id);
    const auto button = map->get<gui::Button>(name);
    if (m_context.tables.pveMap().isBossStage(stage.id)) button->setImage(kBossStagePicture);
    map->setTextOf(name, fmt::format("{}-{}", chapter.id, number));
    button->setTextOf("title", stage.name);
    button->onClick([this, id = stage.id] { enterBtn(id); });
    button->setEnabled(isReached);
    button->setGrey(!isReached);
    // One button for each building: a later stage of the same building takes it over.
    if (!stage.animation.empty()) m_commonBuild[stage.animation] = {button, &stage};
    // Only the furthest stage goes on to get the pointing finger.
    if (stage.id != m_progress.info.maxPveId) return;
    const auto finger = gui::styled(engine(), "chapter.finger");
    finger->setName("arrow1");
    finger->run(bobbing({0, 5}, 0.2f));
    button->addChild(finger);
    button->setZ(1);
}

/// Beside the map where the screen has room for them and their pulse; on the narrowest screen, inside its edges.
void PveView::placeArrows() {
    const widgets::PageControls& controls = m_pageView->controls();
    // Half a page is 445, so an arrow stands at 465 beside it or at 433 inside. On a screen 1136
    // wide, an arrow 60 wide has room up to 568 - 30 - 25 = 513 and stands beside; at 960 the room
    // is 425 and it goes inside.
    const float beside = kPageSize.width / 2 + kArrowGap;
    const float room = engine().screenSize().width / 2 - controls.rightBtn()->size().width / 2 - kArrowReach;
    const float x = room >= beside ? beside : kPageSize.width / 2 - kArrowInset;
    for (const auto& [arrow, side] : {std::pair{controls.leftBtn(), -1.f}, {controls.rightBtn(), 1.f}}) {
        arrow->setX(side * x);
        pulse(*arrow, side * kArrowReach);
    }
}

void PveView::showBuildings() {
    for (const auto& [animation, building] : m_commonBuild) {
        const auto& [button, stage] = building;
        const auto holder = button->get("eff");
        // Cleared first, so that a repeated call would not stack figures.
        holder->removeAllChildren();
        const auto figure = holder->add<engine::Armature>(stage->path());
        figure->setTag(stage->id);
        figure->play(stage->id <= m_progress.info.maxPveId ? kLitMovement : kGreyMovement);
    }
}

void PveView::addPortal(gui::Widget& stages, const tables::Chapter& chapter) {
    const auto portal = gui::styled(engine(), "chapter.portal");
    portal->setName(std::to_string(chapter.id));
    stages.addChild(portal);
    portal->setPosition(chapter.portal.x, chapter.portal.y);
    portal->get("door")->run(turning());
    portal->onClick(
        [this, hidden = tables::StageAddress{chapter.id, chapter.hideStageId}] { m_progress.requestStage(hidden); });
    // Kept by chapter so that `showTimesLeft` can find the portal and write its countdown.
    m_portals[chapter.id] = portal;
}

// Too low a grade ends in a toast naming the grade needed, with neither the page remembered nor a
// request made.
void PveView::enterBtn(int totalId) {
    const int grade = m_context.tables.pveLevelInfo().at(totalId).grade;
    if (m_progress.player.member.grade < grade) {
        return m_context.toasts.create(m_context.texts.getbyKey(kLevelNeededText) + std::to_string(grade));
    }
    m_progress.curIndex = m_pageView->curPageIndex();
    m_progress.requestStage(m_context.tables.pveMap().totalStageToChapterStage(totalId));
}

void PveView::showTitle(int page) {
    // Page 0 is chapter 1; a page without a chapter leaves the title as it was.
    if (const auto* chapter = m_context.tables.pveMap().find(page + 1)) setTextOf(kTitle, chapter->name);
}

void PveView::showTimesLeft() {
    for (const HiddenStage& hidden : m_progress.hideStageInfo) {
        const bool isReached = hidden.chapterId <= m_progress.info.maxChapter;
        // A portal exists only if the stage was open when its map was made, so `contains` has to
        // be asked before `at`.
        if (!isReached || !isOpen(hidden) || !m_portals.contains(hidden.chapterId)) continue;
        m_portals.at(hidden.chapterId)->setTextOf(kTimeLeft, timeLeftText(m_progress.secondsLeft(hidden)));
    }
}

// A stage with exactly 0 seconds left already counts as closed.
bool PveView::isOpen(const HiddenStage& hidden) const {
    return !hidden.isPass && m_progress.secondsLeft(hidden) > 0;
}

} // namespace campaign
