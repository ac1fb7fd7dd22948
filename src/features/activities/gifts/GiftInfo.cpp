/*
 * Keeps the player's gifts, boxes, tasks and stamina gift in step with the server. The send
 * methods only ask; the stored records change when a bound handler receives the answer or a push.
 * A handler stores the new state first, then fires its signal, and works out the red dots or the
 * city's gift button afresh from the stored lists, so these never drift from them. Logging out
 * drops the records.
 */
#include "features/activities/gifts/GiftInfo.h"

#include <algorithm>

#include "core/Context.h"
#include "engine/Actions.h"
#include "engine/Scene.h"
#include "features/activities/achievements/AchievementTips.h"
#include "features/city/City.h"
#include "features/prebattle/Prebattle.h"
#include "player/Player.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"

namespace activities {
namespace {

using namespace proto::gift;
using namespace proto::task;
namespace code = proto::code;

// Only this many tiers, counted from the lowest condition, can light the chest dot.
constexpr std::size_t kTiers = 6;
constexpr int kFirstVipGiftLevel = 1; ///< Its gift lights no dot.
constexpr auto kFirstOnlineGift = "9";

// Changes every record that matches; if none does, the list stays as it was.
template <class List, class Match>
void setStates(List& list, const Match& matches, int state) {
    for (auto& record : list)
        if (matches(record)) record.set_state(state);
}

} // namespace

GiftInfo::GiftInfo(core::Context& context, player::Player& player, city::City& city,
                   const prebattle::Prebattle& prebattle, AchievementTips& tips)
    : m_context(context), m_player(player), m_city(city), m_prebattle(prebattle), m_tips(tips) {
    auto& socket = context.socket;
    socket.bind<STCGetGiftInfo>(code::GIFT_GET_GIFT_INFO, [this](const auto& reply) { revSTCGetGiftInfo(reply); });
    socket.bind<STCUpdateGift>(code::GIFT_FETCH_GIFT, [this](const auto& reply) { revSTCUpdateGift(reply); });
    socket.bind<STCGetAllTask>(code::TASK_GET_ALL, [this](const auto& reply) { revSTCGetAllTask(reply); });
    socket.bind<STCUpdateTask>(code::TASK_UPDATE, [this](const auto& reply) { revSTCUpdateTask(reply); });
    socket.bind<STCGetBoxAll>(code::GIFT_GET_BOX_ALL, [this](const auto& reply) { revSTCGetBoxAll(reply); });
    socket.bind<STCGetBox>(code::GIFT_GET_BOX, [this](const auto& reply) { revSTCGetBox(reply); });
    socket.bind<STCSendBox>(code::GIFT_SEND_BOX, [this](const auto& reply) { revSTCSendBox(reply); });
    socket.bind<STCUpdateBox>(code::GIFT_UPDATA_BOX, [this](const auto& reply) { revSTCUpdateBox(reply); });
    socket.bind<proto::gift::STCGetStamina>(code::GIFT_GET_STAMINA,
                                            [this](const auto& reply) { STCGetStamina(reply); });
    m_onLogout = context.session.loggedOut.connect([this] { ReleaseAll(); });
}

GiftInfo::~GiftInfo() = default;

void GiftInfo::sendCTSGetGiftInfo(GiftType type) {
    CTSGetGiftInfo request;
    request.set_type(type);
    m_context.socket.send(code::GIFT_GET_GIFT_INFO, request);
}

void GiftInfo::sendCTSFetchGift(GiftType type, int id, std::optional<int> awardId) {
    CTSFetchGift request;
    request.set_type(type);
    request.set_id(id);
    if (awardId) request.set_awardid(*awardId);
    m_context.socket.send(code::GIFT_FETCH_GIFT, request);
}

void GiftInfo::sendCTSGetAllTask() {
    m_context.socket.send(code::TASK_GET_ALL, CTSGetAllTask());
}

void GiftInfo::sendCTSGetStaminaAward() {
    m_context.socket.send(code::GIFT_GET_STAMINA_AWARD, CTSGetStaminaAward());
}

void GiftInfo::sendCTSGetStamina() {
    m_context.socket.send(code::GIFT_GET_STAMINA, CTSGetStamina());
}

// The stamina gift is not among these requests; its row appears once a stamina message arrives.
void GiftInfo::initSend() {
    sendCTSGetGiftInfo(proto::gift::activeGift);
    sendCTSGetAllTask();
    m_context.socket.send(code::GIFT_GET_BOX_ALL, CTSGetBoxAll());
    sendCTSGetGiftInfo(proto::gift::vipGift);
}

void GiftInfo::ReleaseAll() {
    // The lists become absent rather than empty, which makes `revSTCUpdateGift` and
    // `revSTCUpdateTask` ignore updates until a new list has come.
    vipGift.reset();
    activeGift.reset();
    boxGift.reset();
    AchievementGift.reset();
    powerGift.reset();
    // The city's gift button goes with the boxes.
    if (m_city.news.hasGiftBox) {
        m_city.news.hasGiftBox = false;
        m_city.news.changed();
    }
}

void GiftInfo::revSTCGetGiftInfo(const STCGetGiftInfo& reply) {
    switch (reply.type()) {
        case proto::gift::vipGift:
            vipGift.emplace(reply.gift().begin(), reply.gift().end());
            vipGiftsChanged();
            break;
        case proto::gift::activeGift:
            activeGift.emplace(reply.gift().begin(), reply.gift().end());
            // The sort must come before the signal and the dots: `updateRedSpotData` takes the
            // first `kTiers` entries as the lowest tiers. Equal conditions keep the server's
            // order.
            std::ranges::stable_sort(*activeGift, {}, &GiftGPB::condition);
            activeGiftsChanged();
            break;
        // Nothing is stored for this type, so the dots need no new look.
        case startService: return;
        default: break;
    }
    updateRedSpotData();
}

void GiftInfo::revSTCUpdateGift(const STCUpdateGift& reply) {
    if (reply.date().empty()) return;
    for (const UpdateGiftGPB& update : reply.date()) {
        const auto sameId = [&update](const GiftGPB& gift) { return gift.id() == update.id(); };
        switch (update.type()) {
            case proto::gift::vipGift:
                // This leaves the switch, not the loop: without a VIP list the entry is skipped
                // and the rest of the batch still counts.
                if (!vipGift) break;
                setStates(*vipGift, sameId, update.state());
                vipGiftUpdated(update.id(), update.state());
                break;
            case proto::gift::activeGift:
                if (!activeGift) break;
                setStates(*activeGift, sameId, update.state());
                // Fired once for each tier entry, so a batch with three of them redraws the
                // listeners three times, each time from the states stored so far.
                activeGiftUpdated();
                break;
            // A launch gift has nothing to change here; the batch's other entries still count.
            default: break;
        }
    }
    updateRedSpotData();
}

void GiftInfo::revSTCGetAllTask(const STCGetAllTask& reply) {
    AchievementGift.emplace(reply.tasks().begin(), reply.tasks().end());
    tasksReplaced();
    updateRedSpotDataByAchievement();
}

void GiftInfo::revSTCUpdateTask(const STCUpdateTask& reply) {
    // Before the first task list a push is dropped whole, its tip included; the list that comes
    // later brings the states.
    if (!AchievementGift) return;
    const TaskGPB& pushed = reply.task();
    if (pushed.state() == kTaskReached) {
        m_tips.push(pushed);
        // The tip is queued in any case. A display already running takes it in, a battle delays
        // it, and otherwise the display starts at once.
        if (m_tips.isShowing()) {
            m_tips.showpushItem();
        } else if (isBattleOnScreen()) {
            waitForBattleEnd();
        } else {
            m_tips.showTips();
        }
    }
    // A task is known by its type and id together; the same id under another type is a different
    // task.
    const auto held = std::ranges::find_if(*AchievementGift, [&pushed](const TaskGPB& task) {
        return task.type() == pushed.type() && task.taskid() == pushed.taskid();
    });
    if (held != AchievementGift->end()) {
        held->set_state(pushed.state());
        taskChanged(pushed.taskid(), pushed.type(), pushed.state());
    } else {
        // A task new to the list is added without `taskChanged`, which speaks only of tasks
        // already held.
        AchievementGift->push_back(pushed);
    }
    updateRedSpotDataByAchievement();
}

bool GiftInfo::isBattleOnScreen() const {
    return m_context.session.isfightScene || m_prebattle.fightBeginView();
}

void GiftInfo::waitForBattleEnd() {
    // Looks every 2 seconds, then waits 2 more on the scene it finds. If a battle ends half a
    // second after a look, the next look comes 1.5 seconds later and the tips 3.5 seconds after
    // the end.
    cd_timeId = m_context.engine.scheduler().every(kToastWait, [this] {
        if (isBattleOnScreen()) return;
        // The repeating look has done its work; left running, it would start the tips again every
        // 2 seconds.
        cd_timeId = {};
        // Dropped with the scene it waits on; the queue stays for the next chance.
        if (const auto scene = m_context.engine.runningScene())
            scene->run(engine::act::after(static_cast<float>(kToastWait), [this] { m_tips.showTips(); }));
    });
}

void GiftInfo::revSTCGetBoxAll(const STCGetBoxAll& reply) {
    boxGift.emplace(reply.box().begin(), reply.box().end());
    const bool firstOnlineGiftWaits = std::ranges::any_of(*boxGift, [](const BoxGPB& box) {
        return box.type() == onlineGift && box.has_not_() && box.not_() == kFirstOnlineGift &&
               box.state() == kBoxCounting;
    });
    if (firstOnlineGiftWaits) {
        // The server starts counting the first online gift.
        proto::member::CTSOnlineGift request;
        request.set_state(-1);
        // The same gift as `kFirstOnlineGift`, there as text and here as a number: the two must
        // change together.
        request.set_giftid(9);
        m_context.socket.send(code::MEMBER_CHECKONLINEGIFT, request);
    }
    boxesAltered();
}

void GiftInfo::revSTCGetBox(const STCGetBox& reply) {
    if (boxGift) {
        for (const std::int64_t id : reply.id())
            setStates(
                *boxGift, [id](const BoxGPB& box) { return box.id() == id; }, kBoxClaimed);
    }
    // Fired after the states are stored, and also when no box list is held. The vector is a
    // temporary of this call, so a listener that needs the ids later must copy them.
    boxesClaimed({reply.id().begin(), reply.id().end()});
    boxesAltered();
}

void GiftInfo::revSTCSendBox(const STCSendBox& reply) {
    // A box may be pushed before the full list has come. It starts a list of its own so that it
    // shows at once; the full list later replaces it.
    if (!boxGift) boxGift.emplace();
    boxGift->push_back(reply.box());
    boxesAltered();
}

void GiftInfo::revSTCUpdateBox(const STCUpdateBox& reply) {
    if (boxGift) {
        for (const UpdateBoxGPB& update : reply.date()) {
            // Only online gifts take their state from this message; other entries are passed over.
            if (update.type() != onlineGift) continue;
            setStates(
                *boxGift, [&update](const BoxGPB& box) { return box.id() == update.id(); }, update.state());
        }
    }
    boxesUpdated();
    boxesAltered();
    updateRedSpotData();
}

void GiftInfo::STCGetStamina(const proto::gift::STCGetStamina& reply) {
    powerGift = reply;
    boxesAltered();
}

void GiftInfo::boxesAltered() {
    const bool hasGift = checkHasGift();
    // The city is told only when the answer flips, while `boxesChanged` fires every time, because
    // the rows can change while the button stays.
    if (hasGift != m_city.news.hasGiftBox) {
        m_city.news.hasGiftBox = hasGift;
        m_city.news.changed();
    }
    boxesChanged();
}

// Returns copies, so a caller may keep or change them without touching the stored boxes. No list
// and no claimable box both give an empty result.
std::vector<BoxGPB> GiftInfo::getBoxNum() const {
    std::vector<BoxGPB> listed;
    if (!boxGift) return listed;
    for (const BoxGPB& box : *boxGift) {
        if (box.state() == kBoxClaimable && box.type() != vipFirstGift && box.type() != onlineGift)
            listed.push_back(box);
    }
    return listed;
}

bool GiftInfo::checkHasGift() const {
    if (powerGift && powerGift->state() == 0) return true;
    // Uses the very filter the list is drawn from, so the button and the rows agree.
    return !getBoxNum().empty();
}

void GiftInfo::updateRedSpotData() {
    const auto claimable = [](const GiftGPB& gift) { return gift.state() == kGiftClaimable; };
    bool tierDue = false;
    if (activeGift) {
        // The smaller count keeps the range inside the list: with 4 tiers all 4 are looked at,
        // with 8 only the first 6.
        const auto tiers = std::min(activeGift->size(), kTiers);
        tierDue = std::any_of(activeGift->begin(), activeGift->begin() + static_cast<long>(tiers), claimable);
    }
    // A claimable gift with condition 1 leaves the dot dark; one with condition 2 lights it.
    // Without a list the dot goes out.
    const bool vipDue = vipGift && std::ranges::any_of(*vipGift, [&](const GiftGPB& gift) {
                            return claimable(gift) && gift.condition() != kFirstVipGiftLevel;
                        });
    m_player.redSpots.set(player::kActivityChestDot, tierDue);
    m_player.redSpots.set(player::kVipGiftDot, vipDue);
    updateRedSpotDataByAchievement();
}

void GiftInfo::updateRedSpotDataByAchievement() {
    m_player.redSpots.set(player::kAchievementDot,
                          AchievementGift && std::ranges::any_of(*AchievementGift, [](const TaskGPB& task) {
                              return task.state() == kTaskReached;
                          }));
}

} // namespace activities
