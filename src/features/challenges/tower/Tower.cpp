/*
 * Holds the state of the tower climb, takes in the server's replies and refreshes the tower's
 * screen where it is open. The send methods only ask; the handlers bound in bindReplies and
 * bindSideReplies store what comes back and then redraw what it affects. A challenge passes
 * through prebattle to m_battles, and its result is stored with a flag for a win or a loss.
 * Leaving a battle goes through the city, with the tower named as the window to open there.
 */
#include "features/challenges/tower/Tower.h"

#include "core/Context.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "engine/Scene.h"
#include "features/battle/Battles.h"
#include "features/challenges/tower/TowerPanels.h"
#include "features/challenges/tower/UnderTownView.h"
#include "features/prebattle/Prebattle.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "protocol/undertown.pb.h"
#include "tables/AnimationPaths.h"
#include "tables/FigureFixes.h"

namespace challenges {

using namespace proto::undertown;
namespace code = proto::code;
using battle::Kind;

namespace {

constexpr int kFloorsToPreload = 10;
constexpr int kCampaignFormation = 1;

} // namespace

Tower::Tower(core::Context& context, player::Player& player, battle::Battles& battles, prebattle::Prebattle& prebattle)
    : context(context), player(player), prebattle(prebattle), m_battles(battles) {
    context.navigator.on<core::route::Tower>([this] { open(); });
    bindReplies();
    bindSideReplies();
    // The prebattle window can also close when the tower's screen is gone, so the screen is tested
    // first.
    m_onPrebattleClosed = prebattle.closed.connect([this] {
        if (view()) m_view->backEff();
    });
    // The screen goes without a word; the reconnect offer stands alone.
    m_onConnectionLost = context.session.connectionLost.connect([this] { m_view.remove(); });
    m_onLogout = context.session.loggedOut.connect([this] {
        m_view.remove();
        forget();
    });
}

/// The climb and the loss of the last battle still show at the next opening, whoever has logged in meanwhile.
void Tower::forget() {
    // With maxFloor at 0 the sweep offers nothing until the next STCGetInfo. monsterlist is left
    // alone, and its entries are overwritten floor by floor as replies come.
    curFloor = maxFloor = resetCount = resetCost = sweepVipGrade = RankInfoId = 0;
    resetCostType = false;
    boxes.clear();
    explain.clear();
    boxID.reset();
}

// m_view can still refer to a screen that no longer runs, so code that reacts to replies asks here
// before it uses m_view.
engine::Ref<UnderTownView> Tower::view() const {
    return gui::whileRunning(m_view);
}

void Tower::bindReplies() {
    core::Socket& socket = context.socket;
    // Inside the class the bare name STCGetInfo means the method, so message types that share a
    // method's name are written with their namespace. The others, such as STCChallenge, need none.
    socket.bind<proto::undertown::STCGetInfo>(code::UNDER_TOWN_INFO, [this](const auto& reply) { STCGetInfo(reply); });
    socket.bind<proto::undertown::STCGetMonster>(code::UNDER_TOWN_MONSTER,
                                                 [this](const auto& reply) { STCGetMonster(reply); });
    socket.bind<STCChallenge>(code::UNDER_TOWN_CHALLENGE, [this](const STCChallenge& reply) {
        prebattle.open({.isFightType = Kind::PveUnderTown,
                        .curLineType = kCampaignFormation,
                        .lineup = reply.lineup(),
                        .onLeave = [this] { leaveBattle(); }});
    });
    socket.bind<STCAttack>(code::UNDER_TOWN_ATTACK, [this](const STCAttack& reply) {
        // The prebattle window closes before the battle starts. Its onLeave and the battle's
        // onQuit share the same way out, leaveBattle.
        prebattle.closeFun();
        m_battles.start({.kind = Kind::PveUnderTown,
                         .record = reply.battle(),
                         .onFinish = [this](bool won) { prebattle.showResult(won); },
                         .onQuit = [this] { leaveBattle(); }});
    });
    socket.bind<proto::undertown::STCAttackResult>(code::UNDER_TOWN_ATTACK_RESULT,
                                                   [this](const auto& reply) { STCAttackResult(reply); });
}

void Tower::bindSideReplies() {
    core::Socket& socket = context.socket;
    socket.bind<STCReset>(code::UNDER_TOWN_RESET, [this](const STCReset& reply) {
        // Only these four values change with a reset; maxFloor and the unclaimed boxes stay as
        // they were.
        resetCount = reply.resetcount();
        curFloor = reply.curfloor();
        resetCost = reply.resetcost();
        resetCostType = reply.resetcosttype();
        if (view()) m_view->onEnterInit();
    });
    socket.bind<STCShowBox>(code::UNDER_TOWN_SHOW_BOX, [this](const STCShowBox& reply) {
        // The reply is dropped if the screen has gone, if showBox has not asked for a box, or if a
        // box window is already up, so that windows do not stack.
        if (!view() || !boxID || gui::whileRunning(boxView)) return;
        boxView = underTownAwardView(*this, reply);
    });
    socket.bind<STCGetBox>(code::UNDER_TOWN_GET_BOX, [this](const STCGetBox& reply) {
        // One box of that floor is claimed; another of the same floor still waits.
        if (const auto found = std::ranges::find(boxes, reply.boxid()); found != boxes.end()) boxes.erase(found);
        if (view()) m_view->initBox();
    });
    socket.bind<proto::undertown::STCShowSweep>(code::UNDER_TOWN_SHOW_SWEEP,
                                                [this](const auto& reply) { STCShowSweep(reply); });
    socket.bind<STCSweep>(code::UNDER_TOWN_SWEEP, [this](const STCSweep& reply) {
        curFloor = reply.floor();
        if (view()) m_view->onEnterInit();
    });
    socket.bind<STCRank>(code::UNDER_TOWN_RANK, [this](const STCRank& reply) {
        if (view()) underTownRankView(*this, reply);
    });
    socket.bind<STCGetRankInfo>(code::UNDER_TOWN_RANK_INFO,
                                [this](const STCGetRankInfo& reply) { showTownRanInfokView(*this, reply); });
}

void Tower::open() {
    // The pending award is applied before the new screen is built, so the screen starts from the
    // player's updated values.
    prebattle.applyPendingAward();
    m_view.remove();
    m_view = context.engine.runningScene()->add<UnderTownView>(*this);
}

void Tower::STCGetInfo(const proto::undertown::STCGetInfo& reply) {
    curFloor = reply.curfloor();
    maxFloor = reply.maxfloor();
    resetCount = reply.resetcount();
    sweepVipGrade = reply.sweepvipgrade();
    explain = reply.explain();
    resetCost = reply.resetcost();
    resetCostType = reply.resetcosttype();
    // The list is replaced and not appended to, so a repeated reply adds no duplicate boxes.
    boxes.assign(reply.boxes().begin(), reply.boxes().end());
}

void Tower::STCGetMonster(const proto::undertown::STCGetMonster& reply) {
    // The three lists run in parallel, and the shortest sets the count: 5 floors, 5 monsters and 4
    // awards give 4 entries, and no index runs past an end.
    const int count = std::min({reply.floor_size(), reply.monster_size(), reply.awards_size()});
    for (int index = 0; index < count; ++index) {
        monsterlist[reply.floor(index)] = {reply.monster(index), reply.awards(index)};
    }
    // The entries are stored even without a screen, because leaveBattle reads them to choose what
    // to preload.
    if (!view()) return;
    for (int index = 0; index < count; ++index) m_view->updateMonster(reply.floor(index));
    // The floor after the last cleared one is the next to be fought, and its award is refreshed
    // once the whole reply is stored.
    m_view->updateMonsteraward(floorsCleared() + 1);
}

void Tower::STCAttackResult(const proto::undertown::STCAttackResult& reply) {
    prebattle.receiveResult(reply.award());
    curFloor = reply.gpb().floor();
    // The current floor is taken over either way, the highest floor only after a win. The flags
    // are raised here and the screen is not told.
    if (reply.result() > 0) {
        isWinEff = true;
        maxFloor = reply.gpb().maxfloor();
    } else {
        isShowLose = true;
    }
}

void Tower::STCShowSweep(const proto::undertown::STCShowSweep& reply) {
    std::map<int, proto::undertown::UnderTownSweepGPB> offers;
    for (const auto& offer : reply.gpb()) {
        // With maxFloor 20 an offer for floor 20 is kept, while those for 0 and 21 are dropped. If
        // a floor comes twice the later offer wins, and the map keeps the floors in ascending
        // order.
        if (offer.floor() >= 1 && offer.floor() <= maxFloor) offers[offer.floor()] = offer;
    }
    if (offers.empty()) return context.toasts.create("当前无层可跳");
    // A sweep window that is already open stays as it is, and the new offers are not shown.
    if (view() && !gui::whileRunning(sweepView)) sweepView = underTownShowSweepView(*this, offers);
}

void Tower::leaveBattle() {
    core::route::City city{.needOpenUiId = core::route::CityEntry::Tower, .throughLoadingScene = true};
    // With 12 floors cleared this looks at floors 13 to 22, the ones the player is about to see.
    for (int floor = floorsCleared() + 1; floor <= floorsCleared() + kFloorsToPreload; ++floor) {
        const auto found = monsterlist.find(floor);
        // Floors whose monsters have not been received are skipped; preloading sends no request
        // for them.
        if (found == monsterlist.end()) continue;
        auto path = tables::rolePath(tables::FigureFixes::baseName(found->second.monster));
        // A figure without a path adds nothing to the preload list.
        if (!path.empty()) city.alsoPreload.push_back(std::move(path));
    }
    context.navigator.go(city);
}

void Tower::requestMonsters(const std::vector<int>& floors) {
    // An empty list sends nothing, so callers need not check it. Otherwise the floors travel
    // together in one request.
    if (floors.empty()) return;
    CTSGetMonster request;
    for (const int floor : floors) request.add_floor(floor);
    context.socket.send(code::UNDER_TOWN_MONSTER, request);
}

void Tower::sendCTSChallenge() {
    context.socket.send(code::UNDER_TOWN_CHALLENGE, CTSChallenge());
}

void Tower::sendCTSReset() {
    context.socket.send(code::UNDER_TOWN_RESET, CTSReset());
}

void Tower::sendShowSweep() {
    context.socket.send(code::UNDER_TOWN_SHOW_SWEEP, CTSShowSweep());
}

void Tower::sendCTSRank() {
    context.socket.send(code::UNDER_TOWN_RANK, CTSRank());
}

void Tower::showBox(int floor) {
    // Set before the request goes out, because the handler of the reply ignores it while boxID is
    // empty. The floor's number serves as the box's id.
    boxID = floor;
    CTSShowBox request;
    request.set_boxid(floor);
    context.socket.send(code::UNDER_TOWN_SHOW_BOX, request);
}

} // namespace challenges
