/*
 * Holds the day's activities and the activity gift level, and opens the panel that shows them. A
 * route leads to create; replies from the socket update the state first and then raise
 * activesChanged or levelRaised, from which the open page and popup redraw or close. The page's go
 * buttons come back through buttonCallback, which closes the panel before it moves elsewhere. The
 * activity list is dropped when the panel closes and at logout, while the level returns to 1 only
 * at logout.
 */
#include "features/activities/daily/DailyTasks.h"

#include <limits>
#include <numeric>

#include "core/Context.h"
#include "core/routes/Activities.h"
#include "core/routes/Heroes.h"
#include "core/routes/Inventory.h"
#include "engine/Scene.h"
#include "features/activities/daily/ActiveView.h"
#include "features/activities/gifts/GiftInfo.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Gifts.h"
#include "tables/Table.h"

namespace activities {
namespace {

using namespace proto::gift;
namespace code = proto::code;
using city::Building;

constexpr int kLockedText = 4000620;

/// The buildings behind the go buttons of activities 8 to 12, and the functions that open them.
struct Door {
    int activityId;
    int functionId;
    Building building;
};
// Searched by activity id. Ids found neither here nor in buttonCallback's switch do nothing.
constexpr Door kDoors[]{{8, 35, Building::Instances},
                        {9, 30, Building::TrialHall},
                        {10, 34, Building::Tower},
                        {11, 26, Building::Arena},
                        {12, 22, Building::Altar}};

} // namespace

DailyTasks::DailyTasks(core::Context& context, player::Player& player, city::City&, GiftInfo& gifts)
    : context(context), player(player), gifts(gifts), m_doors(context, player) {
    context.navigator.on<core::route::DailyTasks>([this](const auto& route) { create(route.achievements); });
    context.socket.bind<STCGetActives>(code::GIFT_GET_ACTIVES, [this](const auto& reply) { revSTCGetActives(reply); });
    context.socket.bind<proto::member::STCUpActiveGiftLevel>(
        code::MEMBER_UPACTIVEGIFTLEVEL, [this](const auto& reply) { revSTCUpActiveGiftLevel(reply.level()); });
    m_onLogout = context.session.loggedOut.connect([this] {
        m_view.remove();
        m_activeInfo.reset();
        ActiveGiftLevel = 1;
    });
}

DailyTasks::~DailyTasks() = default;

engine::Ref<ActiveView> DailyTasks::view() const {
    return gui::whileRunning(m_view);
}

// While a panel is up, a second request is ignored, even if it asks for the other page.
void DailyTasks::create(bool achievements) {
    if (view()) return;
    m_view = context.engine.runningScene()->add<ActiveView>(*this);
    m_view->onExit([this] { closed(); });
    if (achievements) m_view->Btncallbacck(ActiveView::kAchievementsPage);
}

void DailyTasks::closed() {
    m_activeInfo.reset();
}

void DailyTasks::sendGetActives() {
    context.socket.send(code::GIFT_GET_ACTIVES, CTSGetActives());
}

// An activity counts in full or not at all: 3/3 worth 10 points and 1/2 worth 20 give 10. Without
// a list the sum is 0.
int DailyTasks::getActiveValue() const {
    if (!m_activeInfo) return 0;
    return std::accumulate(m_activeInfo->begin(), m_activeInfo->end(), 0, [](int sum, const ActiveInfo& activity) {
        return activity.currcount() == activity.count() ? sum + activity.value() : sum;
    });
}

const tables::ActivityRewardLevel* DailyTasks::nextLevelReward() const {
    // Keeps the addition below from overflowing. Callers read null as "no higher level".
    if (ActiveGiftLevel == std::numeric_limits<int>::max()) return nullptr;
    return context.tables.activeLevelReward().find(ActiveGiftLevel + 1);
}

void DailyTasks::getLevelConfirm() {
    const auto* next = nextLevelReward();
    // The price in next->gold is compared with the player's diamonds. The level itself changes
    // only with the reply.
    if (!next || player.member.getDiamond() < next->gold) return;
    context.socket.send(code::MEMBER_UPACTIVEGIFTLEVEL, proto::member::CTSUpActiveGiftLevel());
}

void DailyTasks::revSTCGetActives(const STCGetActives& reply) {
    m_activeInfo.emplace(reply.activeinfo().begin(), reply.activeinfo().end());
    // The day's first list would begin the day's tasks in the analytics, which are switched off.
    player.isFirstLoginToday = false;
    // Set before the signal, because ActiveAwardLayer::init reads both the level and the list when
    // it is called.
    ActiveGiftLevel = reply.activegiftlevel();
    activesChanged();
    if (!context.guide.isFindWidget) context.guide.continueGuide();
}

void DailyTasks::revSTCUpActiveGiftLevel(int level) {
    ActiveGiftLevel = level;
    // Closes the popup, if one is open, before the page is redrawn.
    levelRaised();
    // Until the new tiers come, the old ones show and the claim button sends nothing.
    gifts.activeGift.reset();
    gifts.sendCTSGetGiftInfo(proto::gift::activeGift);
    // Redraws the header with the new level and the activity rows, but not the tiers, which wait
    // for the reply to the request above.
    activesChanged();
}

void DailyTasks::buttonCallback(int activityId) {
    // The panel goes first, so that the next screen does not open beneath it.
    const auto closeAnd = [this](auto then) {
        m_view.remove();
        then();
    };
    switch (activityId) {
        case 2: return closeAnd([this] { m_doors.enter(Building::Gate); });
        case 3: return closeAnd([this] { context.navigator.go(core::route::Exchange{.forGold = false}); });
        case 4: return closeAnd([this] { context.navigator.go(core::route::Exchange{.forGold = true}); });
        // Activities 5 and 6 both lead to the heroes screen.
        case 5:
        case 6: return closeAnd([this] { context.navigator.go(core::route::Heroes{}); });
        default: break;
    }
    const auto* door = std::ranges::find(kDoors, activityId, &Door::activityId);
    if (door == std::end(kDoors)) return;
    // Tested before closing, so a locked function shows its message and leaves the panel open.
    if (!player.functions.isOpenFun(door->functionId))
        return context.toasts.create(context.texts.getbyKey(kLockedText));
    // door points into the static table, so the captured pointer stays valid.
    closeAnd([this, door] { m_doors.enter(door->building); });
}

} // namespace activities
