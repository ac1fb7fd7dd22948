/*
 * Draws the activities window: the list of entries and the page of the selected one.
 * `updateListScroll` builds the rows from `huodongList` and clears the selection; a click then
 * goes through `showHuodong`, which keeps the row's place in `m_listFocus` and has
 * `updateInfoScroll` clear the shared widgets and draw the page for the entry's kind. Claims and
 * purchases go out through `Activities`. `updateCurInfo` redraws the selected page and keeps the
 * VIP page number and the remembered scroll offset, which `showHuodong` resets.
 */
#include "features/activities/HuodongView.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/ScrollHeight.h"
#include "engine/Actions.h"
#include "engine/particles/Particles.h"
#include "features/activities/Activities.h"
#include "features/activities/ActivitiesTags.h"
#include "features/activities/SignInAward.h"
#include "features/activities/launch/LaunchEntries.h"
#include "features/activities/launch/LaunchList.h"
#include "gui/Gui.h"
#include "platform/WallClock.h"
#include "player/Player.h"
#include "tables/HeroTemplate.h"
#include "tables/SignInMonth.h"
#include "widgets/AwardIcons.h"

namespace activities {
namespace {

using namespace tag;

constexpr float kListWidth = 195;
constexpr float kRowHeight = 106;
constexpr float kIconStep = 85;
constexpr float kIconScale = 0.8f;
constexpr float kPageHeight = 440;
constexpr float kSignInHeight = 285;
/// A page under a banner reaches up to the banner; the growth fund's rows leave room for its head.
/// The recharge gifts and the limited stages under their banners; the store and the fund below their heads.
constexpr float kBannerPageHeight = 320;
constexpr float kBannerRise = 56;
constexpr float kHeadedPageWidth = 560, kHeadedPageHeight = 312;
constexpr gui::Size kPaidAmountArea{240, 50};
constexpr int kSignInHero = 600018;
// These ids, and `kVipGiftActivity` below, are the ones `kKinds` in DailyList.cpp maps to the
// entry kinds, so the two places must agree.
constexpr int kRechargeActivity = 1, kStoreActivity = 2, kLimitedStageActivity = 6, kGrowthFundActivity = 9;
constexpr int kFundVip = 2;
constexpr int kVipGiftActivity = 8;
constexpr float kVipPageWidth = 580, kVipPageHeight = 485, kVipContentHeight = 460, kVipIconStep = 80;
constexpr float kPriceIcon = 30, kPriceGap = 8;
constexpr int kDaysARow = 5;
constexpr float kCellStep = 110, kCellRow = 116, kCellScale = 0.7f, kFirstCellDrop = 110;
constexpr int kDayText = 6002015, kDoubleText = 4000695;
constexpr auto kRowLayout = "newSource/huodongRow.json";
constexpr auto kRewardLayout = "newSource/huodongRewardRow.json";
constexpr auto kGlow = "newSource/particle/jinDuTiaoMan_4.plist";

/// The motes of the day to sign are lost on a golden award, so a light behind the award and a frame about the cell
/// pulse as well.
void showSignLight(gui::Widget& cell) {
    namespace act = engine::act;
    // Halo and frame share the beat, so both repeat after two beats and pulse together.
    constexpr float kBeat = 0.6f;
    const auto halo = cell.get("halo");
    halo->setVisible(true);
    halo->run(act::forever(act::sequence(act::parallel(act::scaleTo(kBeat, 1.1f), act::fadeTo(kBeat, 255)),
                                         act::parallel(act::scaleTo(kBeat, 0.9f), act::fadeTo(kBeat, 160)))));
    const auto frame = cell.get("frame");
    frame->setVisible(true);
    frame->run(act::forever(act::sequence(act::fadeTo(kBeat, 255), act::fadeTo(kBeat, 110))));
}

std::string dateOf(const core::Context& context, std::int64_t sinceEpoch) {
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds{sinceEpoch}};
    // The offset is added before the time is cut to a day, so the local day is printed: at +8
    // hours, 20:00 UTC on 1 March is 04:00 on 2 March and gives the 2nd.
    const auto local = time + context.platform.clock.utcOffset(context.platform.clock.now());
    const year_month_day day{floor<days>(local)};
    return fmt::format("{}/{:02}/{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

std::string periodOf(const core::Context& context, std::int64_t start, std::int64_t end) {
    return "活动时间:" + dateOf(context, start) + "至" + dateOf(context, end);
}

} // namespace

HuodongView::HuodongView(engine::Engine& engine, Activities& feature)
    : Popup(engine, "newSource/huodongView.json"),
      m_feature(feature),
      m_list(get<gui::ScrollView>(kList)),
      m_page(get<gui::ScrollView>(kPage)),
      m_board(get(kBoard)),
      m_titleBoard(get(kTitleBoard)) {
    if (feature.isNormal) setTextOf(kTitle, "活动列表");
    get(kPeriod)->setVisible(false);
    get(kSevenDayLayer)->setVisible(false);
    // The pages that use the title board show it themselves, and `clearInfoBg` hides it again
    // before the next page.
    m_titleBoard->setVisible(false);
    bindSevenDayControls();
    get(kExit)->onClick([this] { exit(); });
    core::backTaps(*this, {get(kExit)});
    // A day's award closes as soon as a finger comes down anywhere but on the page.
    layout()->onTouch([this](gui::Phase phase, const gui::Sender&) {
        if (phase == gui::Phase::PushDown) removeAwardInfo();
    });
}

void HuodongView::exit() {
    removeFromParent();
}

void HuodongView::exited() {
    Popup::exited();
    // The member is emptied before the callback runs, so a second `exited` does not call it again.
    if (m_onExit) std::exchange(m_onExit, {})();
}

void HuodongView::updateListScroll() {
    // The old rows go first, because the new ones take the same tags from 1, by which
    // `showHuodong` finds them.
    m_list->content()->removeAllChildren();
    const auto& list = m_feature.huodongList;
    const float height = core::getScrollViewHight(m_list->size().height, static_cast<int>(list.size()), 1, kRowPitch);
    for (int index = 1; index <= static_cast<int>(list.size()); ++index) {
        const Entry& entry = list[index - 1];
        const auto row = gui::loadInto(*m_list->content(), kRowLayout);
        row->setTag(index);
        // Places are counted down from the content's top: the row's lower edge lies `index`
        // pitches below it, raised by 10, and half the row's height leads on to its middle.
        row->setPosition(kListWidth / 2, height - kRowPitch * static_cast<float>(index) + 10 + row->size().height / 2);
        row->setTextOf(kRowName, entry.name);
        row->get<gui::Image>("state")->setImage(fmt::format("newSource/newSource/huodong/state_{}.png", entry.state));
        row->get(kRowDot)->setVisible(hasRedDot(entry));
        // The handler keeps the place and not the entry, which is looked up in the list as it
        // stands at the click.
        row->onClick([this, index] { showHuodong(index); });
    }
    if (list.empty()) {
        m_list->content()->add<gui::Label>("没活动啦")->setPosition(kListWidth / 2, height / 2);
    }
    m_list->setContentSize({kListWidth, height});
    m_list->scrollToTop();
    // The new rows carry no focus. With -1 `showHuodong` accepts the place that was selected
    // before, which it would otherwise ignore, and `updateCurInfo` draws nothing until a row is
    // chosen.
    m_listFocus = -1;
}

bool HuodongView::hasRedDot(const Entry& entry) const {
    const auto& player = m_feature.player;
    switch (entry.kind) {
        case Entry::kSevenDay:
            return launch::checkHas7DayPrizeToGet(m_feature.huodongList, m_feature.launch.seveDayInfo, entry.day);
        case Entry::kLaunchRecharge:
            return std::ranges::any_of(entry.rows, [&](const Reward& row) {
                // The player's total is in tenths, as in `isDue`: 299 gives 29 and does not reach
                // a row of 30.
                return !row.isGet && row.needPay <= player.member.amountGold / 10;
            });
        case Entry::kBattlePower:
            return std::ranges::any_of(entry.rows, [&](const Reward& row) {
                return !row.isGet && launch::checkBpEnough(player, row.conditions);
            });
        // Kinds that `isDue` does not know, such as the sign-in, the store or the life spring, get
        // no dot.
        default: return hasPrizeToGet(entry, player.member.grade);
    }
}

// Null while nothing is selected or when the list has become shorter than the selected place.
// Places count from 1, hence the minus one. The pointer leads into `huodongList` and must not be
// kept across a change of it.
const Entry* HuodongView::selected() const {
    const auto& list = m_feature.huodongList;
    return m_listFocus >= 1 && m_listFocus <= static_cast<int>(list.size()) ? &list[m_listFocus - 1] : nullptr;
}

void HuodongView::showHuodong(int index) {
    // A click on the selected row is ignored, so it does not throw away the page's scroll position
    // or the VIP gift shown.
    if (index == m_listFocus || index < 1 || index > static_cast<int>(m_feature.huodongList.size())) return;
    // After a rebuild of the list there is no old row, so `find` is used and its empty result
    // accepted.
    if (const auto old = m_list->content()->find(gui::Tag{m_listFocus})) old->get(kRowFocus)->setVisible(false);
    m_list->content()->get(gui::Tag{index})->get(kRowFocus)->setVisible(true);
    m_listFocus = index;
    // The VIP page number and the offset belong to the page being left. They are reset before the
    // drawing below, since `drawRows` would otherwise scroll the new page to the old offset.
    m_showVipPrizeIdx = 1;
    m_rememberedOffset.reset();
    if (selected()->kind == Entry::kSevenDay) {
        m_7DayCurModel = 1;
        m_isScrollInit = true;
        get(kTemplateFocus)->setPosition(get(kFirstTemplateTab)->position());
    }
    updateInfoScroll(*selected());
}

void HuodongView::updateCurInfo() {
    if (const Entry* entry = selected()) updateInfoScroll(*entry);
}

void HuodongView::updateInfoScroll(const Entry& entry) {
    // Pages add their widgets to the shared content, board and title board, so what the last page
    // left there is removed before the new one is drawn.
    removeAwardInfo();
    m_page->content()->removeAllChildren();
    clearInfoBg();
    setOpen7DayShow(false);
    // The launch list's pages show its period, the welfare's days their own.
    const bool isLaunch = entry.kind >= Entry::kSevenDay && entry.kind <= Entry::kBattlePower;
    if (const auto& times = m_feature.launch.timeInfo; isLaunch && times) {
        m_feature.startTime = times->first;
        m_feature.endTime = times->second;
        updateHuodongTime();
    }
    switch (entry.kind) {
        case Entry::kSevenDay: updateWelfareDay(entry); break;
        case Entry::kLevelRanking: updateRankingPrize("冲级奖励", "newSource/hodong_lvup.json"); break;
        case Entry::kLaunchRecharge: updateTotlePayPrize(entry); break;
        case Entry::kArenaRanking: updateRankingPrize("竞技场奖励", "newSource/hodong_jjcup.json"); break;
        case Entry::kBattlePower: updateBPPrize(entry); break;
        case Entry::kGiftCode: updateExchangeCodeLayer(); break;
        case Entry::kLifeSpring: updateLifeSpringLayer(entry); break;
        case Entry::kMonthlySignIn: updateMonthSiginLayer(); break;
        case Entry::kLimitedStage: updateNormalStage(entry); break;
        case Entry::kRechargeGifts: updateUsuallyTotlePayPrize(entry); break;
        case Entry::kGeneralStore: updateStore(entry); break;
        case Entry::kGrowthFund: updateGrowFundPrize(entry); break;
        case Entry::kVipDailyGift: updateVipDayPrize(entry); break;
        default: break;
    }
    // Entries without a period, such as the sign-in and the gift code, have zero times, which
    // hides the label.
    if (!isLaunch) updateCurHuodongTime(entry);
    // A redraw often follows a claim, which may have taken the last prize, so the dot is worked
    // out again for the selected row alone.
    if (const auto row = m_list->content()->find(gui::Tag{m_listFocus}))
        row->get(kRowDot)->setVisible(hasRedDot(entry));
}

void HuodongView::clearInfoBg() {
    m_board->removeAllChildren();
    // Pages under a banner or a head shorten the view, the recharge gifts to 320 for instance, and
    // the next page starts again from the full height.
    m_page->setSize(m_page->size().width, kPageHeight);
    m_titleBoard->removeAllChildren();
    m_titleBoard->setVisible(false);
}

void HuodongView::updateHuodongTime() {
    // A zero stands for no period and leaves the label as it is.
    if (m_feature.startTime == 0 || m_feature.endTime == 0) return;
    get(kPeriod)->setVisible(true);
    setTextOf(kPeriod, periodOf(m_feature.context, m_feature.startTime, m_feature.endTime));
}

void HuodongView::updateCurHuodongTime(const Entry& entry) {
    const auto label = get(kPeriod);
    // Unlike `updateHuodongTime`, this also hides the label, so a period of the page before does
    // not stay on.
    label->setVisible(entry.startTime != 0 && entry.endTime != 0);
    if (label->isVisible()) setTextOf(kPeriod, periodOf(m_feature.context, entry.startTime, entry.endTime));
}

gui::Ref<gui::Widget> HuodongView::createInfoItemFrame(float contentHeight, int row, float pitch, gui::Widget* parent) {
    return addRewardRow(kRewardLayout, contentHeight, row, pitch, parent);
}

gui::Ref<gui::Widget> HuodongView::addRewardRow(std::string_view layout, float contentHeight, int row, float pitch,
                                                gui::Widget* parent) {
    // Without a parent the row goes into the page's scroll content.
    const auto frame = gui::loadInto(parent ? *parent : *m_page->content(), layout);
    // Rows count from 1 downwards: with a content height of 424 and a pitch of 106, row 1 stands
    // at 318 and row 4 at 0. The page's width must be set before, as the row is centred on it.
    frame->setPosition(m_page->size().width / 2, contentHeight - static_cast<float>(row) * pitch);
    return frame;
}

void HuodongView::addShowAward(const std::vector<tables::Award>& awards, gui::Widget& board) {
    // The board grows with its awards and keeps 20 free at both ends: three awards make 40 + 3 *
    // 85 = 295, with the icons at 62.5, 147.5 and 232.5.
    board.setSize(40 + kIconStep * static_cast<float>(awards.size()), board.size().height);
    float x = 20 + kIconStep / 2;
    for (const tables::Award& award : awards) {
        const auto icon = widgets::getTipsIconCard(m_feature.context, award);
        // An award without an icon takes no step, so the next icon moves up into its place.
        if (!icon) continue;
        icon->setScale(kIconScale);
        icon->setPosition(x, 0); // from the board's left middle
        board.addChild(icon);
        x += kIconStep;
    }
}

void HuodongView::updateMonthSiginLayer() {
    core::Context& context = m_feature.context;
    const auto head = gui::loadInto(*m_board, "newSource/huodongSignIn.json");
    if (const auto* hero = context.tables.getGeneralDataByKey(kSignInHero)) {
        head->get<gui::Image>("hero")->setImage(hero->picturePath());
    }
    const auto& record = m_feature.registration;
    head->get(kSignInCount)->setVisible(record.has_value());
    // Until the record has come, the page shows its head alone, without a count or day cells.
    if (!record) return;
    head->setTextOf(kSignInCount, fmt::format("本月已签到{}次", record->count));

    m_page->setSize(m_page->size().width, kSignInHeight);
    // The month is the one of the server record and not of the device's clock. A month the tables
    // lack gives no cells.
    const tables::SignInMonth* month = context.tables.getRegistrationDataByTime(record->ym);
    const int days = month ? static_cast<int>(month->days.size()) : 0;
    const float height = core::getScrollViewHight(kSignInHeight, days, kDaysARow, kCellRow);
    for (int day = 1; day <= days; ++day) {
        const tables::SignInDay& entry = month->days[day - 1];
        const auto cell = gui::loadInto(*m_page->content(), "newSource/RegistrationItem.json");
        cell->setTag(day);
        cell->setScale(kCellScale);
        const int column = (day - 1) % kDaysARow, line = (day - 1) / kDaysARow;
        // Placed by its lower-left corner: 5 in from the left, the first row 110 below the top.
        const gui::Size size{cell->size().width * kCellScale, cell->size().height * kCellScale};
        cell->setPosition(5 + kCellStep * static_cast<float>(column) + size.width / 2,
                          height - kFirstCellDrop - kCellRow * static_cast<float>(line) + size.height / 2);
        const auto icon = widgets::getTipsIconCard(context, entry.award, false);
        if (icon) {
            icon->setTag(-1);
            icon->setScale(1.25f);
            cell->get(kDayIcon)->addChild(icon);
        }
        cell->setTextOf(kDayLabel, context.texts.format(kDayText, day));
        cell->get(kDayVip)->setVisible(entry.vip != 0);
        if (entry.vip != 0)
            cell->setTextOf(kDayVipLabel, fmt::format("V{}{}", entry.vip, context.texts.getbyKey(kDoubleText)));
        const auto button = cell->get(kDayButton);
        button->setName(std::to_string(day));
        // Signed days are taken as the first ones of the month: a count of 3 ticks days 1 to 3,
        // whatever their dates.
        const bool isSigned = record->count >= day;
        button->setGrey(isSigned);
        cell->get("tick")->setVisible(isSigned);
        // Only the day after the last signed one can be signed, and only while `isSignIn` is set.
        // With a count of 3 that is day 4; the other cells show their award instead.
        if (day == record->count + 1 && record->isSignIn) {
            button->add<engine::Particles>(kGlow)->setScale(0.9f);
            showSignLight(*cell);
            button->onClick([this] { m_feature.sendRegistration(); });
        } else {
            // The award shown closes at the touch-down, and the day's opens at the release.
            button->onTouch([this, day](gui::Phase phase, const gui::Sender& sender) {
                removeAwardInfo();
                if (phase != gui::Phase::ReleaseUp) return;
                if (sender) m_feature.context.sound.playClick();
                onShowItemLayer(day);
            });
        }
    }
    m_page->setContentSize({560, height});
    m_page->scrollToTop();
}

void HuodongView::onShowItemLayer(int day) {
    removeAwardInfo();
    core::Context& context = m_feature.context;
    const auto& record = m_feature.registration;
    // The record is read anew rather than taken from the drawn cell, so the day is checked against
    // the month that holds now.
    const tables::SignInMonth* month = record ? context.tables.getRegistrationDataByTime(record->ym) : nullptr;
    if (!month || day < 1 || day > static_cast<int>(month->days.size())) return;
    // The popup is kept in the member so that the next touch or redraw can close it.
    m_itemInfoLayer = showAwardInfo(context, *this, month->days[day - 1].award, day);
}

// Also called with no popup open, on every redraw and touch-down.
void HuodongView::removeAwardInfo() {
    m_itemInfoLayer.remove();
}

void HuodongView::updateLifeSpringLayer(const Entry& entry) {
    m_titleBoard->setVisible(true);
    const auto page = gui::loadInto(*m_page->content(), "newSource/huodongSpring.json");
    const auto button = page->get(kSpringClaim);
    button->setName(std::to_string(entry.boxID));
    // The spring pours in silence.
    button->onTap([this, activity = entry.activityID, box = entry.boxID] { m_feature.claim(activity, box); });
    button->setEnabled(!entry.isDrink);
    m_page->setContentSize({560, kPageHeight});
    m_page->scrollToTop();
}

void HuodongView::showPaidAmount(gui::Widget& frame, int needPay, std::int64_t paid) {
    const auto text = frame.get<gui::Label>(kRewardText);
    text->setFitWidth(0);
    text->setSize(kPaidAmountArea);
    // `paid` is in tenths and `needPay` in whole units, so `money` converts the first: 305 paid
    // towards 30 shows "(30.5/30)".
    text->setText(fmt::format("充值{}元\n({}/{})", needPay, money(paid), needPay));
}

void HuodongView::showBanner(std::string_view picture, gui::Tag tag) {
    m_titleBoard->setVisible(true);
    // The banner's ribbon rides over the board's top edge; the showcase below it reaches down to the rows.
    const auto banner = m_titleBoard->add<gui::Image>(picture);
    banner->setTag(tag);
    banner->setAnchor({0.5f, 1});
    banner->setPosition(0, kBannerRise);
}

// Draws one reward row for each row of the entry and leaves the text and the button to `draw`.
// `extraRows` only raises the count from which the content height is worked out; nothing is drawn
// for it. `draw` runs before this returns, so it may capture locals by reference, but handlers it
// sets on the buttons may not.
void HuodongView::drawRows(const Entry& entry, float viewHeight, int extraRows,
                           const std::function<void(const Reward&, gui::Widget&, gui::Button&)>& draw) {
    m_page->setSize(m_page->size().width, viewHeight);
    const int count = static_cast<int>(entry.rows.size()) + extraRows;
    const float height = core::getScrollViewHight(viewHeight, count, 1, kRowHeight);
    int number = 0;
    for (const Reward& row : entry.rows) {
        const auto frame = createInfoItemFrame(height, ++number, kRowHeight);
        const auto board = frame->get(kRewardBoard);
        const auto button = frame->get<gui::Button>(kRewardButton);
        button->setName(std::to_string(row.awardBoxID));
        draw(row, *frame, *button);
        // The board is widened here, after `draw`, according to the number of awards.
        addShowAward(row.awards, *board);
    }
    m_page->setContentSize({560, height});
    m_page->scrollToTop();
    // This comes last, as `scrollToTop` would undo it. The offset is there only after a claim in
    // the store or the fund and lasts until another entry is selected.
    if (m_rememberedOffset) m_page->setOffset(*m_rememberedOffset);
}

void HuodongView::updateNormalStage(const Entry& entry) {
    showBanner("newSource/newSource/huodong/instance_bg.png", kStageBanner);
    drawRows(entry, kBannerPageHeight, 0, [this, &entry](const Reward& row, gui::Widget& frame, gui::Button& button) {
        const std::string goal = goalText(row.conditionType);
        // Type 8 with 2 of 5 done reads "完成普通战斗5次(2/5)"; an unknown goal leaves the text empty.
        frame.setTextOf(kRewardText, goal.empty() ? std::string()
                                                  : fmt::format("{}{}次({}/{})", goal, row.conditionCount, row.curCount,
                                                                row.conditionCount));
        // The level passed is 0 because `isDue` reads it for the growth fund only.
        claimButton(button, kLimitedStageActivity, row.awardBoxID, isDue(entry, row, 0), row.isGet ? "已领取" : "领取");
    });
}

void HuodongView::updateUsuallyTotlePayPrize(const Entry& entry) {
    showBanner("newSource/newSource/huodong/pay_return.png", kRechargeBanner);
    drawRows(entry, kBannerPageHeight, 0, [this, &entry](const Reward& row, gui::Widget& frame, gui::Button& button) {
        showPaidAmount(frame, row.needPay, entry.totlePay);
        const bool due = isDue(entry, row, 0);
        // Three states: claimed, ready to claim and not reached yet. Only the middle one enables
        // the button.
        claimButton(button, kRechargeActivity, row.awardBoxID, due, row.isGet ? "已领取" : due ? "可领取" : "领取");
    });
}

void HuodongView::updateStore(const Entry& entry) {
    gui::loadInto(*m_board, "newSource/huodongStoreHead.json");
    // The width is set before `drawRows`, which keeps it, sets the height and centres the rows on
    // it, here at 280.
    m_page->setSize(kHeadedPageWidth, m_page->size().height);
    drawRows(entry, kHeadedPageHeight, 0, [this](const Reward& row, gui::Widget& frame, gui::Button& button) {
        frame.setTextOf(kRewardText, fmt::format("({}/{})", row.leftTime, row.sellCount));
        // The count must already be set, because the price is placed from the end of the measured
        // text.
        addPrice(*frame.get<gui::Label>(kRewardText), row.price);
        claimButton(button, kStoreActivity, row.awardBoxID, row.leftTime > 0, "购买");
    });
}

void HuodongView::updateGrowFundPrize(const Entry& entry) {
    // The fund's head stands on the information board, which leaves the title board hidden.
    const auto head = gui::loadInto(*m_board, "newSource/huodongFund.json");
    head->get(kFundBought)->setVisible(entry.isBuy);
    const auto buy = head->get(kBuyFund);
    // The buy button and the bought mark share the head, and just one of them shows.
    buy->setVisible(!entry.isBuy);
    buy->onClick([this] { m_feature.buyGrowthFund(); });
    buy->setEnabled(m_feature.player.member.vipGrad >= kFundVip);
    const int level = m_feature.player.member.grade;
    m_page->setSize(kHeadedPageWidth, m_page->size().height);
    // One extra row makes the content a row taller than the fund's rows need.
    drawRows(entry, kHeadedPageHeight, 1, [&](const Reward& row, gui::Widget& frame, gui::Button& button) {
        frame.setTextOf(kRewardText, fmt::format("等级到达{}级奖励", row.needLv));
        // Before the purchase the rows show only what the fund would give, without buttons.
        button.setVisible(entry.isBuy);
        claimButton(button, kGrowthFundActivity, row.awardBoxID, isDue(entry, row, level),
                    row.isGet ? "已领取" : "领取");
    });
}

void HuodongView::updateVipDayPrize(const Entry& entry) {
    m_page->setSize(kVipPageWidth, kVipPageHeight);
    const auto page = gui::loadInto(*m_page->content(), "newSource/huodongVipGift.json");
    page->get(kVipPrevious)->onClick([this] {
        if (m_showVipPrizeIdx <= 1) return;
        --m_showVipPrizeIdx;
        // The redraw discards this page together with its arrows, so it is the handler's last step
        // and nothing of the page may be used after it.
        updateCurInfo();
    });
    page->get(kVipNext)->onClick([this] {
        // The selection is read at the click, so the limit is the number of gifts in the current
        // list.
        const Entry* shown = selected();
        if (!shown || m_showVipPrizeIdx >= static_cast<int>(shown->rows.size())) return;
        ++m_showVipPrizeIdx;
        updateCurInfo();
    });
    // An entry without rows fails here even on page 1, which keeps the index below in range.
    const bool hasGift = m_showVipPrizeIdx >= 1 && m_showVipPrizeIdx <= static_cast<int>(entry.rows.size());
    // Without a gift only the grounds and the arrows show.
    for (const gui::Key part : {gui::Key{"vipHeading"}, gui::Key{"listPriceRow"}, gui::Key{"priceRow"},
                                gui::Key{kVipGiftNote}, gui::Key{kVipGiftBuy}, gui::Key{"pageLevel"}}) {
        page->get(part)->setVisible(hasGift);
    }
    if (hasGift) {
        const Reward& gift = entry.rows[m_showVipPrizeIdx - 1];
        page->setTextOf(kVipGiftLevel, gift.vipLv);
        page->setTextOf(kVipPageLevel, gift.vipLv);
        page->setTextOf(kVipGiftListPrice, gift.origPrice);
        page->setTextOf(kVipGiftPrice, gift.curPrice);
        page->setTextOf(kVipGiftNote, fmt::format("仅限vip{}以上玩家购买", gift.vipLv));
        const auto awards = page->get(kVipGiftAwards);
        // Centred on the holder's middle, from which its children are placed.
        float x = -static_cast<float>(gift.awards.size() - 1) * kVipIconStep / 2;
        for (const tables::Award& award : gift.awards) {
            if (const auto icon = widgets::getTipsIconCard(m_feature.context, award)) {
                icon->setScale(kIconScale);
                icon->setPosition(x, 0);
                awards->addChild(icon);
            }
            // The step is taken for an award without an icon too, so the others keep their places,
            // unlike in `addShowAward`.
            x += kVipIconStep;
        }
        const auto buy = page->get<gui::Button>(kVipGiftBuy);
        buy->setName(std::to_string(gift.awardBoxID));
        const bool isAllowed = m_feature.player.member.vipGrad >= gift.vipLv;
        // Below the gift's VIP level the button is disabled and still reads "购买"; "已购买" needs both
        // the level and the purchase.
        claimButton(*buy, kVipGiftActivity, gift.awardBoxID, isAllowed && !gift.isGet,
                    isAllowed && gift.isGet ? "已购买" : "购买");
    }
    m_page->setContentSize({kVipPageWidth, kVipContentHeight});
    m_page->scrollToTop();
}

// Sets the title, the claim and the state of a row's button together. The handler copies the two
// ids, so it does not depend on the entry the row was drawn from.
void HuodongView::claimButton(gui::Button& button, int activityId, int boxId, bool isEnabled, std::string title) {
    button.setText(std::move(title));
    button.onClick([this, activityId, boxId] {
        // The store and the fund come back where the player claimed.
        if (activityId == kStoreActivity || activityId == kGrowthFundActivity) m_rememberedOffset = m_page->offset();
        // The offset is stored before the claim goes out, so that the redraw after the answer
        // finds it.
        m_feature.claim(activityId, boxId);
    });
    button.setEnabled(isEnabled);
}

// Adds a diamond and the amount behind a text that is already set and keeps the whole where the
// text alone stood.
void HuodongView::addPrice(gui::Label& text, int price) {
    const auto diamond = gui::styled(m_feature.context.engine, "currency.diamond");
    diamond->setSize(kPriceIcon, kPriceIcon);
    diamond->setAnchor({0, 0.5f});
    // As children of the text, the diamond and the amount move along when the text is shifted at
    // the end.
    text.addChild(diamond);
    const auto amount = text.add<gui::Label>(fmt::format("X{}", price), text.style());
    amount->setAnchor({0, 0.5f});
    // From the text's anchor point to the right of its end, at its middle.
    const engine::Rect bounds = text.bounds();
    const float middle = bounds.y + bounds.height / 2;
    // For a text ending at 100 the diamond starts at 108 and the amount at 138.
    diamond->setPosition(bounds.right() + kPriceGap, middle);
    amount->setPosition(bounds.right() + kPriceGap + kPriceIcon, middle);
    // The text moves back by the anchor's share of the added width: an amount 42 wide adds 8 + 30
    // + 42 = 80, so a text anchored at its middle moves 40 to the left.
    text.setX(text.position().x - text.anchor().x * (kPriceGap + kPriceIcon + amount->textSize().width));
}

void HuodongView::updateExchangeCodeLayer() {
    const auto page = gui::loadInto(*m_page->content(), "newSource/huodongCode.json");
    const auto field = page->get<gui::CursorTextField>(kCodeField);
    // The field is read at the click, so the code sent is what has been typed by then.
    page->get(kCodeClaim)->onClick([this, field] { m_feature.redeemCode(field->text()); });
    m_page->setContentSize({560, kPageHeight});
    m_page->scrollToTop();
}

} // namespace activities
