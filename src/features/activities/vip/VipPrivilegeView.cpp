/*
 * Shows one VIP level at a time, with its gift, claim button and privilege lines, inside a panel
 * that creates and drops the page. The constructor picks the level, and the arrows move through
 * the ladder by step(). myPrivilege() redraws the gift part and showLevel() slides in the text
 * part. VipGifts calls back into the page when gift states change, using the shown level and gift
 * to decide what to redraw. nextPrivilege() has to run before any step, as it sets the scroll node
 * and level label that showLevel() uses.
 */
#include "features/activities/vip/VipPrivilegeView.h"

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "engine/Actions.h"
#include "features/activities/gifts/GiftInfo.h"
#include "features/activities/vip/VipGifts.h"
#include "features/activities/vip/VipTags.h"
#include "gui/BitmapLabel.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/Tables.h"
#include "tables/VipLadder.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"

namespace activities {
namespace {

using namespace vip::tag;
namespace act = engine::act;

constexpr engine::Color kLineColor{20, 240, 20};
constexpr float kLevelScale = 1.1f;
constexpr auto kLevelFont = "fonts/VipNumber.fnt";
constexpr float kArrowX = 425, kArrowY = 10, kArrowNod = 10, kArrowTime = 1;

} // namespace

// Prefers the lowest level, up to the player's own, that has a gift to claim. At level 5 with gift
// 2 claimed and gift 3 claimable it gives 3; with nothing to claim it gives 5. A player at level 0
// gets 1, the lowest level the arrows reach.
int VipPrivilegeView::getShowVip(const player::Player& player,
                                 const std::optional<std::vector<proto::gift::GiftGPB>>& gifts) {
    const int own = player.member.vipGrad;
    if (gifts) {
        for (int level = 1; level <= own; ++level) {
            for (const auto& gift : *gifts) {
                if (gift.condition() == level && gift.state() == VipGifts::kClaimable) return level;
            }
        }
    }
    return std::max(own, 1);
}

VipPrivilegeView::VipPrivilegeView(core::Context& context, VipGifts& gifts, gui::Widget& holder)
    : m_context(context), m_gifts(gifts), m_widget(gui::loadInto(holder, kLayout)) {
    // Set first, because nextPrivilege() reads it for the text, the number and the arrows.
    m_level = getShowVip(gifts.player, gifts.gifts.vipGift);
    myPrivilege();
    nextPrivilege();
    m_widget->get(kClaim)->onClick([this] { sendGet(); });
}

void VipPrivilegeView::myPrivilege(std::optional<int> level) {
    const auto holder = m_widget->get(kRewards);
    holder->removeAllChildren();
    const auto claim = m_widget->get<gui::Button>(kClaim);
    const auto claimed = m_widget->get(kClaimed);
    // Off until a claimable gift is found below, so a level without a gift cannot be claimed.
    claim->setTouchable(false);
    const int shown = level.value_or(getShowVip(m_gifts.player, m_gifts.gifts.vipGift));
    // Emptied first, so that an update of the earlier level's gift no longer matches this page.
    m_shownGift.reset();
    if (m_gifts.gifts.vipGift) {
        for (const auto& gift : *m_gifts.gifts.vipGift) {
            if (gift.condition() != shown) continue;
            m_shownGift = gift.id();
            int index = 0;
            if (gift.award_size() > 0) {
                for (const auto& line : gift.award(0).awarditems()) {
                    const auto icon = widgets::getTipsIconCard(m_context, widgets::toAward(line));
                    if (icon) {
                        // Fills rows from left to right and then downwards, y being negative. With
                        // four icons to a row, index 5 would stand in column 1 of row 1.
                        icon->setPosition(kIconStep * static_cast<float>(index % kIconsARow),
                                          -kIconStep * static_cast<float>(index / kIconsARow));
                        holder->addChild(icon);
                    }
                    // Counts lines without an icon too, which leaves their place free.
                    ++index;
                }
            }
            // The name carries the gift's id to sendGet(), which reads it back on a tap.
            claim->setName(std::to_string(gift.id()));
            claimed->setVisible(false);
            claim->setBright(true);
            // A claimable gift has a bright button that can be tapped, and a claimed one has the
            // mark in its place. In any other state the button stays visible, but dim and without
            // touch.
            claim->setVisible(gift.state() != VipGifts::kClaimed);
            claimed->setVisible(gift.state() == VipGifts::kClaimed);
            claim->setTouchable(gift.state() == VipGifts::kClaimable);
            claim->setBright(gift.state() == VipGifts::kClaimable || gift.state() == VipGifts::kClaimed);
        }
    }
    // Reached when the list has not arrived or has no gift for this level: a dim button stands
    // there and no mark.
    if (!m_shownGift) {
        claim->setVisible(true);
        claim->setBright(false);
        claimed->setVisible(false);
    }
}

// Swaps the button for the mark and leaves the icons as they are, which is enough when the shown
// gift has just been claimed.
void VipPrivilegeView::revGift() {
    const auto claim = m_widget->get(kClaim);
    claim->setVisible(false);
    claim->setTouchable(false);
    m_widget->get(kClaimed)->setVisible(true);
}

void VipPrivilegeView::nextPrivilege() {
    const tables::VipLadder& ladder = m_context.tables.vipPrivilege();
    const auto frame = m_widget->get(kLinesFrame);
    const auto view = frame->get<gui::ScrollView>(kLines);
    m_scorllNode = view->content();
    // Levels index the ladder directly and maxVip() is the last valid index. A player above it
    // gets null and no lines, hence the check before pushMsg(), which dereferences the pointer.
    m_nextPrivilege = m_level <= ladder.maxVip() ? &ladder.levels[m_level] : nullptr;
    if (m_nextPrivilege) pushMsg();
    view->scrollToTop();
    m_levelLabel = m_widget->get(kLevelHolder)->add<gui::BitmapLabel>(std::to_string(m_level), kLevelFont);
    m_levelLabel->setScale(kLevelScale);
    m_levelLabel->setAnchor({0, 0.5f});
    for (const auto& [tag, by] : {std::pair{kLeft, -1}, std::pair{kRight, 1}}) {
        m_widget->get(tag)->onClick([this, by] { step(by); });
    }
    m_widget->get(kLeft)->setVisible(m_level > 1);
    m_widget->get(kLeft)->setTouchable(m_level > 1);
    m_widget->get(kRight)->setVisible(m_level < ladder.maxVip());
    m_widget->get(kRight)->setTouchable(m_level < ladder.maxVip());
}

void VipPrivilegeView::step(int by) {
    const int top = m_context.tables.vipPrivilege().maxVip();
    // At the top level a step of 1 stays there. The ladder has to reach at least level 1, since
    // std::clamp needs an upper bound that is not below the lower one.
    const int level = std::clamp(m_level + by, 1, top);
    const auto left = m_widget->get(kLeft), right = m_widget->get(kRight);
    left->setVisible(level > 1);
    left->setTouchable(level > 1);
    right->setVisible(level < top);
    right->setTouchable(level < top);
    showLevel(level);
    myPrivilege(level);
}

void VipPrivilegeView::showLevel(int level) {
    const tables::VipLadder& ladder = m_context.tables.vipPrivilege();
    if (level < 0 || level > ladder.maxVip()) return;
    m_level = level;
    m_nextPrivilege = &ladder.levels[level];
    m_levelLabel->setText(std::to_string(level));
    // Stops a slide still running after a quick second tap, along with its pending text change.
    // The moveBack() that closes the new slide then scrolls to the top.
    m_scorllNode->stopAllActions();
    // The number changes at once, but the lines are exchanged at the low point of the slide,
    // between the move down and the move up.
    m_scorllNode->run(act::sequence(act::moveBy(kSlideTime, {0, -kSlide}), act::call([this] { pushMsg(); }),
                                    act::moveBy(kSlideTime, {0, kSlide}), act::call([this] { moveBack(); })));
}

// Needs m_nextPrivilege to be set. It works in two passes: the labels are made first to learn how
// many rows they wrap into, then placed downwards from the top of the finished content.
void VipPrivilegeView::pushMsg() {
    m_scorllNode->removeAllChildren();
    const float size = static_cast<float>(m_context.tables.vipPrivilege().fontsSize);
    // The lines stand one type size apart; a line that is wider than the list wraps at the same size and pitch, and
    // pushes the lines after it down.
    const engine::TextStyle style{.size = size, .color = kLineColor, .outline = 1, .lineHeight = 1};
    std::vector<gui::Ref<gui::Label>> labels;
    int rows = 0;
    for (const std::string& line : m_nextPrivilege->text) {
        const auto label = m_scorllNode->add<gui::Label>(line, style);
        // The width has to be set before lineCount() is read, so that wrapped rows are counted.
        label->setSize({kListWidth, 0});
        label->setAnchor({0, 1});
        labels.push_back(label);
        rows += label->lineCount();
    }
    const auto view = m_widget->get(kLinesFrame)->get<gui::ScrollView>(kLines);
    // Reserves size + 5 for each row, while the labels are placed only size apart. Ten rows at
    // size 20 give a height of 250.
    view->setContentSize({kListWidth, static_cast<float>(rows) * (size + 5)});
    float below = 5;
    for (const auto& label : labels) {
        label->setPosition(0, view->contentSize().height - below);
        // At size 20 the first line starts 5 below the top and the next 25, or 45 if the first
        // wraps into two rows. A label that reports no rows still takes up one.
        below += size * static_cast<float>(std::max(label->lineCount(), 1));
    }
}

void VipPrivilegeView::moveBack() {
    m_widget->get(kLinesFrame)->get<gui::ScrollView>(kLines)->scrollToTop(kSlideTime);
}

void VipPrivilegeView::sendGet() {
    const std::string& name = m_widget->get(kClaim)->name();
    // std::stoi throws on a name that is not a number, so the button may take touches only after
    // myPrivilege() has named it.
    m_gifts.sendGet(std::stoi(name));
}

void VipPrivilegeView::showJIANTOU() {
    for (const auto& [tag, side] : {std::pair{kLeft, -1.0f}, std::pair{kRight, 1.0f}}) {
        const auto arrow = m_widget->get(tag);
        arrow->stopAllActions();
        // The moves are relative, so the arrow is put back to its start before the loop begins
        // again; otherwise a stopped loop would leave it shifted.
        arrow->setPosition(side * kArrowX, kArrowY);
        // Each arrow nods inwards and back in two seconds, fading out and in: the left one goes
        // from -425 to -415, the right one from 425 to 415.
        arrow->run(act::forever(
            act::sequence(act::parallel(act::moveBy(kArrowTime, {-side * kArrowNod, 0}), act::fadeOut(kArrowTime)),
                          act::parallel(act::moveBy(kArrowTime, {side * kArrowNod, 0}), act::fadeIn(kArrowTime)))));
    }
}

VipHost::VipHost(engine::Engine& engine, core::Context& context, VipGifts& gifts)
    : MyPanel(engine), m_context(context), m_gifts(gifts) {
    // m_page exists from initFun to hideFun, so the panel can be open without a page; VipGifts
    // tests page() for that reason.
    addView({.view = kHostLayout,
             .title = "VIP特权",
             .initFun =
                 [this](gui::Widget& view) {
                     m_page.emplace(m_context, m_gifts, *view.get(kPageHolder));
                     m_page->showJIANTOU();
                 },
             .hideFun = [this](gui::Widget&) { m_page.reset(); }});
    setTabPosition();
    setFocusIndex(1);
    updateRedSpot();
}

void VipHost::entered() {
    MyPanel::entered();
    // The constructor has drawn the dot once; from here on each signal draws it again.
    keep(m_gifts.player.redSpots.updateRedSpot.connect([this] { updateRedSpot(); }));
}

void VipHost::updateRedSpot() {
    // The tab's button for either look, of which one page has both.
    for (const auto& tab : get(kSideStrip)->children()) {
        widgets::createRedSpot(*tab.as<gui::Widget>())->setVisible(m_gifts.player.redSpots.isLit(player::kVipGiftDot));
    }
}

} // namespace activities
