// The page of a day of the seven-day welfare, on the activities screen.
#include <fmt/format.h>

#include "core/Context.h"
#include "core/ScrollHeight.h"
#include "features/activities/Activities.h"
#include "features/activities/ActivitiesTags.h"
#include "features/activities/HuodongView.h"
#include "features/activities/launch/LaunchList.h"
#include "gui/Gui.h"
#include "widgets/Decorations.h"

namespace activities {
namespace {

using namespace tag;
using namespace proto::openServiceActivities;

// One of these pitches goes into both the height calculation and the frame builders, so the rows
// and the height they are laid out in stay in step.
constexpr float kGoalRow = 114, kShopRow = 106;
constexpr float kContentWidth = 560;
constexpr float kIconStart = 58, kGoalScale = 0.8f, kShopScale = 1;

// Keeps the order of the lines and gives an empty vector for an empty list. The shop also sizes
// its item board by the length of the result.
std::vector<tables::Award> awardsOf(const google::protobuf::RepeatedPtrField<TaskAwardInfo>& lines) {
    std::vector<tables::Award> awards;
    for (const TaskAwardInfo& line : lines) {
        awards.push_back({static_cast<tables::AwardType>(line.awardtype()), line.sbvalue(), line.value()});
    }
    return awards;
}

} // namespace

// Passing the day on makes updateNew7DayLayer() select it and rewind the list. The times are
// overwritten only once seveInfo is there; until then the earlier ones stay.
void HuodongView::updateWelfareDay(const Entry& entry) {
    Launch& launch = m_feature.launch;
    updateNew7DayLayer(entry.day);
    if (launch.seveInfo) {
        m_feature.startTime = launch.seveInfo->starttime();
        m_feature.endTime = launch.seveInfo->endtime();
        updateHuodongTime();
    }
    setOpen7DayShow(true);
}

// With a day, switches to it and rewinds the list. Without one, redraws launch.curDay and leaves
// the scroll position alone, unless m_isScrollInit was already set.
void HuodongView::updateNew7DayLayer(std::optional<int> day) {
    Launch& launch = m_feature.launch;
    relightWelfareDays();
    if (day) {
        launch.curDay = *day;
        m_isScrollInit = true;
    }
    // Reads and clears the flag in one step, so one request rewinds the list once and later
    // redraws keep their place.
    const bool isInit = std::exchange(m_isScrollInit, false);
    // Cleared before the checks below, so a day without a record or template shows an empty list
    // and not the rows of the day before.
    get<gui::ScrollView>(kSevenDayScroll)->content()->removeAllChildren();
    const OneDayInfo* record = nullptr;
    if (launch.seveDayInfo) {
        const auto found = launch.seveDayInfo->find(launch.curDay);
        if (found != launch.seveDayInfo->end()) record = &found->second;
    }
    showTemplateTabs(record);
    // sevenDayModel() counts from 1 and modeinfo from 0: with three templates, models 1 to 3 pass
    // and read entries 0 to 2, while model 4 stops here.
    if (!record || sevenDayModel() > record->modeinfo_size()) return;
    showWelfareTasks(record->modeinfo(sevenDayModel() - 1), isInit);
}

void HuodongView::relightWelfareDays() {
    const Launch& launch = m_feature.launch;
    const auto& list = m_feature.huodongList;
    // A row's tag is its place in the whole list, counted from 1. Entries of other kinds are
    // skipped but still use up a number: a welfare day at list[3] has the row tagged 4.
    for (int index = 1; index <= static_cast<int>(list.size()); ++index) {
        const Entry& entry = list[index - 1];
        if (entry.kind != Entry::kSevenDay) continue;
        if (const auto row = m_list->content()->find(gui::Tag{index})) {
            row->get(kRowDot)->setVisible(launch::checkHas7DayPrizeToGet(list, launch.seveDayInfo, entry.day));
        }
    }
}

void HuodongView::showTemplateTabs(const OneDayInfo* day) {
    // Null means no record for the day, which hides every tab. Otherwise a day with two templates
    // shows tabs 1 and 2, and one with more than kTemplates is cut to that count.
    const int shown = day ? std::min(launch::kTemplates, day->modeinfo_size()) : 0;
    get(kTemplateFocus)->setVisible(false);
    for (int number = 1; number <= launch::kTemplates; ++number) {
        const auto tab = get<gui::Button>(kFirstTemplateTab + (number - 1));
        tab->setVisible(number <= shown);
        tab->setTouchable(number <= shown);
        // Must come before modeinfo() is read, as the day has no entry for a hidden tab.
        if (number > shown) continue;
        const TaskModeConfitionInfo& mode = day->modeinfo(number - 1);
        tab->setText(mode.name());
        widgets::createRedSpot(*tab)->setVisible(launch::hasClaimable(mode));
        // The focus was hidden before the loop, so it stays hidden when the selected template is
        // not among the shown tabs.
        if (number == sevenDayModel()) {
            get(kTemplateFocus)->setVisible(true);
            get(kTemplateFocus)->setPosition(tab->position());
        }
    }
}

void HuodongView::showWelfareTasks(const TaskModeConfitionInfo& mode, bool isInit) {
    const auto scroll = get<gui::ScrollView>(kSevenDayScroll);
    const bool isShop = mode.modetype() == launch::kShopTemplate;
    const float pitch = isShop ? kShopRow : kGoalRow;
    const auto rows = launch::rowOrder(mode);
    const float height = core::getScrollViewHight(scroll->size().height, static_cast<int>(rows.size()), 1, pitch);
    // Incremented before each use, so the first row is number 1.
    int number = 0;
    for (const TaskConfitionInfo& task : rows) {
        const auto awards = awardsOf(task.awards());
        // Goods stand full size in the shop's frame; goals lie on the long board. Either board holds its icons from
        // its left end and places its children from its left middle.
        const auto frame = isShop ? createInfoItemFrame(height, ++number, pitch, scroll->content().get())
                                  : createInfoItemNewFrame(height, ++number, scroll->content().get(), pitch);
        if (isShop) setItemFrameItemBoardSize(frame.get(), static_cast<int>(awards.size()));
        const auto board = frame->get(kRewardBoard);
        addShowNewAward(awards, *board, {kIconStart, 0}, isShop ? kShopScale : kGoalScale);
        const auto button = frame->get<gui::Button>(kRewardButton);
        button->setName(std::to_string(task.id()));
        if (isShop) {
            // Only the first cost line counts as the price; goods without one show 0.
            const int price = task.needaward_size() > 0 ? task.needaward(0).value() : 0;
            // Goods with value 2 and valuecount 5 read "2/5".
            frame->setTextOf(kRewardText, fmt::format("{}/{}", task.value(), task.valuecount()));
            addPrice(*frame->get<gui::Label>(kRewardText), price);
            button->setText(task.state() == launch::kClaimed ? "已售完" : "购买");
        } else {
            frame->setTextOf(kRewardText, launch::taskTitle(task, mode.modetype()));
            button->setText(task.state() == launch::kClaimed ? "已领取" : "领取");
        }
        // The text tells only claimed from not claimed. A task that is not yet claimable has the
        // same text as a claimable one, and differs by its disabled button.
        button->setEnabled(task.state() == launch::kClaimable);
        // The id is captured by value, because the task reference ends with its pass of the loop
        // while the handler runs later.
        button->onClick([this, id = task.id()] { m_feature.launch.getSevenDayPrize(id); });
    }
    // A plain redraw skips this, so the content keeps both its size and its scroll position.
    if (isInit) {
        scroll->setContentSize({kContentWidth, height});
        scroll->scrollToTop();
    }
}

} // namespace activities
