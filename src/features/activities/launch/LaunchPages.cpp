/*
 * Draws the launch pages of the activities screen: the welfare's controls, the top-up rows, the
 * battle-power rows and the ranking page. The two claim pages give drawRows a callback that fills
 * one row and its button; the button is enabled only while the row is due and not yet received,
 * and a click notes the scroll offset before it passes the claim to the feature. The ranking page
 * has no claim buttons and shows the activity's period in local dates.
 */
#include <fmt/format.h>

#include <chrono>

#include "core/Context.h"
#include "core/ScrollHeight.h"
#include "features/activities/Activities.h"
#include "features/activities/ActivitiesTags.h"
#include "features/activities/HuodongView.h"
#include "features/activities/launch/LaunchEntries.h"
#include "gui/Gui.h"
#include "platform/WallClock.h"
#include "player/Player.h"
#include "widgets/AwardIcons.h"
#include "widgets/Colors.h"

namespace activities {
namespace {

using namespace tag;

constexpr float kPageViewHeight = 440;
constexpr float kPageWidth = 560;
constexpr float kRankingHeight = 380, kRankingExtra = 120;
constexpr float kConditionStep = 30;
constexpr float kConditionsX = -50;
constexpr float kHeadMargin = 16;
constexpr float kNewAwardStep = 77, kNewAwardShift = 8;
constexpr int kModels = 4;
constexpr int kDays = 7;
constexpr std::string_view kQualities[]{"白色", "绿色", "蓝色", "紫色", "橙色", "金色", "红色"};

/// The local calendar date of a time in milliseconds.
std::chrono::year_month_day localDate(const core::Context& context, std::int64_t sinceEpoch) {
    using namespace std::chrono;
    const sys_time<seconds> time{seconds{sinceEpoch / 1000}};
    // The offset is added before rounding down to days, so that the date turns at local midnight:
    // 20:00 UTC with an offset of eight hours already gives the next day.
    return year_month_day{floor<days>(time + context.platform.clock.utcOffset(context.platform.clock.now()))};
}

std::string slashed(const std::chrono::year_month_day& date) {
    return fmt::format("{}/{:02}/{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

} // namespace

// Relies on the tags of the tabs, and those of the day buttons, being consecutive: the control for
// number n is the first tag plus n - 1. The tabs start hidden and deaf to touch, and the layer
// ends up closed.
void HuodongView::bindSevenDayControls() {
    get(kSevenDayLayer)->setVisible(false);
    for (int model = 1; model <= kModels; ++model) {
        const auto tab = get(kFirstTemplateTab + (model - 1));
        tab->setName(std::to_string(model));
        tab->setVisible(false);
        tab->setTouchable(false);
        tab->onClick([this, model] { clickBtnIn7Day(model); });
    }
    for (int day = 1; day <= kDays; ++day) {
        const auto button = get(kFirstDayButton + (day - 1));
        button->setName(std::to_string(day));
        button->onClick([this, day] { clickDayIn7Day(day); });
    }
    get<gui::ScrollView>(kSevenDayScroll)->setSize(get(kSevenDayScroll)->size().width, 290);
    setOpen7DayShow(false);
}

// Switches between the welfare layer and the common page. Both directions must go through here,
// since exactly one of the two scroll areas may take touches at a time.
void HuodongView::setOpen7DayShow(bool isShow) {
    get(kSevenDayLayer)->setVisible(isShow);
    m_titleBoard->setVisible(isShow);
    get(kSevenDayScroll)->setTouchable(isShow);
    m_page->setTouchable(!isShow);
    // The day is chosen in the list, where each day is an entry of its own.
    for (int day = 1; day <= kDays; ++day) {
        const auto button = get(kFirstDayButton + (day - 1));
        button->setVisible(false);
        button->setTouchable(false);
    }
    get(kDayFocus)->setVisible(false);
}

void HuodongView::clickBtnIn7Day(int model) {
    // The template and the scroll flag are set before updateCurInfo is called, so that it already
    // finds the new choice.
    m_7DayCurModel = model;
    m_isScrollInit = true;
    updateCurInfo();
    const auto focus = get(kTemplateFocus);
    focus->setPosition(get(kFirstTemplateTab + (model - 1))->position());
}

void HuodongView::clickDayIn7Day(int day) {
    m_7DayCurDay = day;
    m_isScrollInit = true;
    get(kDayFocus)->setPosition(get(kFirstDayButton + (day - 1))->position());
    // Called last, after the day, the flag and the focus mark have all changed.
    updateCurInfo();
}

gui::Ref<gui::Widget> HuodongView::createInfoItemNewFrame(float contentHeight, int row, gui::Widget* parent,
                                                          float pitch) {
    return addRewardRow("newSource/huodongWelfareRow.json", contentHeight, row, pitch, parent);
}

void HuodongView::addShowNewAward(const std::vector<tables::Award>& awards, gui::Widget& parent, gui::Vec2 start,
                                  float scale) {
    // Icons stand 77 apart, beginning 8 left of the start: from 100 they come to 92, 169 and 246.
    float x = start.x - kNewAwardShift;
    for (const tables::Award& award : awards) {
        if (const auto icon = widgets::getTipsIconCard(m_feature.context, award, true, false, scale)) {
            icon->setPosition(x, start.y);
            parent.addChild(icon);
        }
        // Advances even when no icon could be made, which leaves a gap and keeps the later icons
        // in their places.
        x += kNewAwardStep;
    }
}

void HuodongView::setItemFrameItemBoardSize(gui::Widget* row, int icons, float height) {
    const auto board = row ? row->find(kRewardBoard) : gui::Ref<gui::Widget>{};
    // A missing row, or a layout without the board, is passed over.
    if (!board) return;
    // The width grows with the icons: three of them give 40 + 240 = 280.
    board->setSize(40 + 80 * static_cast<float>(icons), height);
}

void HuodongView::updateTotlePayPrize(const Entry& entry) {
    const std::int64_t paid = m_feature.player.member.amountGold;
    drawRows(entry, kPageViewHeight, 0, [&](const Reward& row, gui::Widget& frame, gui::Button& button) {
        setItemFrameItemBoardSize(&frame, static_cast<int>(row.awards.size()));
        showPaidAmount(frame, row.needPay, paid);
        button.setName(std::to_string(row.needPay));
        // Widened to 64 bits before the multiplication, so that a large amount cannot overflow.
        // The limit agrees with the red dot's: a row of 30 is due from 300 on.
        const bool isDue = !row.isGet && paid >= static_cast<std::int64_t>(row.needPay) * 10;
        button.setText(row.isGet ? "已领取" : isDue ? "可领取" : "领取");
        // The amount is captured by value, because the click comes long after this row's drawing
        // has ended.
        button.onClick([this, needPay = row.needPay] {
            m_rememberedOffset = m_page->offset();
            m_feature.getTotalPayPrize(needPay);
        });
        button.setEnabled(isDue);
    });
}

void HuodongView::updateBPPrize(const Entry& entry) {
    int number = 0;
    drawRows(entry, kPageViewHeight, 0, [&](const Reward& row, gui::Widget& frame, gui::Button& button) {
        ++number;
        // From the row's bottom middle, the lines centred on its height.
        const float lines = static_cast<float>(row.conditions.size());
        // For a row 100 high with three lines, y starts at 50 + 30 = 80 and goes on to 50 and 20;
        // a single line stands at 50.
        float y = frame.size().height / 2 + (lines - 1) * kConditionStep / 2;
        for (const Reward::Condition& condition : row.conditions) {
            const std::string_view kind = condition.type == 1 ? "英雄" : condition.type == 2 ? "手牌" : "";
            const auto line = gui::styled(m_feature.context.engine, "text.body").as<gui::Label>();
            line->setText(fmt::format("{}个{}达到", condition.count, kind));
            line->setAnchor({0, 0.5f});
            line->setPosition(kConditionsX, y);
            frame.addChild(line);
            // The quality comes from the server and indexes the table, so it is checked first: 5
            // reads the fifth name, while 0 or 8 leaves the line without a quality word.
            if (condition.quality >= 1 && condition.quality <= static_cast<int>(std::size(kQualities))) {
                const auto quality = gui::styled(m_feature.context.engine, "text.light").as<gui::Label>();
                quality->setText(std::string(kQualities[condition.quality - 1]));
                quality->setColor(widgets::getColorForStar(condition.quality));
                quality->setAnchor({0, 0.5f});
                // The coloured word follows directly on the line, whose width is known only once
                // its text is set.
                quality->setPosition(kConditionsX + line->size().width, y);
                frame.addChild(quality);
            }
            y -= kConditionStep;
        }
        frame.setTextOf(kRewardText, "");
        button.setName(std::to_string(number));
        button.setText(row.isGet ? "已领取" : "领取");
        // Captures a copy of the whole row, since the claim needs both its condition type and its
        // id.
        button.onClick([this, row] {
            m_rememberedOffset = m_page->offset();
            m_feature.clickGetBpPrize(row);
        });
        // The same test as the red dot's, so the dot and an enabled button agree for a listed row.
        button.setEnabled(!row.isGet && launch::checkBpEnough(m_feature.player, row.conditions));
    });
}

// The title and layout come from the caller, so one method serves different rankings. The period
// is read from the feature's startTime and endTime, which must be set, in milliseconds, before the
// call.
void HuodongView::updateRankingPrize(std::string_view title, std::string_view layout) {
    const auto head = gui::loadInto(*m_board, "newSource/hodongRankHead.json");
    head->setTextOf(kRankTitle, std::string(title));
    head->setPosition(0, m_board->size().height / 2 - kHeadMargin);
    m_page->setSize(m_page->size().width, kRankingHeight);
    // The content is 500 high in a view of 380, so the page can be scrolled by 120.
    const float height = kRankingHeight + kRankingExtra;
    const auto page = gui::loadInto(*m_page->content(), layout);
    const core::Context& context = m_feature.context;
    const auto start = localDate(context, m_feature.startTime), end = localDate(context, m_feature.endTime);
    page->setTextOf(kRankPeriod, "活动时间:" + slashed(start) + "至" + slashed(end));
    page->setTextOf(kRankEnd, fmt::format("{}年{}月{}日24时", static_cast<int>(end.year()),
                                          static_cast<unsigned>(end.month()), static_cast<unsigned>(end.day())));
    // A layout lower than the content is raised by the difference: one 460 high stands at 40.
    page->setPosition(0, height - page->size().height);
    m_page->setContentSize({kPageWidth, height});
    // Comes after the content size is set, because the top depends on that height.
    m_page->scrollToTop();
}

} // namespace activities
