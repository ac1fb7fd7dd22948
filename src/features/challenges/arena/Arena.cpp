/*
 * Keeps what the server says of the player's ranked duels and turns its replies and pushes into
 * screens and battles. The public calls mostly just send a request; the answer comes back through
 * the handlers bound in the constructor, which update the stored summary and opponents. A duel
 * takes two round trips: choosing an opponent fetches the lineup for the prebattle screen, and the
 * attack reply then carries the battle, the new rank and the award together. Screens are looked up
 * as running ones before a handler redraws them, because a reply may come after its screen has
 * closed.
 */
#include "features/challenges/arena/Arena.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/Layers.h"
#include "core/routes/Challenges.h"
#include "engine/Scene.h"
#include "features/battle/Battles.h"
#include "features/challenges/arena/ArenaPanels.h"
#include "features/challenges/arena/ArenaTags.h"
#include "features/challenges/arena/ArenaView.h"
#include "features/city/News.h"
#include "features/formation/Formation.h"
#include "features/inventory/store/TimingShop.h"
#include "features/prebattle/Prebattle.h"
#include "gui/Layout.h"
#include "gui/WhileRunning.h"
#include "gui/Widget.h"
#include "player/Player.h"
#include "protocol/secreStore.pb.h"
#include "protocol/transcode.pb.h"
#include "widgets/MyPanel.h"
#include "widgets/MyTitleListView.h"

