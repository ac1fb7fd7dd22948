/*
 * Lays out the controls over the city and keeps their badges, countdowns and visibility in step
 * with the news board, the red spots and the unlocked functions. Construction makes a button for
 * each accepted table row, files it in m_buttons by function id and gives it to the top right
 * column or to the folding group. Later updates look buttons up by that id and pass over those
 * that were not made. Signals connected on entry lead back to refresh, which works from the
 * present state and so may run again at will.
 */
#include "features/city/overlay/MainUI.h"

#include "core/Context.h"
#include "core/routes/Activities.h"
#include "core/routes/Inventory.h"
#include "core/routes/Social.h"
#include "engine/armature/Armature.h"
#include "features/city/News.h"
#include "features/city/overlay/OverlayTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/SideButton.h"
#include "tables/Table.h"
#include "widgets/Decorations.h"
#include "widgets/Effects.h"
#include "widgets/UpView.h"

namespace city {
namespace {

using namespace tag;
using namespace core::route;

constexpr int kSignInDot = 700;
constexpr float kColumnStep = 100;
/// The left column ends above the mailbox; what does not fit there stands in a second column, from the top.
constexpr int kLeftColumnRows = 3;

// Two separate dots count as one piece of news, both for the badge on the card button and for the
// choice to start unfolded.
bool hasCardNews(const player::RedSpots& dots) {
    return dots.isLit(player::kSkillCardGradeDot) || dots.isLit(player::kSkillCardStarDot);
}

} // namespace

// The folding group starts unfolded when a hero or card dot is lit, so the player sees the button
// concerned without a tap.
MainUI::MainUI(engine::Engine& engine, core::Context& context, player::Player& player, NewsBoard& news,
               std::function<bool()> wasDragged)
    : Root(engine, "newSource/mainUI.json"),
      m_context(context),
      m_player(player),
      m_news(news),
      m_doors(context, player),
      m_wasDragged(std::move(wasDragged)),
      m_rightDown(context, player.functions, get("rightDown"),
                  player.redSpots.isLit(player::kHeroDot) || hasCardNews(player.redSpots)) {
    add<widgets::UpView>(context, player);
    for (const gui::Tag chat : {kChat, kChatBadge}) get(chat)->onClick([this] { m_context.navigator.go(Chat{}); });
    m_timingShopTime = get<gui::Label>(kTimingShopTime);
    // The world boss writes its own countdown at its next tick.
    setTextOf(kWorldBossTime, "30：00");
    bindTempButtons();
    // The buttons must exist before the two layout calls below, which place only what has been
    // added by then.
    addFeatureButtons();
    m_rightDown.updateRightButton();
    upShowUpBottonBtn();
    // What was said while no city stood here is not news on this one.
    m_news.hasChatNews = false;
    refresh();
}

void MainUI::entered() {
    Root::entered();
    keep(m_news.changed.connect([this] { refresh(); }));
    // A clock tick redraws the two countdown labels alone and spares the badges and the layout.
    keep(m_news.clocksChanged.connect([this] { showClocks(); }));
    keep(m_player.memberReceived.connect([this] { refresh(); }));
    keep(m_player.redSpots.updateRedSpot.connect([this] { updateRedSpot(); }));
    keep(m_player.functions.opened.connect([this] {
        // A newly unlocked button moves those behind it along, so both groups are laid out again
        // before the badges are renewed.
        m_rightDown.updateRightButton();
        upShowUpBottonBtn();
        refresh();
    }));
}

void MainUI::updatChatRedSpot(bool on) {
    get(kChatBadge)->setVisible(on);
}

void MainUI::addFeatureButtons() {
    // Each row is a copy, so that the id can be changed below without touching the table.
    for (tables::SideButton row : m_context.tables.rightBtnDataInfo()) {
        // The table hides the settings row; a developer's build shows it.
        if (row.openId == -button::kSettings && m_context.channel.hasDeveloperPanel()) row.openId = button::kSettings;
        // A row with a negative id gets no button. The open server button is decided here once: if
        // its event starts later, it first appears on the next overlay.
        if (row.openId < 0 || (row.openId == button::kOpenServer && !m_news.is7DayHuodongOpen)) continue;
        const auto widget = layout()->add<gui::Button>(row.picture());
        widget->setTag(row.tag);
        // The folding group fades the button itself; this carries the fade over to its badge and
        // other children.
        widget->setCascadeOpacity(true);
        widget->onClick([this, openId = row.openId] { m_doors.openFunction(openId); });
        // If two rows had the same id, the later button would replace the earlier one here, and
        // badges would go to the later one.
        m_buttons[row.openId] = widget;
        if (row.direction == tables::SideButton::Direction::TopColumn) {
            m_column.push_back(row.openId);
        } else {
            m_rightDown.add(widget, row);
        }
        if (row.openId == button::kOnlineAward) {
            const auto time = gui::styled(engine(), "city.countdown");
            time->setTag(static_cast<int>(kOnlineAwardTime));
            widget->addChild(time);
            // Stays null when the table has no usable row for the online award, which showClocks
            // allows for.
            m_onlineAwardTime = time.as<gui::Label>();
        }
    }
}

void MainUI::bindTempButtons() {
    const auto leadTo = [this](gui::Tag tag, auto route) {
        get(tag)->onTap([this, route] {
            // A finger that turned the city may come up over one of these buttons, and that must
            // not open a screen.
            if (m_wasDragged()) return;
            m_context.sound.playClick();
            m_context.navigator.go(route);
        });
    };
    leadTo(kGiftBox, GiftBoxes{});
    leadTo(kFirstTopUp, FirstTopUp{});
    leadTo(kEquipmentStore, EquipmentStore{});
    get(kTimingShop)->onTap([this] { m_context.navigator.go(ExplorationStore{}); });
    get(kWorldBoss)->onTap([this] {
        if (!m_wasDragged()) m_doors.openWorldBoss();
    });
    // These badges are lit for good, since the buttons themselves are shown only while there is
    // something to collect.
    for (const gui::Tag tag : {kGiftBox, kFirstTopUp}) widgets::createRedSpot(*get(tag))->setVisible(true);
}

/// The right-top column is laid out only as the overlay is made and as the server opens functions: a button whose
/// function closes meanwhile, as the online award's does after the last gift, stays until then.
void MainUI::refresh() {
    showTempBtn();
    showOnlineAward();
    updateRedSpot();
}

void MainUI::screenResized(engine::Size before) {
    Root::screenResized(before);
    // The slots are measured from the top and right edges, so a new size moves them.
    placeColumn();
}

void MainUI::upShowUpBottonBtn() {
    for (const int openId : m_column) {
        const auto widget = m_buttons.at(openId);
        widget->stopAllActions();
        widget->setVisible(m_player.functions.isOpenFun(openId));
    }
    placeColumn();
}

// Hidden buttons are skipped without using up a slot, so visibility must be set before this runs.
// On a screen of 960 by 640 the first shown button stands at (910, 590) and the next at (910,
// 490).
void MainUI::placeColumn() {
    gui::Vec2 slot{size().width - 50, size().height - 50};
    for (const int openId : m_column) {
        const auto widget = m_buttons.at(openId);
        if (!widget->isVisible()) continue;
        widget->setPosition(slot);
        slot.y -= kColumnStep;
    }
}

void MainUI::showTempBtn() {
    const std::pair<gui::Tag, bool> column[]{{kEquipmentStore, true},
                                             {kGiftBox, m_news.hasGiftBox},
                                             {kFirstTopUp, m_news.hasFirstTopUpGift},
                                             {kTimingShop, m_news.hasTimingShop}};
    // Counts the shown buttons only. With all four shown, the first three stand at x = 60, at 155,
    // 255 and 355 below the top. The fourth has placed = 3, so 3 / 3 = 1 moves it to x = 160 and 3
    // % 3 = 0 puts it back at 155 below the top.
    int placed = 0;
    for (const auto& [tag, isShown] : column) {
        get(tag)->setVisible(isShown);
        if (!isShown) continue;
        get(tag)->setPosition(60 + kColumnStep * static_cast<float>(placed / kLeftColumnRows),
                              size().height - 155 - kColumnStep * static_cast<float>(placed % kLeftColumnRows));
        ++placed;
    }
    get(kWorldBoss)->setVisible(m_news.hasWorldBoss);
    showClocks();
}

void MainUI::showClocks() {
    m_timingShopTime->setText(m_news.timingShopTime);
    // Once the gift is ready the countdown gives way to an empty text, and the effect from
    // showOnlineAward marks the button.
    if (m_onlineAwardTime)
        m_onlineAwardTime->setText(m_news.isOnlineAwardReady ? std::string() : m_news.onlineAwardTime);
}

void MainUI::showOnlineAward() {
    const auto found = m_buttons.find(button::kOnlineAward);
    if (found == m_buttons.end()) return;
    gui::Widget& widget = *found->second;
    // The effect is found again by its tag, so repeated refreshes neither stack a second one nor
    // start it over.
    auto shown = widget.find<engine::Armature>(kOnlineAwardEffect);
    if (!m_news.isOnlineAwardReady) return shown.remove();
    if (shown) return;
    // If no effect could be made, the button stays plain and the next refresh tries again.
    if (const auto effect = widgets::createEffect(m_context, "UI_tanchutishi")) {
        effect->setTag(static_cast<int>(kOnlineAwardEffect));
        effect->setPosition(0, -3);
        effect->setBlend(engine::Blend::Additive);
        widget.addChild(effect, 10);
    }
}

void MainUI::updateRedSpot() {
    const player::RedSpots& dots = m_player.redSpots;
    // Gives false when the button was not made, whatever the dot says, so the toggle's badge never
    // points to a button that does not exist.
    const auto badge = [this](int openId, bool lit) {
        const auto found = m_buttons.find(openId);
        if (found == m_buttons.end()) return false;
        widgets::createRedSpot(*found->second)->setVisible(lit);
        return lit;
    };
    const bool heroes = badge(button::kHeroes, dots.isLit(player::kHeroDot));
    const bool cards = badge(button::kSkillCards, hasCardNews(dots));
    // The board holds this as a callback that may be unset, so it is tested before the call;
    // growFundPrize below is treated alike.
    const bool friends = badge(button::kFriends, m_news.friendStamina && m_news.friendStamina());
    // Sums up the three badges above on the toggle, where they can be seen while the group is
    // folded.
    widgets::createRedSpot(*m_rightDown.toggle())->setVisible(heroes || cards || friends);

    const bool fundDue = m_news.growFundPrize && m_news.growFundPrize();
    badge(button::kActivities, dots.isLit(kSignInDot) && (m_news.isSignInOpen || fundDue));
    badge(button::kOnlineAward, dots.isLit(player::kOnlineGiftDot));
    badge(button::kOpenServer, m_news.hasOpenServerPrize);
    // A true result also proves that the button exists, so the at() below cannot throw.
    if (badge(button::kDailyTasks, dots.isLit(player::kDailyRewardDot))) {
        widgets::createSquarEffect(m_context, *m_buttons.at(button::kDailyTasks));
    } else {
        find<engine::Armature>(widgets::kHighlightRing).remove();
    }
}

} // namespace city
