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
constexpr float kDotsBelow = 20;
constexpr float kArrowInset = 12;
constexpr int kLevelNeededText = 6003073;
constexpr int kLitMovement = 1, kGreyMovement = 2;
constexpr auto kBossStagePicture = "newSource/newSource/PVE/stageBoss.png";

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
    m_pageView->setLittlePointPos(kDotsBelow);
    // The narrowest screen has no room for the arrows beside the map.
    m_pageView->controls().leftBtn()->setX(kArrowInset - kPageSize.width / 2);
    m_pageView->controls().rightBtn()->setX(kPageSize.width / 2 - kArrowInset);
    m_pageView->gotoPage(progress.curIndex.value_or(defaultPage()));
    showTitle(m_pageView->curPageIndex());
    showTimesLeft();
}

void PveView::entered() {
    Popup::entered();
    keep(m_context.guide.addGate([this](bool open) { setTouchGateOpen(open); }));
    keep(engine().scheduler().every(1, [this] { showTimesLeft(); }));
}

void PveView::closeFun() {
    m_progress.curIndex.reset();
    removeFromParent();
}

int PveView::chaptersReached() const {
    const tables::Chapters& chapters = m_context.tables.pveMap();
    int count = 0;
    while (chapters.find(count + 1) && chapters.find(count + 1)->minPoint <= m_progress.info.maxPveId) ++count;
    return count;
}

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
    if (!stage.animation.empty()) {
        const auto building = button->get("eff")->add<engine::Armature>(stage.path());
        building->setTag(stage.id);
        building->play(isReached ? kLitMovement : kGreyMovement);
    }
    if (stage.id != m_progress.info.maxPveId) return;
    const auto finger = gui::styled(engine(), "chapter.finger");
    finger->setName("arrow1");
    finger->run(bobbing({0, 5}, 0.2f));
    button->addChild(finger);
    button->setZ(1);
}

void PveView::addPortal(gui::Widget& stages, const tables::Chapter& chapter) {
    const auto portal = gui::styled(engine(), "chapter.portal");
    stages.addChild(portal);
    portal->setPosition(chapter.portal.x, chapter.portal.y);
    portal->get("door")->run(turning());
    portal->onClick(
        [this, hidden = tables::StageAddress{chapter.id, chapter.hideStageId}] { m_progress.requestStage(hidden); });
    m_portals[chapter.id] = portal;
}

void PveView::enterBtn(int totalId) {
    const int grade = m_context.tables.pveLevelInfo().at(totalId).grade;
    if (m_progress.player.member.grade < grade) {
        return m_context.toasts.create(m_context.texts.getbyKey(kLevelNeededText) + std::to_string(grade));
    }
    m_progress.curIndex = m_pageView->curPageIndex();
    m_progress.requestStage(m_context.tables.pveMap().totalStageToChapterStage(totalId));
}

void PveView::showTitle(int page) {
    if (const auto* chapter = m_context.tables.pveMap().find(page + 1)) setTextOf(kTitle, chapter->name);
}

void PveView::showTimesLeft() {
    for (const HiddenStage& hidden : m_progress.hideStageInfo) {
        if (!isOpen(hidden) || !m_portals.contains(hidden.chapterId)) continue;
        m_portals.at(hidden.chapterId)->setTextOf(kTimeLeft, timeLeftText(m_progress.secondsLeft(hidden)));
    }
}

bool PveView::isOpen(const HiddenStage& hidden) const {
    return !hidden.isPass && m_progress.secondsLeft(hidden) > 0;
}

} // namespace campaign
