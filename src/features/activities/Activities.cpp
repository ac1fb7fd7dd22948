/*
 * Keeps the activities' state between the server, the activity screen and the city's badges.
 * Requests go out from the public methods, and the replies come back through handlers bound in the
 * constructor, which change huodongList or registration first and refresh the city and the open
 * screen afterwards. Replies may arrive while the screen is closed, so handlers ask view() before
 * touching it. Logging out returns the daily state to its beginning through reset().
 */
#include "features/activities/Activities.h"

#include <algorithm>

#include "core/Context.h"
#include "core/routes/Activities.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "features/activities/HuodongView.h"
#include "features/city/City.h"
#include "features/login/Login.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/functionType.pb.h"
#include "protocol/loginAward.pb.h"
#include "protocol/openServiceActivities.pb.h"
#include "protocol/routineTask.pb.h"
#include "protocol/transcode.pb.h"

namespace activities {
namespace {

using namespace proto::routineTask;
namespace code = proto::code;

constexpr float kSignInTouchBlock = 2;
constexpr int kGrowthFundActivity = 9;

// The query and the sign-in answer with different message types that share these three accessors.
// Their order must match the fields of SignInRecord.
template <class Record>
SignInRecord recordOf(const Record& message) {
    return {message.count(), message.ym(), message.issignin()};
}

} // namespace

Activities::Activities(core::Context& context, player::Player& player, city::City& city, login::Login& login)
    : context(context), player(player), city(city), login(login), launch(context, player, city, *this) {
    // The city calls this whenever it wants to know, so the answer comes from the list as it is
    // then. The destructor takes it back because it captures this object.
    city.news.growFundPrize = [this] { return isFundDue(); };
    context.navigator.on<core::route::Activities>([this](const auto& route) {
        create(route.daily);
        // The launch list's button, the only opener of that list, also gives the screen its touches.
        if (!route.daily) enableTouch(true);
    });
    context.socket.bind<STCGetAllRoutineTask>(code::ROUTINETASK_GETALL,
                                              [this](const auto& reply) { requestNormalHuodongCall(reply); });
    context.socket.bind<STCReceiveRoutineAward>(code::ROUTINETASK_RECAWARD,
                                                [this](const auto& reply) { getNormalPrizeCall(reply); });
    context.socket.bind<STCPayGrowthFund>(code::ROUTINETASK_PAYGROWTHFUND,
                                          [this](const auto& reply) { buyGrowFundCall(reply); });
    context.socket.bind<proto::loginAward::STCGetLoginInfo>(code::LOGIN_AWARD_GET_INFO,
                                                            [this](const auto& reply) { takeSignIn(recordOf(reply)); });
    context.socket.bind<proto::loginAward::STCSingnIn>(code::LOGIN_SIGN_IN, [this](const auto& reply) {
        // The function leaves the list before the red spots are updated, so they are not worked
        // out with today's sign-in still in it.
        this->player.functions.refreshFunctionList.erase(proto::functionType::SIGN_IN);
        this->player.redSpots.updateRedSpot();
        takeSignIn(recordOf(reply));
    });
    m_onLogout = context.session.loggedOut.connect([this] { reset(); });
    m_onTablesRebuilt = login.tablesRebuilt.connect([this] { launchRows.clear(); });
    m_onNamed = login.newcomer.named.connect([this] {
        launch.requestOpenerverWelfareMES();
        launch.requestOpen7DayHuodong();
    });
}

Activities::~Activities() {
    city.news.growFundPrize = nullptr;
}

engine::Ref<HuodongView> Activities::view() const {
    return gui::whileRunning(m_view);
}

void Activities::create(bool daily) {
    if (view()) return;
    // Mode and list are set before the view is added, because the view is handed this object and
    // may read them at once.
    isNormal = daily;
    huodongList.clear();
    m_view = context.engine.runningScene()->add<HuodongView>(*this);
    // The list goes with the screen, however it leaves: closed, or with its scene.
    m_view->onExit([this] { closed(); });
    if (daily) {
        // The screen opens with an empty list; requestNormalHuodongCall() fills it when the reply
        // comes.
        context.socket.send(code::ROUTINETASK_GETALL, CTSGetAllRoutineTask());
    } else {
        launch.requestOpenerverWelfareMES();
        launch.requestOpen7DayHuodong();
    }
}

void Activities::enableTouch(bool enable) {
    if (const auto open = view()) open->enableTouch(enable);
}

void Activities::closed() {
    player.redSpots.updateRedSpot();
    // The city has drawn its badges while the list was still held: a fund reward keeps the sign-in button's dot until
    // the city next draws them.
    huodongList.clear();
    // Set directly and not through updateFundNews(), so the city is not told from here and the dot
    // can stay as described above.
    m_isFundDue = false;
    launch.closed();
}

void Activities::requestNormalHuodongCall(const STCGetAllRoutineTask& reply) {
    // The list is replaced even with no screen open, because the city's badge depends on the
    // growth fund in it.
    huodongList = dailyList(context.tables, reply);
    updateFundNews();
    if (const auto open = view()) {
        open->updateListScroll();
        open->showHuodong(1);
        player.redSpots.updateRedSpot();
    }
    fetchSignInOnce();
}

void Activities::fetchSignInOnce() {
    // Only an answer counts: a query that is lost or refused is asked again by the next list.
    if (m_isGetSiginInfo) return;
    // takeSignIn() sets the flag and reset() clears it, so the next login asks afresh.
    context.socket.send(code::LOGIN_AWARD_GET_INFO, proto::loginAward::CTSGetLoginInfo());
}

void Activities::claim(int activityId, int boxId) {
    // The handler reads only success from the reply, so what was claimed has to be remembered
    // here.
    m_pending = {activityId, boxId};
    CTSReceiveRoutineAward request;
    request.set_activityid(activityId);
    request.set_awardboxid(boxId);
    context.socket.send(code::ROUTINETASK_RECAWARD, request);
}

void Activities::getNormalPrizeCall(const STCReceiveRoutineAward& reply) {
    if (!reply.success()) return context.toasts.create("领取失败");
    // The list changes first: both isFundDue() and the open page go by it. A refused claim leaves
    // it untouched.
    applyClaim(huodongList, m_pending.activityId, m_pending.boxId);
    updateFundNews();
    if (const auto open = view()) open->updateCurInfo();
}

void Activities::buyGrowthFund() {
    CTSPayGrowthFund request;
    request.set_activityid(kGrowthFundActivity);
    context.socket.send(code::ROUTINETASK_PAYGROWTHFUND, request);
}

void Activities::buyGrowFundCall(const STCPayGrowthFund& reply) {
    if (!reply.success()) return;
    // Marks the growth fund as bought and leaves the flag of the other entries as it was. Level
    // rewards already reached can become due through this alone.
    for (Entry& entry : huodongList) entry.isBuy |= entry.kind == Entry::kGrowthFund;
    updateFundNews();
    if (const auto open = view()) open->updateCurInfo();
}

bool Activities::isFundDue() const {
    // An empty list has nothing due.
    return std::ranges::any_of(huodongList, [this](const Entry& entry) {
        return entry.kind == Entry::kGrowthFund && hasPrizeToGet(entry, player.member.grade);
    });
}

void Activities::updateFundNews() {
    if (std::exchange(m_isFundDue, isFundDue()) != m_isFundDue) city.news.changed();
}

void Activities::sendRegistration() {
    // The block runs for its own time; the reply does not lift it.
    context.engine.input().blockTouches(kSignInTouchBlock);
    context.socket.send(code::LOGIN_SIGN_IN, proto::loginAward::CTSSingnIn());
}

// Serves both the first query and the reply to a sign-in, so either one counts as this login's
// answer and stops further queries.
void Activities::takeSignIn(const SignInRecord& record) {
    registration = record;
    m_isGetSiginInfo = true;
    city.news.isSignInOpen = record.isSignIn;
    city.news.changed();
    const auto open = view();
    // Another page may be selected, or none, and those do not show the record.
    if (open && open->selected() && open->selected()->kind == Entry::kMonthlySignIn) open->updateCurInfo();
}

void Activities::redeemCode(const std::string& code) {
    if (code.empty()) return context.toasts.create("请输入兑换码");
    login.redeemGiftCode(code, std::nullopt);
}

void Activities::reset() {
    // The screen goes first, while the state it shows still exists. The list must be empty before
    // updateFundNews(), which works from it.
    m_view.remove();
    huodongList.clear();
    registration.reset();
    updateFundNews();
    // Cleared along with the registration: if it stayed set, the next login would never fetch its
    // own record.
    m_isGetSiginInfo = false;
    isNormal = false;
    m_pending = {};
}

} // namespace activities
