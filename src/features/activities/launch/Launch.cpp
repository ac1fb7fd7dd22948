/*
 * Handles the launch activities and the welfare days, and writes their rows and times into the
 * `Activities` object, which the daily list shares. That is why the handlers check `view()`
 * together with `isNormal` before touching the rows or the screen. Opening takes two answers: the
 * first builds the list and asks for the player's progress, the second marks what is claimed and
 * draws it. Welfare messages keep `seveDayInfo` up to date on the side.
 */
#include "features/activities/launch/Launch.h"

#include <algorithm>
#include <cmath>

#include "core/Context.h"
#include "features/activities/Activities.h"
#include "features/activities/HuodongView.h"
#include "features/activities/launch/LaunchEntries.h"
#include "features/city/City.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"

namespace activities {
namespace {

using namespace proto::openServiceActivities;
namespace code = proto::code;

} // namespace

Launch::Launch(core::Context& context, player::Player& player, city::City& city, Activities& feature)
    : m_context(context), m_player(player), m_city(city), m_feature(feature) {
    auto& socket = context.socket;
    socket.bind<STCGetOpenServerWelfareMES>(code::OPENSERVICE_OPENSERVERWELFARE_INFO,
                                            [this](const auto& reply) { requestOpenServerWelfareCall(reply); });
    socket.bind<STCReachAward>(code::OPENSERVICE_OPENSERVERWELFARE_NEW,
                               [this](const auto& push) { getReachAwardCal(push); });
    socket.bind<STCGetAward>(code::OPENSERVICE_OPENSERVERWELFARE_GET,
                             [this](const auto& reply) { getGetAwardCal(reply); });
    socket.bind<STCOServiceActivity>(code::OPENSERVICE_ISONGOING,
                                     [this](const auto& reply) { requestOpen7DayHuodongCall(reply); });
    socket.bind<STCMemberJoinMes>(code::OPENSERVICE_MEMBERINFO,
                                  [this](const auto& reply) { requestMyHuodongInfoCall(reply); });
    socket.bind<STCGetActivityItem>(code::OPENSERVICE_GETGIFT, [this](const auto& reply) { getPrizeCall(reply); });
    // Another account's welfare must not show in the next login's days.
    m_onLogout = context.session.loggedOut.connect([this] { reset(); });
}

Launch::~Launch() = default;

void Launch::requestOpenerverWelfareMES() {
    // Days already held are not asked for again. Clearing the flag lets `addDays` put them into
    // the list at once.
    if (!seveDayInfo) {
        m_context.socket.send(code::OPENSERVICE_OPENSERVERWELFARE_INFO, CTSGetOpenServerWelfareMES());
        return;
    }
    isInit7DayLayer = false;
    addDays();
}

void Launch::requestOpen7DayHuodong() {
    m_context.socket.send(code::OPENSERVICE_ISONGOING, CTSOServiceActivity());
}

void Launch::addDays() {
    if (!seveDayInfo || isInit7DayLayer || !launch::listsWelfareDays(m_context.tables)) return;
    // While the screen is closed nothing marks them as added: each call adds them again.
    auto& list = m_feature.huodongList;
    const auto days = launch::create7DayBaseData(static_cast<int>(seveDayInfo->size()));
    // The days go in front of whatever rows the list already has.
    list.insert(list.begin(), days.begin(), days.end());
    if (m_feature.view()) isInit7DayLayer = true;
}

void Launch::requestOpenServerWelfareCall(const STCGetOpenServerWelfareMES& reply) {
    seveInfo = reply.activity();
    m_feature.startTime = seveInfo->starttime();
    m_feature.endTime = seveInfo->endtime();
    // The times on screen are refreshed only when the launch list is open, not the daily one.
    if (const auto open = m_feature.view(); open && !m_feature.isNormal) open->updateHuodongTime();
    setOpen(m_feature.endTime);
    if (!seveDayInfo) seveDayInfo.emplace();
    // Days are stored by their number: a repeated answer overwrites the days it names and leaves
    // the others.
    for (const OneDayInfo& day : seveInfo->dayinfo()) (*seveDayInfo)[day.day()] = day;
}

void Launch::getReachAwardCal(const STCReachAward& push) {
    // Until the welfare answer has come there is nothing to update, and the push is dropped.
    if (!seveDayInfo) return;
    for (const UpdateItem& item : push.freshitems()) {
        launch::applyUpdate(*seveDayInfo, item.itemid(), item.value(), item.state());
    }
    if (const auto open = m_feature.view(); open && !m_feature.isNormal) open->updateNew7DayLayer();
}

void Launch::getSevenDayPrize(int itemId) {
    CTSGetAward request;
    request.set_itemid(itemId);
    m_context.socket.send(code::OPENSERVICE_OPENSERVERWELFARE_GET, request);
}

void Launch::getGetAwardCal(const STCGetAward& reply) {
    if (!seveDayInfo) return;
    launch::applyClaim(*seveDayInfo, reply.itemid(), reply.remainvalue());
    if (const auto open = m_feature.view(); open && !m_feature.isNormal) open->updateNew7DayLayer();
}

void Launch::requestOpen7DayHuodongCall(const STCOServiceActivity& reply) {
    // Only the launch list is built from this reply; the daily list that may be open stays.
    const bool isDailyOpen = m_feature.view() && m_feature.isNormal;
    if (!isDailyOpen) {
        isInit7DayLayer = false;
        m_feature.huodongList = launch::launchList(m_context.tables, m_feature.launchRows, reply, seveDayInfo);
        // With the screen open the days count as added, so the `addDays` call in
        // `requestMyHuodongInfoCall` returns early instead of inserting them a second time.
        if (seveDayInfo && m_feature.view()) isInit7DayLayer = true;
    }
    // An answer without activities keeps the earlier times, and `setOpen` below then judges by
    // those.
    if (!reply.activity().empty()) {
        const Activity& first = reply.activity(0);
        m_feature.startTime = first.starttime();
        m_feature.endTime = first.endtime();
        timeInfo = {first.starttime(), first.endtime()};
    }
    if (const auto open = m_feature.view(); open && !m_feature.isNormal) open->updateHuodongTime();
    // Sent only after the list is replaced, because the answer marks claimed rows in that list.
    m_context.socket.send(code::OPENSERVICE_MEMBERINFO, CTSMemberJoinMes());
    setOpen(m_feature.endTime);
    if (!isDailyOpen) {
        // A first result, made before the player's claims are known; the progress answer works it
        // out again and passes it to the city.
        isHaveNogetAward = launch::checkIsShowRedTishi(m_feature.huodongList, seveDayInfo, m_player);
    }
}

void Launch::requestMyHuodongInfoCall(const STCMemberJoinMes& reply) {
    const bool isDailyOpen = m_feature.view() && m_feature.isNormal;
    if (!isDailyOpen) {
        addDays();
        for (const MemberMes& progress : reply.membermes()) {
            // An entry with no claims leaves its row as it is.
            if (progress.gaintimes() <= 0) continue;
            launch::markClaimed(m_feature.huodongList, progress.type(), progress.firstcondition(),
                                progress.secondcondition());
        }
        if (const auto open = m_feature.view()) {
            open->updateListScroll();
            // An empty list has no first activity to show.
            if (!m_feature.huodongList.empty()) open->showHuodong(1);
        }
    }
    // Runs even while the daily list is open; only the work on the launch rows is skipped then.
    m_feature.fetchSignInOnce();
    if (!isDailyOpen) isHaveNogetAward = launch::checkIsShowRedTishi(m_feature.huodongList, seveDayInfo, m_player);
    updateOpenNews();
}

void Launch::getPrizeCall(const STCGetActivityItem& reply) {
    // A refused claim ends with the message: the row stays unclaimed and the dot is not worked out
    // again.
    if (!reply.issuccess()) return m_context.toasts.create("领取失败");
    // The answer is read only for its success, so the row is found through `getPrizeType`. That
    // must still describe the claimed row when the answer arrives.
    const auto& pending = m_feature.getPrizeType;
    launch::markClaimed(m_feature.huodongList, pending.type, pending.firstCondition, pending.secondCondition);
    if (const auto open = m_feature.view()) open->updateCurInfo();
    isHaveNogetAward = launch::checkIsShowRedTishi(m_feature.huodongList, seveDayInfo, m_player);
    updateOpenNews();
}

void Launch::setOpen(std::int64_t end) {
    // In whole seconds, as the server counts.
    const bool isOpen = static_cast<double>(end / 1000) >= std::floor(m_context.clock.serverTime());
    m_city.news.is7DayHuodongOpen = isOpen;
}

void Launch::updateOpenNews() {
    // The city is told only when the flag differs from what it already has.
    if (m_city.news.hasOpenServerPrize == isHaveNogetAward) return;
    m_city.news.hasOpenServerPrize = isHaveNogetAward;
    m_city.news.changed();
}

void Launch::closed() {
    // Only the state of the open screen is dropped. The welfare days stay, so the next opening can
    // add them without asking the server.
    curDay = 1;
    isInit7DayLayer = false;
}

void Launch::reset() {
    closed();
    seveInfo.reset();
    // With the days gone, the next `requestOpenerverWelfareMES` asks the server again instead of
    // using the held ones.
    seveDayInfo.reset();
    timeInfo.reset();
    m_feature.startTime = m_feature.endTime = 0;
    // The rows built from the server's settings stay until its next list replaces them.
    m_feature.getPrizeType = {};
    isHaveNogetAward = false;
}

} // namespace activities