namespace challenges {

using namespace proto::pvp;
namespace code = proto::code;
using battle::Kind;

constexpr std::string_view kSpectatingPath = "newSource/pvpLookVideoView.json";
constexpr int kSpectatingText = 6003083;

Arena::Arena(core::Context& context, player::Player& player, battle::Battles& battles, prebattle::Prebattle& prebattle,
             Neighbours neighbours)
    : context(context),
      player(player),
      tips(neighbours.tips),
      m_battles(battles),
      m_prebattle(prebattle),
      m_shopClock(neighbours.shopClock) {
    // The handlers from here on capture `this`, so the arena must stay at one address while they
    // are bound.
    context.navigator.on<core::route::Arena>([this] { open(); });
    context.navigator.on<core::route::ArenaMatching>([this](const auto& route) { showMatching(route.isSeeking); });
    bindDuels();
    bindRankings();
    bindLive();
    m_onCooldown = player.cooldowns.updated.connect([this](int id) {
        // Other cooldowns report through the same signal. The view is looked up at each event
        // because the arena lives on while its screen comes and goes.
        if (id == player::Cooldowns::kArena && view()) m_view->fullCD();
    });
    m_onPrebattleClosed = prebattle.closed.connect([this] {
        if (view()) m_view->fullMyGeneralList();
    });
    m_onLineUpClosed = neighbours.formation.lineUpClosed.connect([this](int) {
        if (view()) m_view->fullMyGeneralList();
    });
    m_onNews = neighbours.news.changed.connect([this] {
        if (view()) m_view->updateRedSpot();
    });
    // Everything learnt from the server belongs to one login. Clearing the summary also keeps the
    // screen from opening until the next one arrives, and curind at 0 makes a late lineup reply
    // fall out of range.
    m_onLogout = context.session.loggedOut.connect([this] {
        data_PvpInfo.reset();
        data_curOps.clear();
        oldRank.reset();
        curind = 0;
        isShow = false;
        m_matching.remove();
        m_spectating.remove();
    });
}

engine::Ref<gui::Widget> Arena::matching() const {
    return gui::whileRunning(m_matching);
}

void Arena::showMatching(bool isSeeking) {
    if (!isSeeking) return m_matching.remove();
    // A second seeking answer leaves the panel that is already up, so two never stack.
    if (matching()) return;
    m_matching = gui::loadInto(*context.engine.runningScene(), "newSource/pvpMatchView.json");
    m_matching->setZ(core::kModalZ - 1);
    // Cancel only asks the server to stop; the panel stays until the answer with a state other
    // than `seek` closes it.
    m_matching->get(tag::kMatchingCancel)->onClick([this] {
        CTSPvpState request;
        request.set_state(stop);
        context.socket.send(code::PVP_STATE, request);
    });
    core::backTaps(*m_matching, {m_matching->get(tag::kMatchingCancel)});
}

engine::Ref<widgets::MyPanel> Arena::spectating() const {
    return gui::whileRunning(m_spectating);
}

engine::Ref<ArenaView> Arena::view() const {
    return gui::whileRunning(m_view);
}

engine::Ref<widgets::MyTitleListView> Arena::records() const {
    return gui::whileRunning(m_records);
}

void Arena::bindDuels() {
    core::Socket& socket = context.socket;
    // The opponents are copied out of the summary because a paid refresh replaces them alone.
    socket.bind<STCGetPvpInfo>(code::PVP_GET_INFO, [this](const STCGetPvpInfo& reply) {
        data_PvpInfo = reply;
        data_curOps.assign(reply.ops().begin(), reply.ops().end());
    });
    // A refresh is paid for: its opponents are kept even when the screen has gone meanwhile.
    socket.bind<STCRefresh>(code::PVP_REFRESH, [this](const STCRefresh& reply) {
        data_curOps.assign(reply.ops().begin(), reply.ops().end());
        if (view()) m_view->fullOPP();
    });
    socket.bind<STCRefreshPvpInfo>(code::PVP_ARENA_COUNT, [this](const STCRefreshPvpInfo& reply) {
        // Only two fields are patched, so without a summary to patch the reply is dropped.
        if (!data_PvpInfo) return;
        data_PvpInfo->set_cont(reply.cont());
        data_PvpInfo->set_reshcount(reply.reshcount());
        if (!view()) return;
        m_view->fullMyInfo();
        m_view->fullCD();
    });
    socket.bind<STCGetOpponentGPB>(code::PVP_GET_OPPONENT, [this](const STCGetOpponentGPB& reply) {
        // The reply's lineup is joined to the opponent picked in choose(). The list or curind may
        // have changed since the request, hence a second range check.
        if (curind < 1 || curind > std::ssize(data_curOps)) return;
        const OpponentInfo& opponent = data_curOps[curind - 1];
        m_prebattle.open({.isFightType = Kind::Pvp,
                          .curLineType = kArenaFormation,
                          .lineup = reply.lineupgpb(),
                          .id = opponent.id(),
                          .isMember = opponent.ismember()});
    });
    socket.bind<STCAttack>(code::PVP_ATTACK, [this](const STCAttack& reply) { revSTCAttack(reply); });
}

void Arena::bindRankings() {
    core::Socket& socket = context.socket;
    socket.bind<STCGetRanks>(code::PVP_GET_RANKS, [this](const STCGetRanks& reply) { revSTCGetRanks(reply); });
    socket.bind<STCGetRankInfo>(code::PVP_GET_RANK_INFO,
                                [this](const STCGetRankInfo& reply) { showRankedPlayer(*this, reply); });
    socket.bind<STCGetVideos>(code::PVP_GET_VIDEOS, [this](const STCGetVideos& reply) { revSTCGetVideos(reply); });
    socket.bind<STCGetVideo>(code::PVP_GET_VIDEO, [this](const STCGetVideo& reply) { revSTCGetVideo(reply); });
}

void Arena::bindLive() {
    core::Socket& socket = context.socket;
    // The matching panel opens on the seeking answer and closes on the stopping one.
    socket.bind<STCState>(code::PVP_STATE, [this](const STCState& reply) { showMatching(reply.state() == seek); });
    socket.bind<STCStart>(code::PVP_START, [this](const STCStart& push) { pvpAttackCallBack(push); });
    // The reply's contents are not used: its arrival alone opens the notice, with a fixed text. An
    // earlier notice goes first, so there is one at a time.
    socket.bind<STCLookVideo>(code::PVP_LOOK_VIDEO, [this](const STCLookVideo&) {
        m_spectating.remove();
        m_spectating = context.engine.runningScene()->add<widgets::MyPanel>(std::string(kSpectatingPath));
        m_spectating->curView()->setTextOf(tag::kSpectatingText, context.texts.getbyKey(kSpectatingText));
    });
    socket.bind<STCStartVideo>(code::PVP_START_VIDEO, [this](const STCStartVideo& push) { revSTCStartVideo(push); });
    // A chunk may come before its battle is on screen, and waits for it.
    socket.bind<STCVideo>(code::PVP_VIDEO, [this](const STCVideo& push) { m_battles.addSpectatedChunk(push.step()); });
}

void Arena::CTSGetPvpInfo() {
    // The full name is needed because inside the class the method hides the message type of the
    // same name.
    context.socket.send(code::PVP_GET_INFO, proto::pvp::CTSGetPvpInfo());
}

void Arena::open() {
    // The login brings the summary, and the server sends it again when the arena opens at a level-up.
    if (!data_PvpInfo) return context.log.info("The arena waits for its summary.");
    const auto scene = context.engine.make<engine::Scene>();
    m_view = scene->add<ArenaView>(*this, m_prebattle);
    context.scenes.replaceScene(scene);
}

// Places count from 1, so index 2 reads data_curOps[1]. curind must be set here, as the reply
// handler uses it to tell whose lineup has come.
void Arena::choose(int index) {
    if (index < 1 || index > std::ssize(data_curOps)) return;
    curind = index;
    CTSGetOpponentGPB request;
    request.set_id(data_curOps[index - 1].id());
    request.set_ismember(data_curOps[index - 1].ismember());
    context.socket.send(code::PVP_GET_OPPONENT, request);
}

void Arena::refreshOpponents() {
    context.socket.send(code::PVP_REFRESH, CTSRefresh());
}

void Arena::resetCount() {
    context.socket.send(code::PVP_ARENA_COUNT, CTSRefreshPvpInfo());
}

void Arena::openRules() {
    showRules(*this);
}

// The ranking popup opens only when the reply comes, whereas the records popup below opens at
// once, empty, and is filled by its reply.
void Arena::Leaderboard() {
    context.socket.send(code::PVP_GET_RANKS, CTSGetRanks());
}

void Arena::BattleRecord() {
    // An open popup is used again, so asking twice refills it rather than laying a second one on
    // top.
    if (!records()) m_records = showBattleRecordView(*this);
    context.socket.send(code::PVP_GET_VIDEOS, CTSGetVideos());
}

void Arena::revSTCAttack(const STCAttack& reply) {
    // A lower number is a better rank. With a best of 120, a duel that ends at 95 stores 120 for
    // the rank-up popup, and one that ends at 150 stores nothing. This must come before the
    // summary is asked for again, as the new one would replace the old best.
    if (data_PvpInfo && data_PvpInfo->maxrank() > reply.rank()) oldRank = data_PvpInfo->maxrank();
    m_prebattle.closeFun();
    m_battles.start(
        {.kind = Kind::Pvp, .record = reply.battlegpb(), .steps = reply.step(), .onFinish = [this](bool won) {
             m_prebattle.showResult(won);
         }});
    // The award is handed over as the battle starts, while the result is shown only once the
    // battle ends.
    m_prebattle.receiveResult(reply.award());
    CTSGetPvpInfo();
}

void Arena::revSTCGetVideos(const STCGetVideos& reply) {
    // A reply that comes after the popup has closed is dropped, since there is no list to fill.
    if (records()) fillRecords(*this, *m_records, reply);
}

void Arena::revSTCGetVideo(const STCGetVideo& reply) {
    // Marks the battle as a replay; the OldPvp kind, given to both the battle and the result,
    // keeps it apart from a real duel.
    isShow = true;
    m_battles.start(
        {.kind = Kind::OldPvp, .record = reply.battlegpb(), .steps = reply.step(), .onFinish = [this](bool won) {
             m_prebattle.showResult(won, Kind::OldPvp);
         }});
    // Nothing is won in a replay, and the end need not wait for it.
    m_prebattle.receiveResult({});
}

void Arena::CTSLookVideo() {
    context.socket.send(code::PVP_LOOK_VIDEO, proto::pvp::CTSLookVideo());
}

bool Arena::isStoreRefreshed() const {
    return m_shopClock.checkRedTime(proto::secreStore::pvpStore);
}

void Arena::pvpAttackCallBack(const STCStart& push) {
    // The push may come while the player waits for a match or to spectate, so both panels are
    // taken down before the battle starts.
    m_matching.remove();
    m_spectating.remove();
    m_battles.start({.kind = Kind::PvpMatch, .record = push.battlegpb(), .onFinish = [this](bool won) {
                         m_prebattle.showResult(won, Kind::PvpMatch);
                     }});
}

void Arena::revSTCStartVideo(const STCStartVideo& push) {
    m_spectating.remove();
    // No steps are passed here: they arrive apart, as PVP_VIDEO chunks handed to
    // addSpectatedChunk.
    m_battles.start({.kind = Kind::Guanzhan, .record = push.battlegpb(), .onFinish = [this](bool won) {
                         m_prebattle.showResult(won, Kind::Guanzhan);
                     }});
}

void Arena::revSTCGetRanks(const STCGetRanks& reply) {
    showRanking(*this, reply);
}

} // namespace challenges
