/*
 * Draws the daily activity page from data that DailyTasks and its GiftInfo hold, keeping no copy
 * of its own. init redraws the header and goes on to the activity rows in refreshItem, while
 * refreshAward redraws the reward tiers and decides whether the claim button works. Signals
 * connected as the page enters call these again after replies. Clicks only send requests or open
 * other screens, so what is shown changes when the data does. The level-up popup is built by a
 * free function and lives on the running scene, not in the page.
 */
#include "features/activities/daily/ActiveAwardLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Scene.h"
#include "features/activities/daily/ActiveViewTags.h"
#include "features/activities/daily/DailyTasks.h"
#include "features/activities/gifts/GiftInfo.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/Gifts.h"
#include "tables/Table.h"
#include "widgets/AwardIcons.h"
#include "widgets/Popup.h"

namespace activities {
namespace {

using namespace tag::daily;

constexpr engine::Color kDone{0, 255, 0};
// The bright green alone is faint on the pale rows; the ink outline of our lettering makes it read.
constexpr engine::Color kInk{42, 26, 36};
constexpr float kDoneOutline = 2;
constexpr int kPriceText = 6003169;
constexpr float kLevelIconStep = 70, kLevelIconScale = 0.8f, kLevelIconsFrom = -39;

// Each label's own style is copied and changed in colour and outline only, so its other style
// settings stay as laid out.
void markDone(gui::Widget& row, std::initializer_list<gui::Tag> tags) {
    for (const gui::Tag tag : tags) {
        const auto label = row.get<gui::Label>(tag);
        engine::TextStyle style = label->style();
        style.color = kDone;
        style.outline = kDoneOutline;
        style.outlineColor = kInk;
        label->setStyle(style);
    }
}

} // namespace

ActiveAwardLayer::ActiveAwardLayer(engine::Engine& engine, DailyTasks& daily) : Widget(engine), m_daily(daily) {
    const auto layout = gui::loadInto(*this, "newSource/activeAwardsLayer.json");
    setSize(layout->size());
    scrollView1 = get<gui::ScrollView>(kActivityList);
    scrollView2 = get<gui::ScrollView>(kTierList);
    // The lists and both buttons must be fetched before the first drawing below, as init sets
    // m_levelUp and refreshAward sets m_claim.
    m_claim = get(kClaim);
    m_claim->onClick([this] { getAward(); });
    m_levelUp = get(kLevelUp);
    m_levelUp->onClick([this] { getLevel(); });
    // The login's list draws at once; today's counts, which the modes played since then have raised, follow.
    if (m_daily.m_activeInfo) init();
    m_daily.sendGetActives();
    // Tiers are requested only when none are held; tiers already there are drawn without waiting.
    if (!m_daily.gifts.activeGift) {
        m_daily.gifts.sendCTSGetGiftInfo(proto::gift::activeGift);
    } else {
        refreshAward();
    }
}

void ActiveAwardLayer::entered() {
    Widget::entered();
    keep(m_daily.activesChanged.connect([this] { init(); }));
    keep(m_daily.gifts.activeGiftsChanged.connect([this] { refreshAward(); }));
    // An update of the tiers redraws the activity rows as well.
    keep(m_daily.gifts.activeGiftUpdated.connect([this] {
        refreshAward();
        refreshItem();
    }));
    // A header or tiers that came before the page entered.
    if (m_daily.m_activeInfo) init();
    // Runs even without tiers: it then leaves an empty list and a disabled claim button.
    refreshAward();
}

void ActiveAwardLayer::shown() {
    m_daily.context.guide.screenReady();
}

void ActiveAwardLayer::init() {
    setTextOf(kLevel, fmt::format("活跃度奖励Lv{}", m_daily.ActiveGiftLevel));
    const int value = m_daily.getActiveValue();
    // Only the bar is clamped; the text below shows the true sum. With a full value of 100, a sum
    // of 130 fills the bar and reads "130/100".
    get<gui::Bar>(kBar)->setPercent(static_cast<float>(std::clamp(value, 0, DailyTasks::kFullValue)));
    setTextOf(kValue, fmt::format("{}/{}", value, DailyTasks::kFullValue));
    // Enabled whenever a higher level exists in the table. Whether the player's grade and diamonds
    // suffice is checked later, by the popup and by getLevelConfirm.
    m_levelUp->setEnabled(m_daily.nextLevelReward() != nullptr);
    refreshItem();
}

void ActiveAwardLayer::refreshItem() {
    scrollView1->content()->removeAllChildren();
    const auto& activities = m_daily.m_activeInfo;
    const int count = activities ? static_cast<int>(activities->size()) : 0;
    // At least the height of the view, so that few rows still begin at the top. Ten rows make 450,
    // if the view is no higher, and the first row then sits at 427.5, half a row below the top.
    const float height = std::max(scrollView1->size().height, kActivityRow * static_cast<float>(count));
    for (int index = 0; index < count; ++index) {
        const proto::gift::ActiveInfo& activity = (*activities)[index];
        const auto row = gui::loadInto(*scrollView1->content(), "newSource/activeAwardItem1.json");
        row->setName(std::to_string(activity.id()));
        row->setPosition(scrollView1->size().width / 2, height - kActivityRow * (static_cast<float>(index) + 0.5f));
        row->setTextOf(kNote, activity.note());
        row->setTextOf(kCount, fmt::format("{}/{}", activity.currcount(), activity.count()));
        row->setTextOf(kPoints, fmt::format("+{}", activity.value()));
        const auto go = row->get(kGo);
        go->setName(std::to_string(activity.id()));
        // The same test as in DailyTasks::getActiveValue, so the rows marked done are those whose
        // points are in the sum.
        if (activity.currcount() == activity.count()) {
            markDone(*row, {kNote, kCount, kPoints, kPointsWord});
            go->setVisible(false);
            go->setTouchable(false);
        } else {
            // The id is captured by value, because activity refers into a list that the next reply
            // replaces.
            go->onClick([this, id = activity.id()] { m_daily.buttonCallback(id); });
        }
    }
    scrollView1->setContentSize({scrollView1->size().width, height});
}

// The height is fixed at six rows of 105, which is 630, however many tiers have come; the first
// row sits at 577.5. The tiers' order in the list gives both their place and their threshold.
void ActiveAwardLayer::refreshAward() {
    scrollView2->content()->removeAllChildren();
    const float height = kTierRow * kTierRows;
    const auto& tiers = m_daily.gifts.activeGift;
    bool anyClaimable = false;
    for (std::size_t index = 0; tiers && index < tiers->size(); ++index) {
        const proto::gift::GiftGPB& tier = (*tiers)[index];
        const auto row = gui::loadInto(*scrollView2->content(), "newSource/activeAwardItem2.json");
        row->setPosition(scrollView2->size().width / 2, height - kTierRow * (static_cast<float>(index) + 0.5f));
        const auto holder = row->get(kTierAwards);
        // Only the first award of a tier is drawn. Its icons stand at 30, 90, 150 and so on; x
        // moves on only after an icon is added, so an item without an icon leaves no gap.
        if (!tier.award().empty()) {
            float x = kTierIconStep / 2;
            for (const auto& line : tier.award(0).awarditems()) {
                const auto icon = widgets::getTipsIconCard(m_daily.context, widgets::toAward(line));
                if (!icon) continue;
                icon->setScale(kTierIconScale);
                icon->setPosition(x, holder->size().height / 2);
                holder->addChild(icon);
                x += kTierIconStep;
            }
        }
        const auto& thresholds = tables::ActivityRewardLevel::kThresholds;
        // The threshold comes from the table by the tier's index, not from the reply; an index
        // past the table shows 0.
        row->setTextOf(kThreshold, index < thresholds.size() ? thresholds[index] : 0);
        row->get(kTierClaimed)->setVisible(tier.state() == GiftInfo::kGiftClaimed);
        const bool claimable = tier.state() == GiftInfo::kGiftClaimable;
        row->get(kClaimable)->setVisible(claimable);
        if (claimable) markDone(*row, {kTierWord, kThreshold});
        // One claimable tier is enough to enable the claim button after the loop.
        anyClaimable |= claimable;
    }
    scrollView2->setContentSize({scrollView2->size().width, height});
    m_claim->setEnabled(anyClaimable);
}

// Each click asks for one tier, the first claimable in the list, so two claimable tiers take two
// claims. Nothing is sent while the tiers are absent, as after a raise of the level.
void ActiveAwardLayer::getAward() {
    const auto& tiers = m_daily.gifts.activeGift;
    if (!tiers) return;
    const auto tier = std::ranges::find(*tiers, GiftInfo::kGiftClaimable, &proto::gift::GiftGPB::state);
    if (tier == tiers->end()) return;
    m_daily.gifts.sendCTSFetchGift(proto::gift::activeGift, tier->id());
}

void ActiveAwardLayer::getLevel() {
    if (m_daily.nextLevelReward()) openActiveLevelLayer(m_daily);
}

// Without a next level no popup opens. Confirming only sends the request; the popup closes once
// levelRaised is signalled.
void openActiveLevelLayer(DailyTasks& daily) {
    core::Context& context = daily.context;
    const auto* next = daily.nextLevelReward();
    if (!next) return;
    const auto popup = context.engine.runningScene()->add<widgets::Popup>("newSource/ActiveLevelLayer.json");
    popup->get(kLevelBack)->onClick([popup] { popup->removeFromParent(); });
    core::backTaps(*popup, {popup->get(kLevelBack)});
    const auto confirm = popup->get(kLevelConfirm);
    confirm->onClick([&daily] { daily.getLevelConfirm(); });
    // The grade is tested once, as the popup opens; the price is tested by getLevelConfirm at the
    // click.
    confirm->setEnabled(next->grade <= daily.player.member.grade);
    popup->setTextOf(kLevelText, context.texts.format(kPriceText, next->gold, next->grade));
    for (std::size_t tier = 0; tier < next->groups.size(); ++tier) {
        // The holders have consecutive tags, so the group at index 2 goes into 4413. Icons start
        // at -39 and follow at 31 and 101.
        const auto holder = popup->get(kFirstLevelTier + tier);
        float x = kLevelIconsFrom;
        for (const tables::Award& award : next->groups[tier]) {
            const auto icon = widgets::getTipsIconCard(context, award);
            if (!icon) continue;
            icon->setScale(kLevelIconScale);
            icon->setPosition(x, 0);
            holder->addChild(icon);
            x += kLevelIconStep;
        }
    }
    // Fires the back button, so a raise closes the popup just as a tap does. The popup keeps the
    // connection, which therefore ends with it.
    popup->keep(daily.levelRaised.connect([back = popup->get(kLevelBack)] { back->fire(); }));
}

} // namespace activities
